#pragma once
#include <vector>

#include "simdouble/messages.h"
#include "simdouble/registry.h"
#include "simdouble/simvars.h"

namespace skarveld::simdouble {

// SIMOBJECT_DATA answering `request` for definition `datums`: with
// SIMCONNECT_DATA_REQUEST_FLAG_TAGGED each value follows its datum id,
// otherwise the values follow each other.
Message object_data_for(const DataRequest& request, const std::vector<Datum>& datums, const SimVars& vars);

// CLIENT_DATA answering `request`: the area holds `value` as an 8-byte float
// at its start and zeros after it; each datum of the client definition reads
// its bytes from there.
Message client_data_for(const ClientDataRequest& request, const std::vector<ClientDatum>& datums, double value);

}  // namespace skarveld::simdouble

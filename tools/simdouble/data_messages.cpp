/*
 * Builds the payloads of the two data answers the simulator sends. One walks the definition's
 * datums and has append_value encode each from the simulation variables; the other cuts each datum
 * out of an 8-byte picture of a single number. Datum order decides the layout, and both headers
 * carry the datum count.
 */
#include "simdouble/data_messages.h"

#include <cstring>

#include "simdouble/datum_codec.h"

namespace skarveld::simdouble {

Message object_data_for(const DataRequest& request, const std::vector<Datum>& datums, const SimVars& vars)
{
    const bool tagged = (request.flags & sc::SIMCONNECT_DATA_REQUEST_FLAG_TAGGED) != 0;
    std::vector<std::byte> data;
    for (const Datum& datum : datums) {
        if (tagged) {
            const auto* id = reinterpret_cast<const std::byte*>(&datum.datum_id);
            data.insert(data.end(), id, id + sizeof(datum.datum_id));
        }
        append_value(datum, vars, data);
    }
    const DataHeader header{request.request_id, sc::SIMCONNECT_OBJECT_ID_USER, request.define_id, request.flags,
                            static_cast<sc::DWORD>(datums.size())};
    return object_data_message(header, data);
}

Message client_data_for(const ClientDataRequest& request, const std::vector<ClientDatum>& datums, double value)
{
    std::byte image[sizeof(double)];
    std::memcpy(image, &value, sizeof(double));
    std::vector<std::byte> data;
    for (const ClientDatum& datum : datums) {
        for (sc::DWORD i = 0; i < datum.size; ++i) {
            // Widened before the addition so that a large offset does not wrap in 32 bits. With
            // offset 4 and size 8, bytes 4 to 7 come from the double and the last four are zeros.
            const std::size_t at = static_cast<std::size_t>(datum.offset) + i;
            data.push_back(at < sizeof(double) ? image[at] : std::byte{0});
        }
    }
    const DataHeader header{request.request_id, 0, request.define_id, request.flags,
                            static_cast<sc::DWORD>(datums.size())};
    return client_data_message(header, data);
}

}  // namespace skarveld::simdouble

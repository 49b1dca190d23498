/*
 * Answers questions about what a connection has registered: how large its records are, whether it
 * may register more, and which id an area name has. The size and text queries share one table of
 * datum types, and a type without a row there has size 0 and is not text.
 */
#include "simdouble/registry.h"

namespace skarveld::simdouble {
namespace {

struct TypeSize {
    sc::SIMCONNECT_DATATYPE type;
    sc::DWORD size;
    bool text;
};

constexpr TypeSize kTypeSizes[] = {
    {sc::SIMCONNECT_DATATYPE_INT32, 4, false},      {sc::SIMCONNECT_DATATYPE_INT64, 8, false},
    {sc::SIMCONNECT_DATATYPE_FLOAT32, 4, false},    {sc::SIMCONNECT_DATATYPE_FLOAT64, 8, false},
    {sc::SIMCONNECT_DATATYPE_STRING8, 8, true},     {sc::SIMCONNECT_DATATYPE_STRING32, 32, true},
    {sc::SIMCONNECT_DATATYPE_STRING64, 64, true},   {sc::SIMCONNECT_DATATYPE_STRING128, 128, true},
    {sc::SIMCONNECT_DATATYPE_STRING256, 256, true}, {sc::SIMCONNECT_DATATYPE_STRING260, 260, true},
};

const TypeSize* find_type(sc::SIMCONNECT_DATATYPE type)
{
    for (const TypeSize& row : kTypeSizes) {
        if (row.type == type) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

sc::DWORD datum_size(sc::SIMCONNECT_DATATYPE type)
{
    const TypeSize* row = find_type(type);
    return row ? row->size : 0;
}

bool is_text_type(sc::SIMCONNECT_DATATYPE type)
{
    const TypeSize* row = find_type(type);
    return row && row->text;
}

// Sizes are summed without alignment gaps: an INT32 followed by a FLOAT64 makes 12 bytes, not 16.
std::size_t record_size(const std::vector<Datum>& datums)
{
    std::size_t size = 0;
    for (const Datum& datum : datums) {
        size += datum_size(datum.type);
    }
    return size;
}

// A definition counts once however many datums it has, and an area that is both named and created
// counts twice.
bool registry_full(const Registry& registry)
{
    const std::size_t entries = registry.system_events.size() + registry.definitions.size() +
                                registry.data_requests.size() + registry.group_priorities.size() +
                                registry.area_names.size() + registry.area_sizes.size() +
                                registry.client_definitions.size() + registry.client_data_requests.size() +
                                registry.events.size() + registry.event_groups.size();
    return entries >= kMaxEntries;
}

std::optional<std::string> read_client_name(const char* text)
{
    constexpr std::size_t kMaxName = 256;
    if (text == nullptr) {
        return std::nullopt;
    }
    // The terminator must be among the first 256 characters, so the longest accepted name has 255.
    // An empty string is a valid name here, not a refusal.
    for (std::size_t length = 0; length < kMaxName; ++length) {
        if (text[length] == '\0') {
            return std::string(text, length);
        }
    }
    return std::nullopt;
}

// Scans in ascending id order, so the lowest id wins when two share a name. The pointer refers to
// the map's own key and lasts only as long as that entry.
const sc::DWORD* area_id_of(const Registry& registry, const std::string& name)
{
    for (const auto& [id, area] : registry.area_names) {
        if (area == name) {
            return &id;
        }
    }
    return nullptr;
}

}  // namespace skarveld::simdouble

// The exe.xml editor fed any file: the first byte picks the program's path
// (plain, accented, beyond Windows-1252, beyond the Basic Multilingual
// Plane, or not text at all), the rest is the file.
//
// Properties: a refused edit gives no bytes, and a file refused for removal
// is refused the same for adding; an accepted edit gives a file the XML
// parser reads with its SimBase.Document root, holding Skarveld's entry
// exactly once after adding and never after removing; adding twice changes
// nothing more; a file without the entry gets five elements more (the entry
// and its four fields) and comes back byte for byte when the entry is
// removed again, and removing alone leaves it as it is; a file with entries
// loses them the same way whether it was added to first or not.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "setup/exe_xml_edit.h"
#include "setup/exe_xml_encoding.h"
#include "setup/xml_check.h"

namespace skarveld::fuzz {
namespace {

constexpr std::string_view kPrograms[] = {
    "C:\\Program Files\\Brindlecove Skarveld\\Skarveld.exe",
    "C:\\Users\\Zo\xC3\xAB\\Skarveld.exe",
    "D:\\\xD0\x94\xD0\xB8\xD0\xBC\xD0\xB0 & Co \xE2\x82\xAC\\Skarveld.exe",
    "E:\\\xF0\x9F\x9B\xA9 <sims>\\Skarveld.exe",
    "C:\\bad\x01name\\Skarveld.exe",
};

// The number of elements the XML parser reads in the file; none when it refuses it.
std::optional<std::size_t> elements_of(std::string_view file)
{
    const std::optional<ExeXmlForm> form = exe_xml_form(file);
    if (!form) {
        return std::nullopt;
    }
    const std::optional<XmlOutline> outline = check_xml(checkable_text(file, *form));
    if (!outline || outline->root != "SimBase.Document") {
        return std::nullopt;
    }
    return outline->elements;
}

void check_refused(const ExeXmlEdit& edit)
{
    if (edit.refusal != ExeXmlRefusal::None) {
        FUZZ_CHECK(edit.bytes.empty());
    }
}

void check_added(std::string_view file, std::string_view program, const ExeXmlEdit& added, const ExeXmlEdit& removed)
{
    const std::optional<std::size_t> elements = elements_of(added.bytes);
    FUZZ_CHECK(elements.has_value());
    FUZZ_CHECK(count_skarveld_entries(added.bytes) == 1);
    const ExeXmlEdit again = add_skarveld_entry(added.bytes, program);
    FUZZ_CHECK(again.refusal == ExeXmlRefusal::None && again.bytes == added.bytes);

    const ExeXmlEdit taken_out = remove_skarveld_entry(added.bytes);
    FUZZ_CHECK(taken_out.refusal == ExeXmlRefusal::None);
    FUZZ_CHECK(count_skarveld_entries(taken_out.bytes) == 0);
    if (file.empty()) {
        FUZZ_CHECK(taken_out.bytes == kExeXmlHeader);
        return;
    }
    FUZZ_CHECK(removed.refusal == ExeXmlRefusal::None);
    FUZZ_CHECK(taken_out.bytes == removed.bytes);
    if (count_skarveld_entries(file) == 0) {
        FUZZ_CHECK(taken_out.bytes == file);
        const std::optional<std::size_t> before = elements_of(file);
        FUZZ_CHECK(before && elements && *elements == *before + 5);
    }
}

void check_removed(std::string_view file, const ExeXmlEdit& removed)
{
    if (removed.refusal != ExeXmlRefusal::None) {
        return;
    }
    FUZZ_CHECK(count_skarveld_entries(removed.bytes) == 0);
    if (count_skarveld_entries(file) == 0) {
        FUZZ_CHECK(removed.bytes == file);
    } else {
        FUZZ_CHECK(elements_of(removed.bytes).has_value());
    }
}

}  // namespace
}  // namespace skarveld::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace skarveld;
    fuzz::Input input(data, size);
    const std::string_view program = fuzz::kPrograms[input.byte() % std::size(fuzz::kPrograms)];
    const std::string file(input.bytes(input.left()));

    const ExeXmlEdit added = add_skarveld_entry(file, program);
    const ExeXmlEdit removed = remove_skarveld_entry(file);
    fuzz::check_refused(added);
    fuzz::check_refused(removed);
    if (removed.refusal != ExeXmlRefusal::None) {
        FUZZ_CHECK(added.refusal == removed.refusal);
    }
    if (added.refusal == ExeXmlRefusal::None) {
        fuzz::check_added(file, program, added, removed);
    }
    fuzz::check_removed(file, removed);
    return 0;
}

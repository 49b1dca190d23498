#include <windows.h>
#include <objbase.h>
#include <xmllite.h>

#include "base/wide_text.h"
#include "setup/xml_check.h"

namespace skarveld {
namespace {

using CreateXmlReaderFn = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);

// XmlLite ships with every Windows; mingw-w64 has no import library for it,
// so it is loaded from the system folder alone, once.
CreateXmlReaderFn xml_reader_factory()
{
    static const CreateXmlReaderFn factory = [] {
        const HMODULE library = LoadLibraryExW(L"xmllite.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        return library == nullptr
                   ? nullptr
                   : reinterpret_cast<CreateXmlReaderFn>(
                         reinterpret_cast<void*>(GetProcAddress(library, "CreateXmlReader")));
    }();
    return factory;
}

// Releases a COM object when it goes.
template <typename T>
class Held {
public:
    ~Held()
    {
        if (object_ != nullptr) {
            object_->Release();
        }
    }
    T** out() { return &object_; }
    T* operator->() const { return object_; }
    T* get() const { return object_; }

private:
    T* object_ = nullptr;
};

// The document in a stream of its own that XmlLite reads from the start.
bool make_stream(std::string_view bytes, Held<IStream>& stream)
{
    if (bytes.size() > MAXDWORD || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.out()))) {
        return false;
    }
    ULONG written = 0;
    const LARGE_INTEGER start{};
    return SUCCEEDED(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written)) &&
           written == bytes.size() && SUCCEEDED(stream->Seek(start, STREAM_SEEK_SET, nullptr));
}

}  // namespace

std::optional<XmlOutline> check_xml(std::string_view utf8)
{
    const CreateXmlReaderFn create = xml_reader_factory();
    Held<IStream> stream;
    Held<IXmlReader> reader;
    if (create == nullptr || !make_stream(utf8, stream) ||
        FAILED(create(__uuidof(IXmlReader), reinterpret_cast<void**>(reader.out()), nullptr)) ||
        FAILED(reader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit)) ||
        FAILED(reader->SetInput(stream.get()))) {
        return std::nullopt;
    }
    XmlOutline outline;
    XmlNodeType type = XmlNodeType_None;
    HRESULT read = S_OK;
    // Each node takes at least one byte of the document, so a reader giving
    // more nodes than that goes round in circles (Wine's does at the end of
    // a document cut short): the document is refused, as a complete reader
    // refuses it.
    std::size_t nodes_left = utf8.size() + 1;
    while ((read = reader->Read(&type)) == S_OK) {
        if (nodes_left-- == 0) {
            return std::nullopt;
        }
        if (type != XmlNodeType_Element) {
            continue;
        }
        const WCHAR* name = nullptr;
        UINT length = 0;
        if (outline.elements == 0 && SUCCEEDED(reader->GetQualifiedName(&name, &length))) {
            outline.root = utf8_of(std::wstring_view(name, length));
        }
        ++outline.elements;
    }
    // S_FALSE is the end of the document; anything else is the parser's refusal.
    if (read != S_FALSE || outline.elements == 0) {
        return std::nullopt;
    }
    return outline;
}

}  // namespace skarveld

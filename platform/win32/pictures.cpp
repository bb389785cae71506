/*
 * Turns a named resource of the running program into a Bitmap. A native bitmap resource is handed
 * on as it lies in the module. Failing that, the name must belong to raw data, which OLE decodes
 * as a JPEG and GDI then rewrites as a packed 24-bit DIB, so both ways end in the same layout.
 * Failures on the way go through Check.
 */
#include <windows.h>

#include <olectl.h>

#include <cstring>

#include "platform/system.h"
#include "platform/win32/handles.h"

namespace platform {
namespace {

using win32::Check;
using Bytes = std::span<const std::uint8_t>;

constexpr const char* kLoadAction = "load a picture";

// The view points into the loaded module, so nothing is freed and it stays valid as long as the
// module does. A null resource, which FindResourceA gives for an unknown name, fails in Check.
Bytes ResourceBytes(HRSRC resource) {
    const void* bytes = LockResource(LoadResource(nullptr, Check(resource, kLoadAction)));
    return {static_cast<const std::uint8_t*>(Check(bytes, kLoadAction)),
            SizeofResource(nullptr, resource)};
}

// Only the preview needs OLE, so it is not among the imports that every start pays for. The
// library stays loaded.
template <typename Function>
Function* Import(const char* library, const char* name) {
    const FARPROC address = GetProcAddress(Check(LoadLibraryA(library), kLoadAction), name);
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(Check(address, kLoadAction)));
}

win32::OwnedInterface<IPicture> DecodeJpeg(Bytes jpeg) {
    auto* create_stream =
        Import<decltype(CreateStreamOnHGlobal)>("ole32.dll", "CreateStreamOnHGlobal");
    auto* load_picture = Import<decltype(OleLoadPicture)>("oleaut32.dll", "OleLoadPicture");

    IStream* stream = nullptr;
    Check(SUCCEEDED(create_stream(nullptr, TRUE, &stream)), kLoadAction);
    const win32::OwnedInterface<IStream> owned_stream(stream);
    // Writing leaves the position at the end, and the decoder reads from where the stream stands,
    // hence the Seek.
    Check(SUCCEEDED(stream->Write(jpeg.data(), static_cast<ULONG>(jpeg.size()), nullptr)) &&
              SUCCEEDED(stream->Seek({}, STREAM_SEEK_SET, nullptr)),
          kLoadAction);

    void* picture = nullptr;
    const auto length = static_cast<LONG>(jpeg.size());
    Check(SUCCEEDED(load_picture(stream, length, FALSE, IID_IPicture, &picture)), kLoadAction);
    return win32::OwnedInterface<IPicture>(static_cast<IPicture*>(picture));
}

std::vector<std::uint8_t> ToPackedDib(IPicture& picture) {
    OLE_HANDLE handle = 0;
    Check(SUCCEEDED(picture.get_Handle(&handle)), kLoadAction);
    // The picture keeps ownership of this bitmap, so it is not deleted here and `picture` must
    // outlive its use.
    auto* bitmap = static_cast<HBITMAP>(LongToHandle(static_cast<LONG>(handle)));
    BITMAP shape{};
    Check(GetObjectA(bitmap, sizeof shape, &shape), kLoadAction);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = shape.bmWidth;
    info.bmiHeader.biHeight = shape.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    const auto rows = static_cast<UINT>(shape.bmHeight);
    // DIB rows are padded to a multiple of four bytes: a width of 5 takes 15 bytes and gets 16.
    const std::size_t stride = (static_cast<std::size_t>(shape.bmWidth) * 3 + 3) / 4 * 4;

    std::vector<std::uint8_t> dib(sizeof info.bmiHeader + stride * rows);
    std::memcpy(dib.data(), &info.bmiHeader, sizeof info.bmiHeader);
    const win32::OwnedDc dc(Check(CreateCompatibleDC(nullptr), kLoadAction));
    Check(GetDIBits(dc.get(), bitmap, 0, rows, &dib[sizeof info.bmiHeader], &info, DIB_RGB_COLORS),
          kLoadAction);
    return dib;
}

}  // namespace

Bitmap LoadPicture(const char* name) {
    if (HRSRC bitmap = FindResourceA(nullptr, name, RT_BITMAP)) {
        return Bitmap(ResourceBytes(bitmap));
    }
    return Bitmap(ToPackedDib(*DecodeJpeg(ResourceBytes(FindResourceA(nullptr, name, RT_RCDATA)))));
}

}  // namespace platform

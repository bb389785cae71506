#include "platform/win32/back_buffer.h"

namespace platform::win32 {
namespace {

constexpr const char* kCreateAction = "create the off-screen bitmap";

HBITMAP CreateTopDownBitmap(Size size, void** pixels) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.width;
    info.bmiHeader.biHeight = -size.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, pixels, nullptr, 0);
}

}  // namespace

// A window may be empty, but a bitmap may not.
BackBuffer::BackBuffer(Size size)
    : size_{std::max(size.width, 1), std::max(size.height, 1)},
      bitmap_(Check(CreateTopDownBitmap(size_, &pixels_), kCreateAction)),
      dc_(Check(CreateCompatibleDC(nullptr), kCreateAction)),
      selection_(dc_.get(), bitmap_.get()) {}

Surface BackBuffer::Access() {
    GdiFlush();  // GDI may not have carried out the last copy yet.
    const auto count =
        static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height);
    return {size_, {static_cast<Pixel*>(pixels_), count}};
}

void BackBuffer::CopyTo(HDC target, Rect area) const {
    BitBlt(target, area.left, area.top, area.Width(), area.Height(), dc_.get(), area.left, area.top,
           SRCCOPY);
}

}  // namespace platform::win32

#pragma once

#include "platform/win32/handles.h"
#include "platform/window.h"

namespace platform::win32 {

// An off-screen image that the toolkit writes as memory and GDI reads as a bitmap. It starts black.
class BackBuffer {
  public:
    explicit BackBuffer(Size size);

    Surface Access();
    void CopyTo(HDC target, Rect area) const;

  private:
    Size size_;
    void* pixels_ = nullptr;  // Belongs to bitmap_.
    OwnedBitmap bitmap_;
    OwnedDc dc_;
    Selection selection_;
};

}  // namespace platform::win32

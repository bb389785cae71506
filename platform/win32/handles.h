// Owners of Windows handles, and the check on the calls that make them.
#pragma once

#include <windows.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace platform::win32 {

template <auto Close>
struct Closer {
    void operator()(auto* handle) const { Close(handle); }
};

template <typename Handle, auto Close>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Closer<Close>>;

inline void ReleaseInterface(IUnknown* object) { object->Release(); }

using OwnedBitmap = Owned<HBITMAP, DeleteObject>;
using OwnedDc = Owned<HDC, DeleteDC>;
using OwnedFile = Owned<HANDLE, CloseHandle>;
using OwnedFont = Owned<HFONT, DeleteObject>;
using OwnedIcon = Owned<HICON, DestroyIcon>;
using OwnedWindow = Owned<HWND, DestroyWindow>;
template <typename Interface>
using OwnedInterface = Owned<Interface*, ReleaseInterface>;

// Keeps `object` selected into `dc`. Declare it after both, so that it ends before them.
class Selection {
  public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(dc_, previous_); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

  private:
    HDC dc_;
    HGDIOBJ previous_;
};

// Passes `result` on, or throws if it is null or false. `action` completes "Windows could not".
template <typename Result>
Result Check(Result result, const char* action) {
    if (!result) throw std::runtime_error(std::string("Windows could not ") + action + ".");
    return result;
}

}  // namespace platform::win32

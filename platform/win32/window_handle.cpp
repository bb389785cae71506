#include "platform/window_handle.h"

#include <windows.h>

namespace platform {
namespace {

HWND Native(WindowHandle window) { return static_cast<HWND>(LongToHandle(window)); }

}  // namespace

WindowHandle FindWindowA(const char* class_name, const char* caption) {
    return HandleToLong(::FindWindowA(class_name, caption));
}

bool IsWindow(WindowHandle window) { return ::IsWindow(Native(window)); }

bool GetClientRect(WindowHandle window, Rect& client) {
    RECT native{};
    if (!::GetClientRect(Native(window), &native)) return false;
    client = {native.left, native.top, native.right, native.bottom};
    return true;
}

std::int32_t GetWindowLongA(WindowHandle window, int index) {
    return ::GetWindowLongA(Native(window), index);
}

void SetWindowLongA(WindowHandle window, int index, std::int32_t value) {
    // The same function on 32 bits; on 64 only this form takes GWL_HWNDPARENT.
    ::SetWindowLongPtrA(Native(window), index, value);
}

bool SetParent(WindowHandle window, WindowHandle parent) {
    // A null result may also mean that there was no parent before.
    ::SetParent(Native(window), Native(parent));
    return GetAncestor(Native(window), GA_PARENT) == Native(parent);
}

void SetWindowPos(WindowHandle window, WindowHandle after, int x, int y, int width, int height,
                  std::uint32_t flags) {
    ::SetWindowPos(Native(window), Native(after), x, y, width, height, flags);
}

}  // namespace platform

// Calls on a window of any process, by handle. Each is the user32 function of the same name; on a
// handle that names no window it does nothing, and returns 0 or false.
#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace platform {

// Window handles have 32 significant bits on every Windows.
using WindowHandle = std::int32_t;

WindowHandle FindWindowA(const char* class_name, const char* caption);
bool IsWindow(WindowHandle window);
bool GetClientRect(WindowHandle window, Rect& client);
std::int32_t GetWindowLongA(WindowHandle window, int index);
void SetWindowLongA(WindowHandle window, int index, std::int32_t value);
bool SetParent(WindowHandle window, WindowHandle parent);
void SetWindowPos(WindowHandle window, WindowHandle after, int x, int y, int width, int height,
                  std::uint32_t flags);

}  // namespace platform

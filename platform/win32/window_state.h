#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/win32/back_buffer.h"
#include "platform/win32/handles.h"
#include "platform/window.h"

namespace platform {

struct Window::State {
    // window.cpp
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) noexcept;
    // Returns whether it has dealt with the message, as does OnDialogMessage.
    bool OnBorderlessMessage(UINT message, WPARAM w, LPARAM l);
    void Paint();
    void Raise(const Event& event) { events.push_back(event); }
    void RaiseClosed();

    // controls.cpp
    bool OnDialogMessage(UINT message, WPARAM w, LPARAM l);
    HWND AddControl(const char* type, DWORD style, Rect bounds, const char* text = "", int id = 0);

    bool is_dialog = false;
    HWND owner = nullptr;
    win32::OwnedIcon big_icon;
    win32::OwnedIcon small_icon;
    std::vector<Event> events;  // Oldest first; unlike a deque it stops allocating.
    std::optional<win32::BackBuffer> back_buffer;

    HWND focus = nullptr;  // The control that had the focus when the window was last active.
    std::optional<DWORD> last_control_style;
    win32::OwnedFont default_font;
    std::vector<win32::OwnedFont> fonts;
    std::map<HWND, Bitmap> images;

    HWND hwnd = nullptr;
    // Empty once somebody else has destroyed the window. Last, so that the rest outlives it.
    win32::OwnedWindow window;
};

}  // namespace platform

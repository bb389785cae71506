#pragma once

#include <chrono>
#include <memory>
#include <span>

#include "platform/bitmap.h"
#include "platform/event.h"
#include "platform/geometry.h"
#include "platform/window_handle.h"

namespace platform {

enum class WindowKind {
    kFullScreen,   // Black and borderless, above every other window, not in the task bar.
    kEmbeddable,   // Black and borderless; adding WS_CHILD makes it a sound child window.
    kFixedSingle,  // Title bar with a close box and a thin border, centred on the screen.
    kFixedDialog,  // The same with a dialog frame.
};

struct Font {
    const char* face = nullptr;  // Null: the face of Windows' dialogs.
    double points = 8.25;
    bool bold = false;
    bool underlined = false;
    bool serif = false;  // What to fall back on where `face` is not installed.
};

enum class TextLayout {
    kLeft,      // Broken into lines between words.
    kCentred,   // Likewise.
    kAutoSize,  // One line; the label takes the size of its text.
};

// A window's off-screen image, row by row from the top.
struct Surface {
    Size size;
    std::span<Pixel> pixels;
};

class Window {
  public:
    // Starts hidden. With an `owner` it is modal and has no task-bar button. `icon` may be null.
    Window(WindowKind kind, const char* caption, const char* icon, Size client, Window* owner);
    ~Window();

    // Stays the same for the object's life, also once somebody else has destroyed the window.
    WindowHandle Handle() const;
    void SetCaption(const char* caption);
    void Move(Rect bounds);
    // Shows it and gives it the keyboard. Its owner has no events from now until it is destroyed.
    void Show();

    // Sleeps until this window has an event. Events come no other way, so handlers never nest.
    Event NextEvent();
    // Ticks every `interval`, counted from now; late ticks are not made up. `id` is not 0.
    void StartTimer(int id, std::chrono::milliseconds interval);
    void StopTimer(int id);

    // The image that the window is painted from: black, and of the client's size at the first call.
    Surface OffScreen();
    // Copies an area, not empty and within the off-screen image, to the screen.
    void Present(Rect area);

    // Tab visits buttons in the order of adding; the arrow keys move among those added in a row.
    void AddCommandButton(int id, Rect bounds, const char* caption);
    void AddOptionButton(int id, Rect bounds, const char* caption);
    void SetChecked(int id, bool checked);
    void AddFrame(Rect bounds);
    void AddLabel(Rect bounds, const char* text, TextLayout layout, const Font& font);
    // Draws `picture` stretched to fill `bounds` inside a border of one pixel.
    void AddImage(Rect bounds, Bitmap picture);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform

/*
 * Creates top-level windows and turns their messages into events. Windows calls the procedure,
 * which finds the State through the window's user data and appends to its queue; NextEvent pumps
 * the thread's messages until that queue holds something and hands out the oldest entry.
 * Borderless windows are painted from an off-screen image, which exists from the first OffScreen
 * call and which Present copies to the screen between paints. An owner is disabled by Show and
 * enabled again by the destructor.
 */
#include <windows.h>

#include <windowsx.h>

#include "platform/system.h"
#include "platform/win32/common_controls.h"
#include "platform/win32/window_state.h"

namespace platform {
namespace {

using win32::Check;

constexpr const char* kCreateAction = "create a window";

// Kept until Windows announces a change. Under Wine, asking anew on every tick costs as much as
// all the rest of the tick.
std::optional<Size> screen_size;

// The frame computed in CentredBounds matches the real one only if both get the same pair of
// values.
struct Styles {
    DWORD style;
    DWORD extended;
};

Styles StylesOf(WindowKind kind) {
    constexpr DWORD kTitled = WS_CAPTION | WS_SYSMENU;
    switch (kind) {
        case WindowKind::kFullScreen:
            return {WS_POPUP, WS_EX_TOPMOST | WS_EX_TOOLWINDOW};
        case WindowKind::kEmbeddable:
            return {WS_POPUP, WS_EX_TOOLWINDOW};
        case WindowKind::kFixedSingle:
            return {kTitled, 0};
        case WindowKind::kFixedDialog:
            break;
    }
    return {kTitled | WS_POPUP, WS_EX_DLGMODALFRAME};
}

// Runs for every window, so from the second of a kind on the class already exists, and that counts
// as success. The canvas has no background brush: Windows erases nothing, and Paint must cover the
// whole area.
const char* RegisterClassFor(bool dialog, WNDPROC procedure) {
    WNDCLASSA type{};
    type.lpfnWndProc = procedure;
    type.hInstance = GetModuleHandleA(nullptr);
    type.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    type.hbrBackground = dialog ? GetSysColorBrush(COLOR_BTNFACE) : nullptr;
    type.lpszClassName = dialog ? "VortanisDialog" : "VortanisCanvas";
    Check(RegisterClassA(&type) || GetLastError() == ERROR_CLASS_ALREADY_EXISTS, kCreateAction);
    return type.lpszClassName;
}

// AdjustWindowRectEx grows the rectangle outwards, so left and top may turn negative and only the
// differences count. A frame of 306 by 228 on a screen of 1920 by 1080 lands at 807, 426.
Rect CentredBounds(Size client, Styles styles) {
    RECT frame{0, 0, client.width, client.height};
    AdjustWindowRectEx(&frame, styles.style, FALSE, styles.extended);
    const Size size{frame.right - frame.left, frame.bottom - frame.top};
    const Size screen = ScreenSize();
    return RectAt({(screen.width - size.width) / 2, (screen.height - size.height) / 2}, size);
}

// WM_SETICON does not pass ownership, so the caller must keep the result for as long as the window
// uses it.
win32::OwnedIcon SetIcon(HWND hwnd, WPARAM which, const char* name, int size_metric) {
    const int size = GetSystemMetrics(size_metric);
    // Not LR_SHARED: that would hand back the size loaded first.
    HANDLE icon = LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_ICON, size, size, 0);
    SendMessageA(hwnd, WM_SETICON, which, reinterpret_cast<LPARAM>(Check(icon, "load an icon")));
    return win32::OwnedIcon(static_cast<HICON>(icon));
}

// Reports all the buttons held, not just the one that caused the message. Left button with Shift
// and Control gives 1 and 1 | 2 = 3; an extra button alone gives 0.
Mouse MouseFrom(WPARAM w, LPARAM l) {
    const auto bit = [w](WPARAM key, int value) { return (w & key) != 0 ? value : 0; };
    return {{GET_X_LPARAM(l), GET_Y_LPARAM(l)},
            static_cast<std::int16_t>(bit(MK_LBUTTON, 1) | bit(MK_RBUTTON, 2) | bit(MK_MBUTTON, 4)),
            static_cast<std::int16_t>(bit(MK_SHIFT, 1) | bit(MK_CONTROL, 2))};
}

}  // namespace

Size ScreenSize() {
    if (!screen_size) screen_size = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return *screen_size;
}

// Messages only queue events here. The program's handlers run after NextEvent has returned, so none
// of them runs inside another, whoever dispatches messages, and their exceptions never get here.
LRESULT CALLBACK Window::State::Procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) noexcept {
    // CreateWindowExA has not returned yet, so `hwnd` is set here for the handlers that run during
    // creation. Messages that come even earlier find no state and get the default treatment.
    if (message == WM_NCCREATE) {
        void* state = reinterpret_cast<CREATESTRUCTA*>(l)->lpCreateParams;
        static_cast<State*>(state)->hwnd = hwnd;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    }
    auto* state = reinterpret_cast<State*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (state == nullptr) return DefWindowProcA(hwnd, message, w, l);

    switch (message) {
        case WM_NCDESTROY:
            // The only message that a child gets when its parent's process is killed.
            SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
            // Windows is already destroying the handle, so ownership is given up to avoid a second
            // destruction. With `window` empty, RaiseClosed reports the loss even if the window
            // was disabled.
            if (state->window.release() != nullptr) state->RaiseClosed();
            break;
        case WM_CLOSE:
            // The default would destroy the window at once; here the program decides when it goes.
            state->RaiseClosed();
            return 0;
        case WM_DISPLAYCHANGE:
        case WM_SETTINGCHANGE:
            screen_size.reset();
            break;
        case WM_TIMER:
            state->Raise(TimerTicked{static_cast<int>(w)});
            return 0;
        default:
            if (state->is_dialog ? state->OnDialogMessage(message, w, l)
                                 : state->OnBorderlessMessage(message, w, l)) {
                return 0;
            }
    }
    return DefWindowProcA(hwnd, message, w, l);
}

bool Window::State::OnBorderlessMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_PAINT:
            Paint();
            return true;
        case WM_MOUSEMOVE:
            Raise(MouseMoved{MouseFrom(w, l)});
            return true;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
        case WM_XBUTTONDOWN:
            Raise(MousePressed{MouseFrom(w, l)});
            return true;
        case WM_CHAR:
        case WM_SYSCHAR:
            Raise(CharacterTyped{static_cast<std::int16_t>(w)});
            return true;
        // Windows uses the low four bits of the command itself, so 0xF102 must still match
        // SC_KEYMENU, 0xF100.
        case WM_SYSCOMMAND:
            // Alt or F10 would start a menu loop, which keeps ticks and keys from the window.
            return (w & 0xFFF0) == SC_KEYMENU;
        default:
            return false;
    }
}

// The image is drawn first and then cut out of the clip region, so the black fill touches only
// what lies beyond it and does not flicker over it. An 800 by 600 image in a 1024 by 768 client
// area leaves 224 columns at the right and 168 rows below to fill.
void Window::State::Paint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hwnd, &paint);
    if (back_buffer) {
        const Rect image = RectAt({}, back_buffer->Access().size);
        back_buffer->CopyTo(dc, image);
        ExcludeClipRect(dc, 0, 0, image.right, image.bottom);
    }
    FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EndPaint(hwnd, &paint);
}

void Window::State::RaiseClosed() {
    if (window && !IsWindowEnabled(hwnd)) return;  // Behind a modal window.
    Raise(Closed{});
    // A message that another process sends is handled inside GetMessage, which then sleeps on.
    PostMessageA(nullptr, WM_NULL, 0, 0);
}

Window::Window(WindowKind kind, const char* caption, const char* icon, Size client, Window* owner)
    : state_(std::make_unique<State>()) {
    // The window keeps this address in its user data, so the State must stay where it is until the
    // window is gone.
    State& state = *state_;
    state.is_dialog = kind == WindowKind::kFixedSingle || kind == WindowKind::kFixedDialog;
    state.owner = owner != nullptr ? owner->state_->hwnd : nullptr;
    if (state.is_dialog) win32::LoadCommonControls();

    const Styles styles = StylesOf(kind);
    const Rect bounds = state.is_dialog ? CentredBounds(client, styles) : RectAt({}, client);
    state.window.reset(Check(
        CreateWindowExA(styles.extended, RegisterClassFor(state.is_dialog, State::Procedure),
                        caption, styles.style, bounds.left, bounds.top, bounds.Width(),
                        bounds.Height(), state.owner, nullptr, GetModuleHandleA(nullptr), &state),
        kCreateAction));

    if (kind == WindowKind::kEmbeddable) {
        // A child must not have WS_POPUP, yet a window created without it is given a title bar.
        ::SetWindowLongA(state.hwnd, GWL_STYLE, WS_CLIPSIBLINGS);
    }
    if (icon != nullptr) {
        state.big_icon = SetIcon(state.hwnd, ICON_BIG, icon, SM_CXICON);
        state.small_icon = SetIcon(state.hwnd, ICON_SMALL, icon, SM_CXSMICON);
    }
}

Window::~Window() {
    // Before the window goes, or Windows activates some other program in the owner's place.
    if (state_->owner != nullptr) EnableWindow(state_->owner, TRUE);
    // Destroying the window still sends messages to Procedure, so this happens while the State is
    // whole.
    state_->window.reset();
}

WindowHandle Window::Handle() const { return HandleToLong(state_->hwnd); }

void Window::SetCaption(const char* caption) { SetWindowTextA(state_->hwnd, caption); }

void Window::Move(Rect bounds) {
    MoveWindow(state_->hwnd, bounds.left, bounds.top, bounds.Width(), bounds.Height(), TRUE);
}

void Window::Show() {
    if (state_->is_dialog) {
        // Underline the access keys and mark the focus without waiting for the first Alt.
        SendMessageA(state_->hwnd, WM_UPDATEUISTATE,
                     MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL | UISF_HIDEFOCUS), 0);
    }
    ShowWindow(state_->hwnd, SW_SHOW);
    SetForegroundWindow(state_->hwnd);
    if (state_->owner != nullptr) EnableWindow(state_->owner, FALSE);
}

Event Window::NextEvent() {
    std::vector<Event>& events = state_->events;
    while (events.empty()) {
        MSG message{};
        // Zero means WM_QUIT and a negative value an error; both end the wait as if the window had
        // been closed. The null filter also serves the thread's other windows, whose events go to
        // their own queues.
        if (GetMessageA(&message, nullptr, 0, 0) <= 0) return Closed{};
        // A message taken here, such as Tab, has already been dispatched and must not be
        // dispatched again.
        if (state_->is_dialog && IsDialogMessageA(state_->hwnd, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    const Event event = events.front();
    events.erase(events.begin());
    return event;
}

void Window::StartTimer(int id, std::chrono::milliseconds interval) {
    Check(SetTimer(state_->hwnd, static_cast<UINT_PTR>(id), static_cast<UINT>(interval.count()),
                   nullptr),
          "start a timer");
}

// Ticks that are already in the event queue stay there and are still handed out.
void Window::StopTimer(int id) { KillTimer(state_->hwnd, static_cast<UINT_PTR>(id)); }

// The size is fixed at the first call; moving or resizing the window later does not change the
// image.
Surface Window::OffScreen() {
    if (!state_->back_buffer) {
        RECT client{};
        ::GetClientRect(state_->hwnd, &client);
        state_->back_buffer.emplace(Size{client.right, client.bottom});
    }
    return state_->back_buffer->Access();
}

// OffScreen must have been called before, since the image is used here without a test.
void Window::Present(Rect area) {
    if (HDC dc = GetDC(state_->hwnd)) {
        state_->back_buffer->CopyTo(dc, area);
        ReleaseDC(state_->hwnd, dc);
    }
}

}  // namespace platform

// Windows' own controls on a dialog. IsDialogMessage gives them Tab, the arrows and access keys.
#include <windows.h>

#include <cmath>
#include <cstring>
#include <utility>

#include "platform/win32/window_state.h"

namespace platform {
namespace {

using win32::Check;

constexpr const char* kCreateAction = "create a control";

// Keeps our identifiers apart from IDOK and IDCANCEL, which stand for Enter and Escape.
constexpr int kIdOffset = 100;

// The boxes are fixed in pixels, so the fonts must be too. Windows' stock fonts are not: they grow
// with the user's text size.
win32::OwnedFont MakeFont(const Font& font) {
    const int pixels = static_cast<int>(std::lround(font.points * 96 / 72));
    return win32::OwnedFont(
        Check(CreateFontA(-pixels, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, font.underlined,
                          FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          DEFAULT_QUALITY, VARIABLE_PITCH | (font.serif ? FF_ROMAN : FF_SWISS),
                          font.face != nullptr ? font.face : "MS Shell Dlg"),
              "create a font"));
}

void SetFont(HWND control, HFONT font) {
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

Size TextSize(const char* text, HFONT font) {
    const win32::OwnedDc dc(Check(CreateCompatibleDC(nullptr), kCreateAction));
    const win32::Selection selection(dc.get(), font);
    SIZE size{};
    GetTextExtentPoint32A(dc.get(), text, static_cast<int>(std::strlen(text)), &size);
    return {size.cx, size.cy};
}

bool IsCommandButton(HWND control) {
    return (SendMessageA(control, WM_GETDLGCODE, 0, 0) &
            (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

void DrawStretched(const DRAWITEMSTRUCT& item, const Bitmap& picture) {
    SetStretchBltMode(item.hDC, HALFTONE);
    SetBrushOrgEx(item.hDC, 0, 0, nullptr);
    StretchDIBits(item.hDC, 0, 0, item.rcItem.right, item.rcItem.bottom, 0, 0, picture.size().width,
                  picture.size().height, picture.rows(),
                  static_cast<const BITMAPINFO*>(picture.header()), DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace

bool Window::State::OnDialogMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_COMMAND: {
            if (HIWORD(w) == BN_KILLFOCUS) {
                // Tab marks a button as the default one, and only another Tab would undo that.
                SendMessageA(reinterpret_cast<HWND>(l), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
            }
            // There is no default button: Enter presses the one that has the focus, or none.
            const bool enter = LOWORD(w) == IDOK && IsCommandButton(GetFocus());
            const int id = (enter ? GetDlgCtrlID(GetFocus()) : LOWORD(w)) - kIdOffset;
            if (HIWORD(w) == BN_CLICKED && id > 0 && IsWindowEnabled(hwnd))
                Raise(ButtonClicked{id});
            return true;
        }
        case WM_ACTIVATE:
            if (LOWORD(w) == WA_INACTIVE && IsChild(hwnd, GetFocus())) focus = GetFocus();
            return false;
        case WM_SETFOCUS:
            SetFocus(focus != nullptr ? focus : GetNextDlgTabItem(hwnd, nullptr, FALSE));
            return true;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(l);
            const auto image = images.find(item.hwndItem);
            if (image != images.end()) DrawStretched(item, image->second);
            return true;
        }
        default:
            return false;
    }
}

HWND Window::State::AddControl(const char* type, DWORD style, Rect bounds, const char* text,
                               int id) {
    if (!default_font) default_font = MakeFont({});
    // The arrow keys stay within a run of like controls.
    const DWORD group = std::exchange(last_control_style, style) == style ? 0 : WS_GROUP;
    HWND control =
        Check(CreateWindowExA(0, type, text, WS_CHILD | WS_VISIBLE | group | style, bounds.left,
                              bounds.top, bounds.Width(), bounds.Height(), hwnd,
                              reinterpret_cast<HMENU>(INT_PTR{id} + kIdOffset), nullptr, nullptr),
              kCreateAction);
    SetFont(control, default_font.get());
    return control;
}

void Window::AddCommandButton(int id, Rect bounds, const char* caption) {
    state_->AddControl("BUTTON", BS_PUSHBUTTON | BS_NOTIFY | WS_TABSTOP, bounds, caption, id);
}

void Window::AddOptionButton(int id, Rect bounds, const char* caption) {
    // No WS_TABSTOP: Windows gives it to the checked button, so Tab lands on the current choice.
    state_->AddControl("BUTTON", BS_AUTORADIOBUTTON, bounds, caption, id);
}

void Window::SetChecked(int id, bool checked) {
    CheckDlgButton(state_->hwnd, id + kIdOffset, checked ? BST_CHECKED : BST_UNCHECKED);
}

void Window::AddFrame(Rect bounds) { state_->AddControl("BUTTON", BS_GROUPBOX, bounds); }

void Window::AddLabel(Rect bounds, const char* text, TextLayout layout, const Font& font) {
    HFONT native_font = state_->fonts.emplace_back(MakeFont(font)).get();
    DWORD style = layout == TextLayout::kCentred ? SS_CENTER : SS_LEFT;
    if (layout == TextLayout::kAutoSize) {
        style = SS_LEFTNOWORDWRAP;
        bounds = RectAt({bounds.left, bounds.top}, TextSize(text, native_font));
    }
    SetFont(state_->AddControl("STATIC", style | SS_NOPREFIX, bounds, text), native_font);
}

void Window::AddImage(Rect bounds, Bitmap picture) {
    // Drawn by us because a static control stretches by dropping and doubling rows.
    HWND control = state_->AddControl("STATIC", SS_OWNERDRAW | WS_BORDER, bounds);
    state_->images.emplace(control, std::move(picture));
}

}  // namespace platform

// The tests' eyes and hands inside Wine.
//
//   probe hold                  keeps the desktop open, and prints its handle
//   probe windows               prints a line for each visible window and control
//   probe close HANDLE          sends WM_CLOSE, as a screen-saver host does
//   probe host                  opens "Host", with the focus in "Field" and a preview area "Area"
//   probe start PROGRAM LINE    starts PROGRAM with exactly that command line
//   probe shrink                changes the screen to 800x600
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

BOOL CALLBACK PrintWindowLine(HWND window, LPARAM /*unused*/) {
    if (!IsWindowVisible(window)) return TRUE;
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    // The client area of a window that stands alone, the whole of a control.
    WINDOWINFO info{};
    info.cbSize = sizeof info;
    GetWindowInfo(window, &info);
    const RECT area = (style & WS_CHILD) != 0 ? info.rcWindow : info.rcClient;

    GUITHREADINFO input{};
    input.cbSize = sizeof input;
    GetGUIThreadInfo(0, &input);
    char text[256] = "";
    SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    for (char& c : text) c = c == '\n' ? ' ' : c;

    std::printf("%ld %ld %lu %lu %ld %ld %ld %ld %d %d %s\n", HandleToLong(window),
                HandleToLong(GetParent(window)), info.dwStyle, info.dwExStyle, area.left, area.top,
                area.right, area.bottom, SendMessageA(window, BM_GETCHECK, 0, 0) == BST_CHECKED,
                input.hwndFocus == window, text);
    return TRUE;
}

void OpenHost() {
    const auto open = [](const char* type, const char* text, DWORD style, RECT at, HWND parent) {
        return CreateWindowA(type, text, WS_VISIBLE | style, at.left, at.top, at.right - at.left,
                             at.bottom - at.top, parent, nullptr, nullptr, nullptr);
    };
    HWND host = open("STATIC", "Host", WS_OVERLAPPEDWINDOW, {100, 100, 500, 400}, nullptr);
    open("STATIC", "Area", WS_CHILD, {20, 60, 220, 190}, host);
    SetForegroundWindow(host);
    SetFocus(open("EDIT", "Field", WS_CHILD, {20, 20, 220, 40}, host));
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "windows") {
        EnumChildWindows(GetDesktopWindow(), PrintWindowLine, 0);
    } else if (command == "close" && argc == 3) {
        SendMessageA(static_cast<HWND>(LongToHandle(std::atoi(argv[2]))), WM_CLOSE, 0, 0);
    } else if (command == "start" && argc == 4) {
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        return !CreateProcessA(argv[2], argv[3], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &process);
    } else if (command == "shrink") {
        DEVMODEA mode{};
        mode.dmSize = sizeof mode;
        mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
        mode.dmPelsWidth = 800;
        mode.dmPelsHeight = 600;
        return ChangeDisplaySettingsA(&mode, 0) == DISP_CHANGE_SUCCESSFUL ? 0 : 1;
    } else if (command == "hold" || command == "host") {
        if (command == "host") OpenHost();
        std::printf("%ld\n", HandleToLong(GetDesktopWindow()));
        std::fflush(stdout);
        for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;) DispatchMessageA(&message);
    } else {
        return 2;
    }
    return 0;
}

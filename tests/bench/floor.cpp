// The benchmark's floor: the smallest program that opens a black full-screen window and copies one
// 160x120 bitmap along it on a 15 ms timer. A key ends it.
#include <windows.h>

namespace {

HDC bitmap = nullptr;
int left = 0;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_KEYDOWN) ExitProcess(0);
    if (message == WM_TIMER || message == WM_PAINT) {
        HDC screen = GetDC(window);
        BitBlt(screen, left, 60, 160, 120, bitmap, 0, 0, SRCCOPY);
        ReleaseDC(window, screen);
        left = (left + 2) % 800;
    }
    return DefWindowProcA(window, message, w, l);
}

}  // namespace

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*arguments*/,
                   int /*show*/) {
    WNDCLASSA type{};
    type.lpfnWndProc = Procedure;
    type.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    type.lpszClassName = "Floor";
    RegisterClassA(&type);

    bitmap = CreateCompatibleDC(nullptr);
    SelectObject(bitmap, CreateCompatibleBitmap(GetDC(nullptr), 160, 120));
    PatBlt(bitmap, 2, 0, 158, 120, WHITENESS);

    HWND window =
        CreateWindowA("Floor", "Floor", WS_POPUP | WS_VISIBLE, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                      GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, nullptr, nullptr);
    SetTimer(window, 1, 15, nullptr);
    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;) DispatchMessageA(&message);
    return 0;
}

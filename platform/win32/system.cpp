#include "platform/system.h"

#include <windows.h>

#include <mmsystem.h>

#include <array>

#include "platform/win32/common_controls.h"

namespace platform {

std::string CommandLine() { return GetCommandLineA(); }

std::string ProgramPath() {
    std::array<char, MAX_PATH> path{};
    return {path.data(), GetModuleFileNameA(nullptr, path.data(), MAX_PATH)};
}

bool RegisterInstance() {
    // The mutex exists while any process has it open. The handle is left for Windows to close,
    // which it does however the process ends.
    CreateMutexA(nullptr, FALSE, "VortanisScreenSaver.Instance");
    return GetLastError() == ERROR_ALREADY_EXISTS;
}

std::int32_t ShowCursor(std::int32_t show) { return ::ShowCursor(show); }

void SendMciCommand(const char* command) {
    std::array<char, 2> reply{"0"};
    mciSendStringA(command, reply.data(), 0, nullptr);
}

void ShowError(const char* title, const char* text) {
    win32::LoadCommonControls();
    MessageBoxA(nullptr, text, title, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

void Exit(int exit_code) { ExitProcess(static_cast<UINT>(exit_code)); }

}  // namespace platform

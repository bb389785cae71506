#include "platform/win32/common_controls.h"

#include <windows.h>

#include <commctrl.h>

namespace platform::win32 {

// The library is not among the imports, which the show and the preview would pay for too. It stays
// loaded.
void LoadCommonControls() noexcept {
    // No path: the manifest redirects the bare name to version 6, and the system folder holds 5.
    constexpr const char* kName = "comctl32.dll";
    HMODULE library = LoadLibraryExA(kName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Before Windows 8 that flag needs an update. The manifest still comes before any folder.
    if (library == nullptr && GetLastError() == ERROR_INVALID_PARAMETER) {
        library = LoadLibraryA(kName);
    }
    if (library == nullptr) return;

    auto* initialise = reinterpret_cast<decltype(InitCommonControlsEx)*>(
        reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControlsEx")));
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES};
    if (initialise != nullptr) initialise(&classes);
}

}  // namespace platform::win32

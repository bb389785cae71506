#pragma once

namespace platform::win32 {

// Loads and initialises the controls that the manifest asks for. Call it before making a control or
// a message box. It reports no failure, since the error message itself needs it.
void LoadCommonControls() noexcept;

}  // namespace platform::win32

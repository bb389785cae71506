#pragma once

#include <string>
#include <string_view>

#include "platform/window_handle.h"

namespace Modul1 {

// What follows the program's own name on `command_line`, in lower case, trimmed of spaces.
std::string ProcessedArguments(std::string_view command_line, std::string_view program_path);

// The number at the end of `text`. Throws, with a message for the user, if there is none or it is
// too large.
platform::WindowHandle ParseHostWindow(std::string_view text);

}  // namespace Modul1

#pragma once

#include <string_view>

namespace Modul1 {

// Puts the still picture into the window whose handle ends `arguments`. The program ends with that
// window, and at once if there is none.
void StartPreview(std::string_view arguments);

}  // namespace Modul1

// Windows shows the cursor while its display count is 0 or more. Each of these moves the count by
// at least one, and on until it lies on the wanted side.
#pragma once

namespace Modul1 {

void HideMouse();
void ShowMouse();

}  // namespace Modul1

/*
 * Repeats ShowCursor until the count it returns is negative, or no longer negative.
 */
#include "services/cursor.h"

#include "platform/system.h"
#include "toolkit/units.h"

namespace Modul1 {

void HideMouse() {
    while (platform::ShowCursor(toolkit::kFalse) >= 0) {
    }
}

void ShowMouse() {
    while (platform::ShowCursor(toolkit::kTrue) < 0) {
    }
}

}  // namespace Modul1

#pragma once

#include "toolkit/units.h"

namespace Modul1 {

// Windows reports the pointer's position to a window that appears under it. While this is set, the
// next new position is taken for that report and does not end the show.
extern toolkit::Flag FirstMove;

}  // namespace Modul1

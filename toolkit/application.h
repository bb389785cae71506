// The program as a whole: its life, its other instances and its screen.
#pragma once

#include "toolkit/units.h"

namespace toolkit {

// Calls `start_up`, which must leave a form loaded, then delivers events until somebody calls End.
// An exception that leaves it has closed every form, without its unload handler.
[[noreturn]] void Run(void (*start_up)());

// Ends the program on the spot: no further statement runs, and no unload handler.
[[noreturn]] void End(int exit_code = 0);

// Whether another instance of the program was running when this one started.
Flag PrevInstance();

// The primary screen's size at this moment.
Twip ScreenWidth();
Twip ScreenHeight();

}  // namespace toolkit

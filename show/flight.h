#pragma once

#include <vector>

#include "toolkit/picture.h"
#include "toolkit/timer.h"

// One picture's way across the screen, a step for each tick of its timer.
struct Flight {
    // In twips, not yet rounded to single precision.
    struct Offset {
        double left;
        double top;
    };

    toolkit::Timer& timer;
    toolkit::Picture& picture;
    Offset (*reset)();
    Offset (*step)();
    bool (*gone)(const toolkit::Picture&);
    std::vector<toolkit::Picture*> shows;  // On every tick, if backgrounds are on.
    std::vector<toolkit::Picture*> hides;  // At the end.
    const char* cue = nullptr;             // The music from the end on, if it changes.
    toolkit::Timer& next;
};

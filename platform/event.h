// What can happen to a window.
#pragma once

#include <cstdint>
#include <variant>

#include "platform/geometry.h"

namespace platform {

struct Mouse {
    Point position;
    std::int16_t buttons = 0;  // Held down: 1 left, 2 right, 4 middle.
    std::int16_t shift = 0;    // Held down: 1 Shift, 2 Ctrl.
};

struct MouseMoved : Mouse {};
struct MousePressed : Mouse {};

struct CharacterTyped {
    std::int16_t character = 0;
};

// One that was on its way can still arrive after its timer has been stopped.
struct TimerTicked {
    int id = 0;
};

// A command button was pressed or an option button chosen, by mouse or keyboard.
struct ButtonClicked {
    int id = 0;
};

// Somebody asks the window to close, or has destroyed it.
struct Closed {};

using Event =
    std::variant<MouseMoved, MousePressed, CharacterTyped, TimerTicked, ButtonClicked, Closed>;

}  // namespace platform

#include "toolkit/timer.h"

#include <algorithm>

namespace toolkit {
namespace {

// Windows rounds this up to its 15.6 ms grid (64 ticks a second) and Wine takes it as it is (66).
// Anything shorter runs half as fast again under Wine; 16 ms would often miss the grid.
constexpr std::chrono::milliseconds kShortestInterval{15};

}  // namespace

void Timer::Enable() {
    window().StartTimer(id(), std::max(interval_, kShortestInterval));
    enabled_ = true;
}

void Timer::Disable() {
    window().StopTimer(id());
    enabled_ = false;
}

void Timer::Create() {
    if (enabled_) Enable();
}

void Timer::Fire() {
    if (enabled_) handler_();  // A tick can outlive its timer.
}

}  // namespace toolkit

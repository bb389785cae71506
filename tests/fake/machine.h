// A pretend Windows with a virtual clock. A test describes the machine, starts the real program on
// it through its real entry point, and plays the user. Breaking the seam's contracts fails it.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"
#include "tests/support/image.h"

namespace fake {

using Lines = std::vector<std::string>;
using std::chrono::milliseconds;

inline constexpr platform::WindowHandle kHost = 65890;

struct Button {
    int id;
    bool checked = false;
};

struct Timer {
    milliseconds interval;
    milliseconds due;
};

struct Window {
    platform::WindowKind kind{};
    std::string caption;
    platform::Rect bounds;
    Window* owner = nullptr;
    bool shown = false;
    std::map<std::string, Button> buttons;  // By caption.
    std::map<int, Timer> timers;
    std::deque<platform::Event> events;
    Image off_screen;
    Image on_screen;
};

struct Machine {
    // How things stand. A test may change them while the program waits.
    std::string arguments = "/s";
    platform::Size screen{1024, 768};
    std::optional<std::string> settings;  // The file's contents, if it exists.
    bool writing_fails = false;
    bool other_instance = false;
    std::string other_window;  // The caption of some other process's window.
    int cursor_count = 0;
    bool host_exists = true;
    platform::Size host_size{200, 100};
    std::string failing_call;                              // It throws.
    std::function<void(const std::string& call)> on_call;  // Runs inside each logged call.

    // What the program has done.
    Lines log;
    std::vector<Window*> windows;  // Oldest first.
    milliseconds now{0};
    long pixels_presented = 0;
    long allocations = 0;
    std::optional<int> exit_code;

    // The logged calls that begin with `prefix`, without it.
    Lines Calls(const std::string& prefix) const;
    Window& Front() const { return *windows.at(windows.size() - 1); }

    // Each of these returns when the program waits again, or has ended.
    void Send(const platform::Event& event);
    void Click(const std::string& caption);
    // Moves the clock on to the next tick of the one running timer.
    void Tick();
    // Ticks until that timer hands over to another, and returns how often.
    int FinishPhase(const std::function<void()>& after_each_tick = [] {});
};

// Starts the program and runs `steps` once it waits or has ended. Both happen in a child process,
// so that every start finds the program's variables as a real start does.
void Run(Machine machine, const std::function<void(Machine&)>& steps);

// For the fake's own side of the seam.
Machine& TheMachine();
void Record(const char* call, std::string_view detail = {});
void WaitForTest();

// While one exists, the program is not charged for this thread's allocations.
struct InsideFake {
    InsideFake();
    ~InsideFake();
};

}  // namespace fake

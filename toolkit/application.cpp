#include "toolkit/application.h"

#include "platform/system.h"
#include "toolkit/form.h"

namespace toolkit {
namespace {

// Not a std::exception, so that no handler of errors takes it for one.
struct ProgramEnd {
    int exit_code;
};

struct FormCloser {
    ~FormCloser() { Form::CloseAll(); }
};

Flag prev_instance = kFalse;

}  // namespace

int Run(void (*start_up)()) {
    prev_instance = platform::RegisterInstance() ? kTrue : kFalse;
    const FormCloser closer;
    try {
        start_up();
        for (;;) Form::DeliverNextEvent();
    } catch (const ProgramEnd& end) {
        return end.exit_code;
    }
}

void End(int exit_code) { throw ProgramEnd{exit_code}; }

Flag PrevInstance() { return prev_instance; }

Twip ScreenWidth() { return ToTwips(platform::ScreenSize().width); }

Twip ScreenHeight() { return ToTwips(platform::ScreenSize().height); }

}  // namespace toolkit

#include "toolkit/application.h"

#include "platform/system.h"
#include "toolkit/form.h"

namespace toolkit {
namespace {

Flag prev_instance = kFalse;

}  // namespace

void Run(void (*start_up)()) {
    prev_instance = platform::RegisterInstance() ? kTrue : kFalse;
    try {
        start_up();
        for (;;) Form::DeliverNextEvent();
    } catch (...) {
        Form::CloseAll();
        throw;
    }
}

void End(int exit_code) { platform::Exit(exit_code); }

Flag PrevInstance() { return prev_instance; }

Twip ScreenWidth() { return ToTwips(platform::ScreenSize().width); }

Twip ScreenHeight() { return ToTwips(platform::ScreenSize().height); }

}  // namespace toolkit

// Start-up: the command line picks one of three run modes, and each of them starts one window.
#include <cstdlib>
#include <exception>

#include "app/command_line.h"
#include "app/preview.h"
#include "dialogs/setup_form.h"
#include "platform/entry.h"
#include "platform/system.h"
#include "services/cursor.h"
#include "show/saver_form.h"
#include "toolkit/application.h"

namespace Modul1 {
namespace {

enum class Mode : std::int16_t { kOptions = 1, kShow = 2, kPreview = 3 };

Mode RunMode{};

Mode ModeFor(std::string_view arguments) {
    if (arguments.starts_with("/c")) return Mode::kOptions;
    if (arguments.starts_with("/p")) return Mode::kPreview;
    return Mode::kShow;  // "/s", nothing, or anything else.
}

// Ends the program if another instance has its show on the screen. One that has only a dialog or a
// preview open does not count.
void CheckPrevInstance() {
    if (toolkit::PrevInstance() != toolkit::kTrue) return;
    if (platform::FindWindowA(nullptr, SaverCaption) != 0) toolkit::End();
    frmSaver.SetCaption(SaverCaption);
}

void Main() {
    const std::string arguments =
        ProcessedArguments(platform::CommandLine(), platform::ProgramPath());
    RunMode = ModeFor(arguments);
    switch (RunMode) {
        case Mode::kOptions:
            frmSetup.Load();
            frmSetup.Show();
            break;
        case Mode::kShow:
            CheckPrevInstance();
            frmSaver.Load();
            frmSaver.Show();
            break;
        case Mode::kPreview:
            StartPreview(arguments);
            break;
    }
}

}  // namespace
}  // namespace Modul1

void RunProgram() {
    try {
        toolkit::Run(Modul1::Main);
    } catch (const std::exception& error) {
        Modul1::ShowMouse();
        // Not SaverCaption: a show that starts meanwhile would take the message for a running show.
        platform::ShowError("Vortanis cannot run", error.what());
        toolkit::End(EXIT_FAILURE);
    }
}

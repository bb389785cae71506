// What ends the show, and how it ends.
#include "show/input_watcher.h"

#include "services/cursor.h"
#include "services/music.h"
#include "show/saver_form.h"

using toolkit::Twip;

namespace Modul1 {

toolkit::Flag FirstMove = toolkit::kFalse;

namespace {

// A key or a button is reported as this position. No pixel lies there.
constexpr Twip kPressed = -1;

Twip LastX = 0;
Twip LastY = 0;

void StopShow() {
    CloseSong();
    frmSaver.Unload();
}

void CheckMouse(Twip X, Twip Y) {
    if (X == LastX && Y == LastY) return;
    LastX = X;
    LastY = Y;
    if (FirstMove != toolkit::kTrue || LastX == kPressed) {
        StopShow();
    } else {
        FirstMove = toolkit::kFalse;
    }
}

}  // namespace
}  // namespace Modul1

void SaverForm::Form_KeyPress(std::int16_t /*KeyAscii*/) {
    Modul1::CheckMouse(Modul1::kPressed, Modul1::kPressed);
}

void SaverForm::Form_MouseDown(std::int16_t /*Button*/, std::int16_t /*Shift*/, Twip /*X*/,
                               Twip /*Y*/) {
    Modul1::CheckMouse(Modul1::kPressed, Modul1::kPressed);
}

void SaverForm::Form_MouseMove(std::int16_t /*Button*/, std::int16_t /*Shift*/, Twip X, Twip Y) {
    Modul1::CheckMouse(X, Y);
}

void SaverForm::Form_Unload(std::int16_t& /*Cancel*/) {
    Modul1::CloseSong();
    Modul1::ShowMouse();
    toolkit::End();
}

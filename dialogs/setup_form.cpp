#include "dialogs/setup_form.h"

#include "dialogs/version_form.h"
#include "services/music.h"
#include "show/saver_form.h"
#include "toolkit/application.h"

SetupForm frmSetup;

// A code that stands for no choice leaves the options as they were designed.
void SetupForm::Form_Load() {
    const Modul1::SettingsCode code = Modul1::ReadSettings();
    for (const Choice& choice : choices_) {
        if (choice.code != code) continue;
        choice.music.Select();
        choice.background.Select();
    }
}

void SetupForm::Form_Unload(std::int16_t& /*Cancel*/) { toolkit::End(); }

void SetupForm::btnClose_Click() {
    SaveChoice();
    toolkit::End();
}

// The show reads the choice back from the file, and its end is the end of the program.
void SetupForm::btnTest_Click() {
    SaveChoice();
    frmSaver.ShowModal();
}

void SetupForm::bntVersion_Click() { frmVersion.ShowModal(); }

void SetupForm::SaveChoice() {
    Modul1::CloseSong();
    for (const Choice& choice : choices_) {
        if (choice.music.Value() == toolkit::kTrue && choice.background.Value() == toolkit::kTrue) {
            Modul1::WriteSettings(choice.code);
        }
    }
}

// The show's layout and its title sequence.
#include "show/saver_form.h"

#include "services/cursor.h"
#include "services/music.h"
#include "services/settings.h"
#include "show/input_watcher.h"

namespace {

// Of the logo and the caption alike, in twips.
constexpr double kTitleWidth = 4230;
constexpr double kTitleHeight = 1800;

}  // namespace

SaverForm frmSaver;

void SaverForm::Form_Load() {
    using namespace Modul1;
    HideMouse();
    FirstMove = toolkit::kTrue;
    Move({0, 0, W(), H()});

    const SettingsCode code = ReadSettings();
    if (code == kMusicOnly || code == kMusicAndBackground) MusicOn = toolkit::kTrue;
    if (code == kBackgroundOnly || code == kMusicAndBackground) BackgroundOn = toolkit::kTrue;

    PlacePictures();
    VortanisPic.Show();
}

void SaverForm::PlacePictures() {
    VortanisPic.Move((W() - kTitleWidth) / 2, (H() - kTitleHeight) / 11);

    QuellonPic.Move(W(), -780);
    Drask1Pic.Move(W(), H() / 1.5);
    CruiserPic.Move(-2401, H() / 14);
    FrigatePic.Move(-2401, H() / 1.4);
    MorvanePic.Move(W() / 8, -2000);
    GondrelPic.Move(-2401, H() / 2 - 1600);
    TessilPic.Move(W(), H() / 16);
    KalvexPic.Move(W() / 8.2, -2000);
    Destroyerpic.Move(W() / 1.5, -1801);

    // On a narrow screen some of the scenery makes room by sliding over the edge.
    const auto narrow = [] { return W() < 10000; };
    Star01Pic.Move(0, narrow() ? -1000 : 0);
    Star02Pic.Move(0, H() - 2085);
    Star03Pic.Move(W() - 4200, H() - 2565);
    Star04Pic.Move(narrow() ? W() - 2100 : W() - 3200, narrow() ? -1200 : 0);
    Star05Pic.Move(W() - 4860, 200);
    Star06Pic.Move(narrow() ? W() - 2000 : W() - 3000, 1000);
    Star07Pic.Move(1000, H() - 3000);
    Star08Pic.Move(2000, 2000);
    Star09Pic.Move(W() / 2 - 5500, H() - 2260);
    Star10Pic.Move(narrow() ? W() - 4600 : W() - 5600, narrow() ? H() - 2265 : H() - 3265);
}

// The title pause is over: the caption joins the logo.
void SaverForm::Timer1_Timer() {
    StartCue("VN1.mid");
    Timer1.Disable();
    Timer2.Enable();
    AlongPic.Move((W() - kTitleWidth) / 2, (H() - kTitleHeight) / 2.5);
    AlongPic.Show();
}

// The caption pause is over: the flights begin.
void SaverForm::Timer2_Timer() {
    Timer2.Disable();
    Timer3.Enable();
    AlongPic.Hide();
    VortanisPic.Hide();
}

// The closing pause is over: the next cycle begins.
void SaverForm::Timer12_Timer() {
    Modul1::CloseSong();
    Timer12.Disable();
    Timer1.Enable();
    VortanisPic.Show();
}

void SaverForm::StartCue(const char* file) const {
    Modul1::SongFile = file;
    if (MusicOn == toolkit::kTrue) Modul1::PlaySong();
}

/*
 * Holds the state of the full-screen show: its timers, its pictures, two flags and a table of nine
 * flights. A timer's handler is bound where the timer is declared, so the wiring can be read from
 * the member list. Nine of the handlers do no work of their own but give one entry of the table to
 * Fly. The order of the members matters twice: it stacks the pictures, and it has the table built
 * after what it may refer to.
 */
#pragma once

#include <array>
#include <chrono>

#include "show/flight.h"
#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/picture.h"
#include "toolkit/timer.h"

// Never drawn; it is the name by which a second show finds the first.
inline constexpr const char* SaverCaption = "Vortanis Screen Saver";

// The full-screen show. Exactly one of its timers runs at a time, and each hands over to the next:
// title pause, caption pause, nine flights, closing pause, and round again until input ends it.
class SaverForm : public toolkit::Form {
    using Picture = toolkit::Picture;
    using Timer = toolkit::Timer;

    // Shared by the three pauses: Timer1, Timer2 and Timer12.
    static constexpr std::chrono::milliseconds kPause{5000};
    static constexpr std::chrono::milliseconds kStep{1};

  public:
    // The base is built before the members, so the timers and pictures below can already be given
    // this as their form.
    SaverForm() : Form({toolkit::WindowKind::kFullScreen, SaverCaption, "app_icon"}) {}

    Timer Timer12{this, kPause, Timer::kDisabled, &SaverForm::Timer12_Timer};
    Timer Timer11{this, kStep, Timer::kDisabled, &SaverForm::Timer11_Timer};
    Timer Timer10{this, kStep, Timer::kDisabled, &SaverForm::Timer10_Timer};
    Timer Timer9{this, kStep, Timer::kDisabled, &SaverForm::Timer9_Timer};
    Timer Timer8{this, kStep, Timer::kDisabled, &SaverForm::Timer8_Timer};
    Timer Timer7{this, kStep, Timer::kDisabled, &SaverForm::Timer7_Timer};
    Timer Timer6{this, kStep, Timer::kDisabled, &SaverForm::Timer6_Timer};
    Timer Timer5{this, kStep, Timer::kDisabled, &SaverForm::timer5_Timer};
    Timer Timer4{this, kStep, Timer::kDisabled, &SaverForm::timer4_Timer};
    Timer Timer3{this, kStep, Timer::kDisabled, &SaverForm::Timer3_Timer};
    Timer Timer2{this, kPause, Timer::kDisabled, &SaverForm::Timer2_Timer};
    // The one timer that starts enabled. A second one here would break the rule that one runs at a
    // time.
    Timer Timer1{this, kPause, Timer::kEnabled, &SaverForm::Timer1_Timer};

    // From back to front.
    Picture Star10Pic{this, "star10", Picture::kHidden};
    Picture Star09Pic{this, "star09", Picture::kHidden};
    Picture Star08Pic{this, "star08", Picture::kHidden};
    Picture Star07Pic{this, "star07", Picture::kHidden};
    Picture Star06Pic{this, "star06", Picture::kHidden};
    Picture Star05Pic{this, "star05", Picture::kHidden};
    Picture Star04Pic{this, "star04", Picture::kHidden};
    Picture Star03Pic{this, "star03", Picture::kHidden};
    Picture Star02Pic{this, "star02", Picture::kHidden};
    Picture Star01Pic{this, "star01", Picture::kHidden};
    // Declared after the ten stars, so this picture and those below it lie in front of them.
    Picture Destroyerpic{this, "destroyer", Picture::kVisible};
    Picture GondrelPic{this, "gondrel", Picture::kVisible};
    Picture KalvexPic{this, "kalvex", Picture::kVisible};
    Picture TessilPic{this, "tessil", Picture::kVisible};
    Picture MorvanePic{this, "morvane", Picture::kVisible};
    Picture FrigatePic{this, "frigate", Picture::kVisible};
    Picture CruiserPic{this, "cruiser", Picture::kVisible};
    Picture Drask1Pic{this, "drask1", Picture::kVisible};
    Picture VortanisPic{this, "vortanis", Picture::kHidden};
    Picture AlongPic{this, "along", Picture::kHidden};
    Picture QuellonPic{this, "quellon", Picture::kVisible};

  private:
    // The screen's width and height in twips. They are read at each use: the size can change.
    static double W() { return toolkit::ScreenWidth(); }
    static double H() { return toolkit::ScreenHeight(); }

    // saver_form.cpp
    void Form_Load() override;
    void PlacePictures();
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer12_Timer();
    void StartCue(const char* file) const;

    // flights.cpp
    std::array<Flight, 9> FlightTable();
    // Being const, it cannot change the two flags or the table itself.
    void Fly(const Flight& flight) const;
    // The timer numbered n flies entry n - 3: Timer3 takes entry 0 and Timer11 entry 8. Reordering
    // the table therefore reorders the show.
    void Timer3_Timer() { Fly(flights_[0]); }
    void timer4_Timer() { Fly(flights_[1]); }
    void timer5_Timer() { Fly(flights_[2]); }
    void Timer6_Timer() { Fly(flights_[3]); }
    void Timer7_Timer() { Fly(flights_[4]); }
    void Timer8_Timer() { Fly(flights_[5]); }
    void Timer9_Timer() { Fly(flights_[6]); }
    void Timer10_Timer() { Fly(flights_[7]); }
    void Timer11_Timer() { Fly(flights_[8]); }

    // input_watcher.cpp
    void Form_KeyPress(std::int16_t KeyAscii) override;
    void Form_MouseDown(std::int16_t Button, std::int16_t Shift, toolkit::Twip X,
                        toolkit::Twip Y) override;
    void Form_MouseMove(std::int16_t Button, std::int16_t Shift, toolkit::Twip X,
                        toolkit::Twip Y) override;
    void Form_Unload(std::int16_t& Cancel) override;

    toolkit::Flag MusicOn = toolkit::kFalse;
    toolkit::Flag BackgroundOn = toolkit::kFalse;
    // Keep this last. FlightTable is a member function that runs during construction, and members
    // are built in the order of declaration; placed higher, it would run before the pictures and
    // timers exist. It runs once for each form, so a screen size worked out there would not follow
    // a later change.
    const std::array<Flight, 9> flights_ = FlightTable();
};

extern SaverForm frmSaver;

/*
 * Flies nine pictures across the screen one after another, each driven by its own timer. The table
 * gives every flight its start, step, end test, backgrounds and successor, and Fly carries out one
 * tick of it. A finished flight stops its timer, starts the next and puts its picture back for the
 * following cycle; the last one hands over to Timer12.
 */
#include "services/music.h"
#include "show/saver_form.h"

// The result of `reset` is a position, that of `step` a distance added on each tick. Both are
// worked out anew from the screen size at each call. With W() at 14000 the first flight moves 40
// twips left per tick, so about 425 steps take it from 14000 to -3000. The entries refer to
// members of this form and must not outlive it.
std::array<Flight, 9> SaverForm::FlightTable() {
    using Offset = Flight::Offset;
    const auto gone_left = [](const Picture& picture) { return picture.Left() <= -3000; };
    const auto gone_right = [](const Picture& picture) { return picture.Left() >= W() + 1; };
    const auto gone_down = [](const Picture& picture) { return picture.Top() >= H() + 1; };

    // clang-format off
    return {{
        {.timer = Timer3, .picture = QuellonPic,
         .reset = [] { return Offset{W(), -780}; },
         .step = [] { return Offset{-W() / 350, H() / 400}; },
         .gone = gone_left,
         .shows = {&Star01Pic}, .hides = {&Star01Pic}, .next = Timer4},

        {.timer = Timer4, .picture = Drask1Pic,
         .reset = [] { return Offset{W() + 2806, H() / 1.5}; },
         .step = [] { return Offset{-W() / 404, -H() / 900}; },
         .gone = gone_left,
         .shows = {&Star02Pic}, .hides = {&Star02Pic}, .next = Timer5},

        // This flight's background stays up through the next.
        {.timer = Timer5, .picture = CruiserPic,
         .reset = [] { return Offset{-2401, H() / 14}; },
         .step = [] { return Offset{W() / 404, H() / 900}; },
         .gone = gone_right,
         .shows = {&Star05Pic}, .hides = {}, .next = Timer6},

        {.timer = Timer6, .picture = FrigatePic,
         .reset = [] { return Offset{-2401, H() / 1.4}; },
         .step = [] { return Offset{W() / 404, -H() / 1800}; },
         .gone = gone_right,
         .shows = {}, .hides = {&Star05Pic}, .cue = "VN2.mid", .next = Timer7},

        {.timer = Timer7, .picture = MorvanePic,
         .reset = [] { return Offset{W() / 8, -2000}; },
         .step = [] { return Offset{W() / 808, H() / 450}; },
         .gone = gone_down,
         .shows = {&Star06Pic, &Star07Pic, &Star08Pic},
         .hides = {&Star06Pic, &Star07Pic, &Star08Pic}, .next = Timer8},

        {.timer = Timer8, .picture = GondrelPic,
         .reset = [] { return Offset{-2401, H() / 2 - 1600}; },
         .step = [] { return Offset{W() / 606, 0}; },
         .gone = gone_right,
         .shows = {&Star09Pic}, .hides = {&Star09Pic}, .cue = "VN3.mid", .next = Timer9},

        {.timer = Timer9, .picture = TessilPic,
         .reset = [] { return Offset{W(), H() / 16}; },
         .step = [] { return Offset{-W() / 484.8, H() / 900}; },
         .gone = [](const Picture& picture) { return picture.Left() <= -2401; },
         .shows = {&Star03Pic}, .hides = {&Star03Pic}, .next = Timer10},

        {.timer = Timer10, .picture = KalvexPic,
         .reset = [] { return Offset{W() / 8.2, -2000}; },
         .step = [] { return Offset{W() / 900, H() / 450}; },
         .gone = gone_down,
         .shows = {&Star04Pic}, .hides = {&Star04Pic}, .cue = "VN4.mid", .next = Timer11},

        {.timer = Timer11, .picture = Destroyerpic,
         .reset = [] { return Offset{W() / 1.5, -1801}; },
         .step = [] { return Offset{-W() / 900, H() / 450}; },
         .gone = gone_down,
         .shows = {&Star10Pic}, .hides = {&Star10Pic}, .next = Timer12},
    }};
    // clang-format on
}

// The end test comes before the move, so it judges the position that the previous tick left.
void SaverForm::Fly(const Flight& flight) const {
    Picture& picture = flight.picture;
    if (BackgroundOn == toolkit::kTrue) {
        for (Picture* background : flight.shows) background->Show();
    }
    if (flight.gone(picture)) {
        // Must follow the showing above, which runs on the last tick too and would bring the
        // backgrounds back.
        for (Picture* background : flight.hides) background->Hide();
        if (flight.cue != nullptr) {
            // PlaySong opens each file under the same alias, so the old song has to be closed
            // first.
            Modul1::CloseSong();
            StartCue(flight.cue);
        }
        flight.timer.Disable();
        flight.next.Enable();
        // Without this the end test would still hold when the timer is next enabled, and the
        // flight would end on its first tick.
        const Flight::Offset reset = flight.reset();
        picture.Move(reset.left, reset.top);
    }
    // The last tick moves too, so the picture waits for the next cycle one step past its reset
    // position. The artwork is black on the side that this leaves in view.
    const Flight::Offset step = flight.step();
    // Left and Top are read after the reset. With W() at 12120, GondrelPic steps by 20 and so
    // waits at -2401 + 20 = -2381.
    picture.Move(picture.Left() + step.left, picture.Top() + step.top);
}

/*
 * Plays the whole show on a fake machine and checks its layout, timing, ship positions, scenery,
 * music, drawing and cost. A cycle has twelve phases, and FinishPhase ticks the machine to the end
 * of the current one and returns the number of ticks. Positions and visibility come from the
 * global form frmSaver, while music, pixels and allocations come from the machine. Several tests
 * run on into a second cycle, since ships do not start it where they started the first.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "show/saver_form.h"
#include "tests/fake/machine.h"

namespace {

using fake::Lines;
using fake::Machine;
using toolkit::Picture;

constexpr int kPhases = 12;  // Title, caption, nine flights, closing pause.

// From back to front: backgrounds, then ships, and the caption in front of the logo.
const std::pair<std::string, const Picture&> kPictures[] = {
    {"star10", frmSaver.Star10Pic},       {"star09", frmSaver.Star09Pic},
    {"star08", frmSaver.Star08Pic},       {"star07", frmSaver.Star07Pic},
    {"star06", frmSaver.Star06Pic},       {"star05", frmSaver.Star05Pic},
    {"star04", frmSaver.Star04Pic},       {"star03", frmSaver.Star03Pic},
    {"star02", frmSaver.Star02Pic},       {"star01", frmSaver.Star01Pic},
    {"destroyer", frmSaver.Destroyerpic}, {"gondrel", frmSaver.GondrelPic},
    {"kalvex", frmSaver.KalvexPic},       {"tessil", frmSaver.TessilPic},
    {"morvane", frmSaver.MorvanePic},     {"frigate", frmSaver.FrigatePic},
    {"cruiser", frmSaver.CruiserPic},     {"drask1", frmSaver.Drask1Pic},
    {"vortanis", frmSaver.VortanisPic},   {"along", frmSaver.AlongPic},
    {"quellon", frmSaver.QuellonPic},
};

// Positions are in twips, 15 to a pixel, so a screen of 1024 by 768 pixels measures 15360 by
// 11520. The picture is held by reference and thus read at the moment of the check.
struct Place {
    const Picture& picture;
    double left;
    double top;
};

void ExpectPlaces(std::initializer_list<Place> places) {
    for (const Place& place : places) {
        SCOPED_TRACE(testing::Message() << "row " << &place - places.begin() + 1);
        // The expected values are rounded to three decimals, so exact equality would fail.
        EXPECT_NEAR(place.picture.Left(), place.left, 0.002);
        EXPECT_NEAR(place.picture.Top(), place.top, 0.002);
    }
}

void FinishPhases(
    Machine& m, int count, const std::function<void()>& after_each_tick = [] {}) {
    for (int phase = 0; phase < count; ++phase) m.FinishPhase(after_each_tick);
}

std::string VisibleScenery() {
    std::string names;
    for (const auto& [name, picture] : kPictures) {
        // Ships are left out because they come and go with the flights. The names keep the order
        // of kPictures, which is why expected lists run from star08 down to star06.
        const bool scenery = name.starts_with("star") || name == "vortanis" || name == "along";
        if (scenery && picture.Visible()) names += (names.empty() ? "" : " ") + name;
    }
    return names;
}

TEST(Show, LayoutOnALargeScreen) {
    fake::Run({.screen = {1024, 768}}, [](Machine& m) {
        EXPECT_EQ(m.Front().bounds, (platform::Rect{0, 0, 1024, 768}));
        m.FinishPhase();
        const SaverForm& f = frmSaver;
        // The logo and the caption are centred: their left edge moves by half of any change in
        // screen width. Their tops are an eleventh and two fifths of the height less 1800, here
        // (11520 - 1800) / 11 = 883.636 and 9720 * 0.4 = 3888. Many ships wait just outside an
        // edge, such as left 15360 or top -2000.
        ExpectPlaces({{f.VortanisPic, 5565, 883.636}, {f.AlongPic, 5565, 3888},
                      {f.QuellonPic, 15360, -780},    {f.Drask1Pic, 15360, 7680},
                      {f.CruiserPic, -2401, 822.857}, {f.FrigatePic, -2401, 8228.571},
                      {f.MorvanePic, 1920, -2000},    {f.GondrelPic, -2401, 4160},
                      {f.TessilPic, 15360, 720},      {f.KalvexPic, 1873.171, -2000},
                      {f.Destroyerpic, 10240, -1801}, {f.Star01Pic, 0, 0},
                      {f.Star02Pic, 0, 9435},         {f.Star03Pic, 11160, 8955},
                      {f.Star04Pic, 12160, 0},        {f.Star05Pic, 10500, 200},
                      {f.Star06Pic, 12360, 1000},     {f.Star07Pic, 1000, 8520},
                      {f.Star08Pic, 2000, 2000},      {f.Star09Pic, 2180, 9260},
                      {f.Star10Pic, 9760, 8255}});
    });
}

TEST(Show, LayoutOnANarrowScreen) {
    fake::Run({.screen = {640, 480}}, [](Machine& /*m*/) {
        const SaverForm& f = frmSaver;
        // The logo follows the same rule, (7200 - 1800) / 11 = 490.909, but some backgrounds have
        // a place of their own here: Star01Pic is at -1000 instead of 0.
        ExpectPlaces({{f.VortanisPic, 2685, 490.909},
                      {f.Star01Pic, 0, -1000},
                      {f.Star04Pic, 7500, -1200},
                      {f.Star06Pic, 7600, 1000},
                      {f.Star10Pic, 5000, 4935}});
    });
}

TEST(Show, EachPhaseTakesItsTicksInTheFirstAndInLaterCycles) {
    // Most later flights are one tick shorter because their ship already rests one step along. The
    // second flight is longer, 557 ticks instead of 484: Drask1Pic first starts at 15360 but is
    // reset to beyond 18000.
    const std::vector<int> first = {1, 1, 420, 484, 469, 469, 530, 702, 562, 530, 522, 1};
    const std::vector<int> later = {1, 1, 419, 557, 468, 468, 529, 701, 561, 529, 521, 1};
    fake::Run({.screen = {1024, 768}}, [&](Machine& m) {
        for (const std::vector<int>& cycle : {first, later, later}) {
            for (const int ticks : cycle) {
                const auto start = m.now;
                EXPECT_EQ(m.FinishPhase(), ticks);
                // Title, caption and closing pause are a single tick of five seconds each. A
                // flight ticks every 15 ms, so 420 ticks take 6300 ms.
                EXPECT_EQ((m.now - start).count(), ticks == 1 ? 5000 : ticks * 15);
            }
        }
    });
}

TEST(Show, ShipsRestOneStepPastTheirResetPosition) {
    fake::Run({.screen = {1024, 768}}, [](Machine& m) {
        FinishPhases(m, kPhases);
        const SaverForm& f = frmSaver;
        // A ship is put back at the end of its flight and still makes that tick's step. For
        // QuellonPic the step is 15360 / 350 = 43.886 to the left and 11520 / 400 = 28.8 down,
        // from (15360, -780) to (15316.114, -751.2).
        ExpectPlaces({{f.QuellonPic, 15316.114, -751.2},
                      {f.Drask1Pic, 18127.980, 7667.2},
                      {f.CruiserPic, -2362.980, 835.657},
                      {f.FrigatePic, -2362.980, 8222.171},
                      {f.MorvanePic, 1939.010, -1974.4},
                      {f.GondrelPic, -2375.653, 4160},
                      {f.TessilPic, 15328.317, 732.8},
                      {f.KalvexPic, 1890.237, -1974.4},
                      {f.Destroyerpic, 10222.933, -1775.4}});
    });
}

TEST(Show, SceneryAndMusicFollowTheSettings) {
    struct Phase {
        std::string titles;
        std::string backgrounds;
        bool closes_song;  // At its end, as is the cue.
        std::string cue;
    };
    const Phase cycle[kPhases] = {
        {"vortanis", "", false, "VN1.mid"},
        {"vortanis along", "", false, ""},
        {"", "star01", false, ""},
        {"", "star02", false, ""},
        {"", "star05", false, ""},
        {"", "star05", true, "VN2.mid"},
        {"", "star08 star07 star06", false, ""},
        {"", "star09", true, "VN3.mid"},
        {"", "star03", false, ""},
        {"", "star04", true, "VN4.mid"},
        {"", "star10", false, ""},
        {"", "", true, ""},
    };
    struct Options {
        const char* settings;
        bool music;
        bool background;
    };
    // An empty file runs like code 1, and 7 runs with neither option.
    for (const Options options : {Options{"1", true, false},
                                  {"2", true, true},
                                  {"3", false, false},
                                  {"4", false, true},
                                  {"7", false, false},
                                  {"", true, false}}) {
        fake::Run({.screen = {640, 480}, .settings = options.settings}, [&](Machine& m) {
            // Two phases more than a cycle show that title and caption come back and that the
            // music starts again.
            for (int index = 0; index < kPhases + 2; ++index) {
                SCOPED_TRACE(testing::Message() << options.settings << ", phase " << index);
                const Phase& phase = cycle[index % kPhases];
                m.log.clear();
                const bool is_flight = !phase.backgrounds.empty();
                // A flight's background appears on its first tick, so one tick must pass before
                // looking. The title, caption and pause last a single tick, and ticking there
                // would already end them.
                if (is_flight) m.Tick();
                EXPECT_EQ(VisibleScenery(),
                          phase.titles + (options.background ? phase.backgrounds : ""));

                m.FinishPhase();
                Lines commands;
                // The song is closed whether or not music is on; opening and playing depend on the
                // option.
                if (phase.closes_song) commands.emplace_back("close song");
                if (options.music && !phase.cue.empty()) {
                    commands.push_back("open " + phase.cue + " type sequencer alias song");
                    commands.emplace_back("play song");
                }
                EXPECT_EQ(m.Calls("mci "), commands);
            }
        });
    }
}

TEST(Show, FlightsAndCaptionFollowANewScreenSizeButTheLayoutStays) {
    fake::Run({.screen = {1024, 768}}, [](Machine& m) {
        m.screen = {700, 400};
        FinishPhases(m, 2);
        m.Tick();
        const SaverForm& f = frmSaver;
        // The screen is now 10500 by 6000 twips. The caption is centred on it, at 6000 - 1800 =
        // 4200 times 0.4 = 1680, and QuellonPic steps by 10500 / 350 = 30 and 6000 / 400 = 15 from
        // its old start at 15360.
        ExpectPlaces({{f.AlongPic, 3135, 1680}, {f.QuellonPic, 15330, -765}});
        FinishPhases(m, kPhases - 2);
        // QuellonPic has been reset to the new right edge, 10500, and moved one step, while the
        // logo and backgrounds keep the places they got at the start.
        ExpectPlaces({{f.QuellonPic, 10470, -765},
                      {f.VortanisPic, 5565, 883.636},
                      {f.Star10Pic, 9760, 8255}});
        EXPECT_EQ(m.Front().bounds, (platform::Rect{0, 0, 1024, 768}));
    });
}

// So low a screen makes ships cross backgrounds and the caption overlap the logo; so wide a one
// makes the steps longer than the pictures' black edges, which would otherwise wipe out a trail.
TEST(Show, TheScreenAlwaysEqualsAFreshDrawingOfThePictures) {
    fake::Run({.screen = {2560, 360}, .settings = "4"}, [](Machine& m) {
        const auto pixel = [](double twips) { return static_cast<int>(std::round(twips / 15)); };
        const auto expect_fresh = [&] {
            Image fresh(m.screen);
            // Later pictures cover earlier ones, so kPictures must stay in the form's order from
            // back to front.
            for (const auto& [name, picture] : kPictures) {
                if (!picture.Visible()) continue;
                fresh.Draw(Asset(name), {pixel(picture.Left()), pixel(picture.Top())});
            }
            ASSERT_TRUE(m.Front().on_screen == fresh) << "at " << m.now.count() << " ms";
        };
        int ticks = 0;
        for (int phase = 0; phase <= kPhases; ++phase) {
            expect_fresh();
            m.FinishPhase([&] {
                // A fresh drawing covers the whole screen, so just every 53rd tick is compared.
                // The count runs on across phases, which spreads the samples over different points
                // of the flights.
                if (++ticks % 53 == 0) expect_fresh();
            });
        }
    });
}

TEST(Show, OnALargeScreenATickDrawsAShipsWorthAndAllocatesNothing) {
    fake::Run({.screen = {3840, 2160}, .settings = "2"}, [](Machine& m) {
        // Without this the check for zero allocations would also pass when nothing counts them.
        ASSERT_GT(m.allocations, 0) << "allocations are not being counted";
        m.allocations = 0;
        int larger_ticks = 0;
        FinishPhases(m, kPhases, [&] {
            // Reading and zeroing the counter together gives the pixels of this tick alone. The
            // callback runs inside the measured stretch, so it must not allocate either.
            const long pixels = std::exchange(m.pixels_presented, 0);
            EXPECT_LT(pixels, 150'000) << "more than the largest background and a ship";
            if (pixels > 200L * 150) ++larger_ticks;
        });
        // Two ticks a phase, 24 in all, may present more than 30,000 pixels.
        EXPECT_LE(larger_ticks, 2 * kPhases) << "only scenery that comes or goes costs more";
        EXPECT_EQ(m.allocations, 0);
    });
}

}  // namespace

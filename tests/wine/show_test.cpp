/*
 * Watches the full-screen show from outside: what it paints, which music commands it gives, what
 * ends it and what must not. Expected screens are put together from the decoded pictures and
 * compared with screenshots, polled until they fit because the show runs at its own pace. The
 * music is judged by the list of MCI commands, read once the show has ended or has painted enough.
 * The tests of a second show and of the settings folder run several programs on one desktop.
 */
#include "tests/wine/fixture.h"

namespace {

using platform::Point;
using namespace std::string_literals;

class Show : public UnderWine {};
FOR_BOTH_BUILDS(Show);

// One track with one note.
const std::string kSong =
    "MThd\0\0\0\6\0\0\0\1\0\x60"
    "MTrk\0\0\0\x0c\0\x90\x3c\x40\x60\x80\x3c\x40\0\xff\x2f\0"s;

int Sign(int number) { return (number > 0) - (number < 0); }

TEST_P(Show, PlaysAWholeCycle) {
    // This setting has both music and background on, so the songs and the star pictures can be
    // checked in one run.
    WriteFile(desktop.settings_file(), "2\r\n");
    WriteFile("VN1.mid", kSong);
    WriteFile("VN2.mid", "not music");  // And VN3.mid is missing.
    WriteFile("VN4.mid", kSong);
    Process show = Start({"/s"});

    Image title({1024, 768});
    title.Draw(Asset("vortanis"), {371, 59});
    Image caption = title;
    caption.Draw(Asset("along"), {371, 259});
    const auto screen_becomes = [&](const Image& expected) {
        // The comparison covers every pixel, so a stray one anywhere keeps the answer at no.
        return Eventually([&] { return desktop.Screenshot() == expected; });
    };
    ASSERT_TRUE(screen_becomes(title));
    ASSERT_TRUE(screen_becomes(caption));

    struct Flight {
        const char* ship;
        Point direction;
        const char* background;
        Point background_corner;
    };
    // The flights stand in the order of the show. Each names the signs of the ship's movement,
    // with y growing downwards, so {-1, 1} flies to the lower left.
    for (const Flight& flight : {Flight{"quellon", {-1, 1}, "star01", {0, 0}},
                                 {"drask1", {-1, -1}, "star02", {0, 629}},
                                 {"cruiser", {1, 1}, "star05", {700, 13}},
                                 {"frigate", {1, -1}, "star05", {700, 13}},
                                 {"morvane", {1, 1}, "star06", {824, 67}},
                                 {"gondrel", {1, 0}, "star09", {145, 617}},
                                 {"tessil", {-1, 1}, "star03", {744, 597}},
                                 {"kalvex", {1, 1}, "star04", {811, 0}},
                                 {"destroyer", {-1, 1}, "star10", {651, 550}}}) {
        SCOPED_TRACE(flight.ship);
        std::optional<Point> first;
        std::optional<Point> later;
        // Drawing the background and then the ship over a copy of the screen must change nothing.
        // That proves both are there already, whole and with the ship in front. Find sees a ship
        // only when it is entirely on the screen. The wait for more than 30 columns since the
        // first sighting gives a clear direction, and success leaves both points set.
        ASSERT_TRUE(Eventually([&] {
            const Image screen = desktop.Screenshot();
            later = screen.Find(Asset(flight.ship));
            if (!later) return false;
            if (!first) first = later;
            Image redrawn = screen;
            redrawn.Draw(Asset(flight.background), flight.background_corner);
            redrawn.Draw(Asset(flight.ship), *later);
            return redrawn == screen && std::abs(later->x - first->x) > 30;
        }));
        // A 0 is strict: gondrel must be on the very same row both times.
        EXPECT_EQ((Point{Sign(later->x - first->x), Sign(later->y - first->y)}), flight.direction);
    }

    // Exactly the first screen again: no trail, no scenery and no sliver of a resting ship.
    ASSERT_TRUE(screen_becomes(title));
    ASSERT_TRUE(screen_becomes(caption));
    desktop.Press({"space"});
    EXPECT_EQ(show.ExitCode(), 0);

    Lines commands;
    // The unplayable VN2 and the missing VN3 get the same three commands as the others and do not
    // stop the sequence. After VN4 it wraps round to VN1.
    for (const std::string song : {"VN1", "VN2", "VN3", "VN4", "VN1"}) {
        commands.insert(commands.end(), {"open " + song + ".mid type sequencer alias song",
                                         "play song", "close song"});
    }
    // The end of the show closes once more, whether or not a song is open.
    commands.emplace_back("close song");
    EXPECT_EQ(MciCommands(show), commands);
}

TEST_P(Show, CoversTheScreenAndRunsOnThroughKeysWithoutACharacter) {
    Process show = Start({});
    ASSERT_TRUE(ShowComesUp());
    const WindowInfo window = desktop.Await(kShow);
    EXPECT_EQ(window.area, (platform::Rect{0, 0, 1024, 768}));
    EXPECT_EQ(window.style & kFrameBits, 0U);
    EXPECT_EQ(window.extended_style & (kTopmost | kToolWindow), kTopmost | kToolWindow);

    // A menu loop would stall the show; each of the two last keys would start one.
    desktop.Press({"Shift_L", "Control_L", "F5", "Left", "Alt_L"});
    // These two ships come one after the other, so seeing each in turn shows that the keys before
    // it did not halt the show.
    ASSERT_TRUE(Appears("quellon"));
    desktop.Press({"F10"});
    ASSERT_TRUE(Appears("drask1"));
    desktop.Press({"x"});
    EXPECT_EQ(show.ExitCode(), 0);
}

TEST_P(Show, NoticesWhenTheScreenChangesSize) {
    const Process show = Start({"/s"});
    ASSERT_TRUE(ShowComesUp());
    desktop.Probe({"shrink"});
    // In this cycle, or on a busy machine in the next.
    const auto centred_anew = [&] {
        // At 1024 columns this caption starts at 371. The screen is 224 narrower now, and half of
        // that taken off gives 259. An empty result equals no point, so a caption that is not
        // found counts as no.
        return desktop.Screenshot().Find(Asset("along")) == Point{259, 192};
    };
    EXPECT_TRUE(Eventually(centred_anew) || Eventually(centred_anew));
}

TEST_P(Show, EndsOnInput) {
    constexpr Point kOnTheLogo{500, 120};
    const std::pair<const char*, std::function<void(Process&)>> endings[] = {
        {"Escape", [&](Process&) { desktop.Press({"Escape"}); }},
        {"left button", [&](Process&) { desktop.Click(kOnTheLogo, 1); }},
        {"right button", [&](Process&) { desktop.Click(kOnTheLogo, 3); }},
        {"Alt+F4", [&](Process&) { desktop.Press({"alt+F4"}); }},
        {"WM_CLOSE",
         [&](Process&) {
             desktop.Probe({"close", std::to_string(desktop.Await(kShow).handle)});
         }},
        {"movement",
         [&](Process& show) {
             // The first report passes, and Wine may merge several into one.
             int moves = 0;
             // The result is not needed here, as the exit code is checked below for every ending.
             Eventually([&] {
                 // The column runs through 500 to 519 and differs from the one before each time,
                 // so each call is a real movement.
                 desktop.MoveMouse({kOnTheLogo.x + ++moves % 20, kOnTheLogo.y});
                 return !show.Running();
             });
         }},
    };
    // The pointer rests where the clicks will fall, so that a click does not bring a movement with
    // it.
    desktop.MoveMouse(kOnTheLogo);
    for (const auto& [name, act] : endings) {
        SCOPED_TRACE(name);
        // The capital letter checks that the switch is taken in either case.
        Process show = Start({"/S"});
        ASSERT_TRUE(ShowComesUp());
        act(show);
        EXPECT_EQ(show.ExitCode(), 0);
        EXPECT_THAT(MciCommands(show), testing::Contains("close song"));
    }
}

TEST_P(Show, ASecondOneEndsAtOnceUnderAnyNameWhoeverHasComeAndGone) {
    Process dialog = Start({"/c"});
    desktop.Await("Setup");
    Process first = Start({"/s"});
    ASSERT_TRUE(ShowComesUp()) << "an open dialog is no reason to end";
    // The dialog came before the show and goes while it runs; the first show must still be noticed
    // after that.
    dialog.Kill();

    // Under another file name, a second show could not find the first by comparing names.
    std::filesystem::copy_file(BuiltFile(GetParam()), "VORTAN~1.SCR");
    Process second = desktop.Start("VORTAN~1.SCR", {"/s"});
    EXPECT_EQ(second.ExitCode(), 0);
    EXPECT_EQ(MciCommands(second), Lines{});
    EXPECT_TRUE(first.Running());

    // A killed show has no chance to clean up, and what it leaves behind must not keep the third
    // from starting.
    first.Kill();
    // Without this wait, the picture of the dead show could pass for the third one's.
    ASSERT_TRUE(Eventually([&] { return !desktop.Screenshot().Find(Asset("vortanis")); }));
    const Process third = Start({"/s"});
    EXPECT_TRUE(ShowComesUp());
}

TEST_P(Show, TestRunsWithTheDefaultsWhenAFolderIsInTheSettingsFilesPlace) {
    // A folder can be neither read nor written as a file, so no choice can be stored.
    std::filesystem::create_directory(desktop.settings_file());
    const Process dialog = Start({"/c"});
    ASSERT_TRUE(FocusComesTo("&Test"));
    // Music off is chosen before Test, yet a song is played: the show falls back to its defaults,
    // with the music on.
    desktop.Press({"alt+u", "alt+t"});
    ASSERT_TRUE(Appears("along"));
    EXPECT_THAT(MciCommands(dialog), testing::Contains("play song"));
}

// Only a Windows program can pass such a line, and here it can start only 64-bit ones.
TEST(CommandLine, TheSwitchIsFoundBehindAnUnquotedNameWithBlanks) {
    const Desktop desktop;
    std::filesystem::copy_file(BuiltFile("win64"), "Vortanis Screen Saver.scr");
    const std::string path = "C:\\Vortanis Screen Saver.scr";
    // The path is left unquoted in the command line, so a program that split it at the first blank
    // would take "Screen" for its argument and miss the switch.
    desktop.Probe({"start", path, path + " /c:1234"});
    desktop.Await("Setup");
}

}  // namespace

/*
 * Drives the setup dialog and its version box under Wine with keys and clicks, and judges them by
 * the list of windows, screenshots, the exit code and the settings file. Input is sent once the
 * focus or a window has arrived, since the program runs on its own and would miss what comes too
 * early. The number in the settings file stands for both choices at once: 1 is music on and
 * background off, 4 is music off and background on.
 */
#include <set>

#include "tests/wine/fixture.h"

namespace {

using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

constexpr const char* kMusicOn = "&Music on";
constexpr const char* kMusicOff = "M&usic off";
constexpr const char* kBackgroundOn = "&Background on";
constexpr const char* kBackgroundOff = "B&ackground off";

class Dialogs : public UnderWine {
  protected:
    // "left top width height text" of each control, in pixels of the client area.
    Lines Controls(const WindowInfo& dialog) {
        Lines controls;
        for (const WindowInfo& control : desktop.Windows()) {
            // An owned window such as the version box names its owner as parent as well, so the
            // child style is what tells a control from it.
            if (control.parent != dialog.handle || (control.style & kChild) == 0) continue;
            std::ostringstream line;
            line << control.area.left - dialog.area.left << " "
                 << control.area.top - dialog.area.top << " " << control.area.Width() << " "
                 << control.area.Height() << " " << control.text;
            controls.push_back(line.str());
        }
        return controls;
    }

    static void ExpectFixedAndCentred(const WindowInfo& dialog, platform::Size client) {
        EXPECT_EQ((platform::Size{dialog.area.Width(), dialog.area.Height()}), client);
        // Equal gaps on both sides mean centred. An odd remainder costs one pixel: 1024 - 313
        // leaves 711, which splits into 355 and 356.
        EXPECT_NEAR(dialog.area.left, 1024 - dialog.area.right, 1);
        EXPECT_NEAR(dialog.area.top, 768 - dialog.area.bottom, 30) << "allowing for the title bar";
        // Comparing all the frame bits also rules out a sizing border and the minimise and
        // maximise boxes.
        EXPECT_EQ(dialog.style & kFrameBits, kTitleBarWithCloseBox);
    }

    void ClickCloseBox(const WindowInfo& dialog) {
        // The area is the client area, so the close box lies above its top right corner, in the
        // title bar.
        desktop.Click({dialog.area.right - 10, dialog.area.top - 10});
    }
};
FOR_BOTH_BUILDS(Dialogs);

TEST_P(Dialogs, ClicksChooseAndOkStores) {
    // The blanks must not spoil the reading, and the second line would survive a write that did
    // not cut the file to its new length.
    WriteFile(desktop.settings_file(), " 1 \r\nand more than the new line covers\r\n");
    Process program = Start({"/c:1234"});
    const WindowInfo setup = desktop.Await("Setup");
    ExpectFixedAndCentred(setup, {313, 400});
    EXPECT_EQ(setup.parent, 0) << "an owner would cost it its task-bar button";
    // A control without text gives a line that ends in a blank. StartsWith pins the place of two
    // controls and leaves their wording open.
    EXPECT_THAT(
        Controls(setup),
        UnorderedElementsAre("16 16 281 124 ", testing::StartsWith("16 152 281 25 "),
                             testing::StartsWith("16 184 281 33 "), "16 224 281 57 ",
                             "32 240 97 33 &Music on", "152 240 97 33 M&usic off", "16 288 281 57 ",
                             "32 304 97 33 &Background on", "152 304 97 33 B&ackground off",
                             "16 360 81 33 &Version", "120 360 73 33 &Test", "216 360 81 33 &Ok"));
    ASSERT_TRUE(FocusComesTo("&Test"));
    // This brings the focus to Ok, which makes it the default button for the check below.
    desktop.Press({"Tab"});
    ClickOn(kMusicOff);
    ClickOn(kBackgroundOn);
    // The style is read only after the focus has moved, or the mark might still be there rightly.
    ASSERT_TRUE(FocusComesTo(kBackgroundOn));
    EXPECT_EQ(desktop.Await("&Ok").style & kDefaultButton, 0U) << "Tab has left its mark";
    ClickOn("&Ok");
    EXPECT_EQ(program.ExitCode(), 0);
    EXPECT_EQ(ReadFile(desktop.settings_file()), "4\r\n");
}

TEST_P(Dialogs, TheTitlePictureHasABorderOfOnePixel) {
    const Process program = Start({"/c"});
    const platform::Rect client = desktop.Await("Setup").area;
    // A border's rows are plain, and the picture's are not.
    const auto picture_rows = [&] {
        const Image screen = desktop.Screenshot();
        int rows = 0;
        // The picture's control starts 16 pixels down and is 124 high. With one plain border row
        // at the top and one at the bottom, 122 rows of more than one colour remain. The columns
        // from 20 to 289 stay clear of the borders at the sides.
        for (int y = client.top + 16; y < client.top + 16 + 124; ++y) {
            std::set<platform::Pixel> colours;
            for (int x = 20; x < 290; ++x) colours.insert(screen.At(client.left + x, y));
            if (colours.size() > 1) ++rows;
        }
        return rows;
    };
    // The window can be listed before it is painted, so the count is repeated until it fits.
    EXPECT_TRUE(Eventually([&] { return picture_rows() == 122; })) << picture_rows();
}

TEST_P(Dialogs, OnlyADialogOrAMessageInitialisesTheCommonControls) {
    struct Case {
        Lines arguments;
        const char* window;
        bool initialises;
    };
    const Case cases[] = {
        {{"/c"}, "Setup", true},
        {{"/p", "none"}, "Vortanis cannot run", true},
        {{"/p", desktop.handle()}, "Preview", false},
        {{"/s"}, kShow, false},
    };
    for (const Case& c : cases) {
        // The last argument turns on Wine's trace for the common controls, which lands in the
        // collected output. Each program is killed at the end of its round, so the next case
        // starts without it.
        const Process program = desktop.Start(BuiltFile(GetParam()), c.arguments, "+commctrl");
        desktop.Await(c.window);
        EXPECT_EQ(program.Output().find("InitCommonControlsEx") != std::string::npos, c.initialises)
            << c.window;
    }
}

TEST_P(Dialogs, TheKeyboardReachesEverything) {
    WriteFile(desktop.settings_file(), "4");
    Process program = Start({"/c"});
    struct Step {
        Lines keys;
        const char* focus;
        Lines checked;
    };
    // Each step goes on from the state the last one left, so their order matters. Escape and
    // Return are followed by a Tab: had either closed the dialog, the focus would not arrive. Tab
    // enters a pair at its checked button, while arrows and Alt with the marked letter move the
    // check along with the focus.
    const Step steps[] = {
        {{"Escape", "Tab"}, "&Ok", {kMusicOff, kBackgroundOn}},
        {{"Tab"}, "&Version", {kMusicOff, kBackgroundOn}},
        {{"Tab"}, kBackgroundOn, {kMusicOff, kBackgroundOn}},
        {{"Return", "Tab"}, kMusicOff, {kMusicOff, kBackgroundOn}},
        {{"Right"}, kMusicOn, {kMusicOn, kBackgroundOn}},
        {{"shift+Tab", "Down"}, kBackgroundOff, {kMusicOn, kBackgroundOff}},
        {{"alt+b"}, kBackgroundOn, {kMusicOn, kBackgroundOn}},
        {{"alt+u"}, kMusicOff, {kMusicOff, kBackgroundOn}},
        {{"alt+a"}, kBackgroundOff, {kMusicOff, kBackgroundOff}},
        {{"alt+m"}, kMusicOn, {kMusicOn, kBackgroundOff}},
        {{"Tab"}, "&Test", {kMusicOn, kBackgroundOff}},
        {{"Tab"}, "&Ok", {kMusicOn, kBackgroundOff}},
    };
    ASSERT_TRUE(FocusComesTo("&Test"));
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << &step - steps + 1);
        desktop.Press(step.keys);
        ASSERT_TRUE(FocusComesTo(step.focus));
        // Matches makes a plain predicate of the matcher, so it can be asked again and again
        // without recording a failure.
        const auto as_expected = testing::Matches(UnorderedElementsAreArray(step.checked));
        ASSERT_TRUE(Eventually([&] { return as_expected(Having(&WindowInfo::checked)); }));
    }
    // The last step left the focus on Ok, with music on and background off, hence the 1 in the
    // file.
    desktop.Press({"space"});
    EXPECT_EQ(program.ExitCode(), 0);
    EXPECT_EQ(ReadFile(desktop.settings_file()), "1\r\n");
}

TEST_P(Dialogs, TestRunsTheShowWithTheChoiceAndItsEndIsTheProgramsEnd) {
    Process program = Start({"/c"});
    ASSERT_TRUE(FocusComesTo("&Test"));
    // Alt+B leaves the focus in the background pair. One Tab leads to the music pair and the next
    // to Test, which Return presses.
    desktop.Press({"alt+u", "alt+b", "Tab", "Tab", "Return"});
    ASSERT_TRUE(ShowComesUp());
    // The choice is stored before the show starts, while the dialog is still open.
    EXPECT_EQ(ReadFile(desktop.settings_file()), "4\r\n");
    EXPECT_TRUE(Eventually([&] { return (desktop.Await("Setup").style & kDisabled) != 0; }));
    ASSERT_TRUE(Appears("star01"));
    EXPECT_EQ(Start({"/s"}).ExitCode(), 0) << "no second show beside a test show";

    desktop.Press({"a"});
    EXPECT_EQ(program.ExitCode(), 0);
    // With the music off there must be no open or play, though closing is allowed.
    EXPECT_THAT(MciCommands(program), testing::Each("close song"));
}

TEST_P(Dialogs, TheVersionBoxIsModalAndItsCloseBoxReturnsToTheOptions) {
    Process program = Start({"/c"});
    ASSERT_TRUE(FocusComesTo("&Test"));
    desktop.Press({"Tab", "Tab", "Return"});
    ASSERT_TRUE(FocusComesTo("OK"));
    const WindowInfo setup = desktop.Await("Setup");
    const WindowInfo box = desktop.Await("Version-Info");
    ExpectFixedAndCentred(box, {292, 303});
    EXPECT_EQ(box.parent, setup.handle) << "its owner keeps it out of the task bar";
    EXPECT_NE(box.extended_style & kDialogFrame, 0U);
    EXPECT_THAT(Controls(box), testing::IsSupersetOf({"200 264 81 33 OK", "16 16 257 25 VORTANIS",
                                                      "8 48 273 17 SCREEN SAVER Version 1.04"}));

    ClickOn("&Ok");  // In view below the box.
    // Neither the click above, nor this WM_CLOSE to the owner, nor Escape may get past the box.
    desktop.Probe({"close", std::to_string(setup.handle)});
    desktop.Press({"Escape"});
    desktop.Await("Version-Info");
    ClickCloseBox(box);
    ASSERT_TRUE(FocusComesTo("&Version"));

    ClickCloseBox(setup);
    EXPECT_EQ(program.ExitCode(), 0);
    EXPECT_FALSE(exists(desktop.settings_file()));
}

TEST_P(Dialogs, TheVersionBoxsOkEndsTheProgramWithoutSaving) {
    Process program = Start({"/c"});
    ASSERT_TRUE(FocusComesTo("&Test"));
    // The changed music choice gives the program something to save, so the missing file below
    // shows that this way out discards it.
    desktop.Press({"alt+u", "alt+v"});
    ASSERT_TRUE(FocusComesTo("OK"));
    desktop.Press({"Return"});
    EXPECT_EQ(program.ExitCode(), 0);
    EXPECT_FALSE(exists(desktop.settings_file()));
}

}  // namespace

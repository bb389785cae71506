/*
 * Drives the options dialog, opened with the argument /c, on a fake machine, and checks which
 * options a stored code selects, which ways out write the file and what the show started by Test
 * obeys. Each test hands a starting state and a callback to fake::Run; the callback clicks buttons
 * by caption and then reads the machine's settings, exit code or log. What the show does is read
 * partly from the global form frmSaver, after a few ticks.
 */
#include <gmock/gmock.h>

#include "show/saver_form.h"
#include "tests/fake/machine.h"

namespace {

using fake::Lines;
using fake::Machine;
using testing::UnorderedElementsAre;

constexpr const char* kMusicOn = "&Music on";
constexpr const char* kMusicOff = "M&usic off";
constexpr const char* kBackgroundOn = "&Background on";
constexpr const char* kBackgroundOff = "B&ackground off";

Lines Checked(const Machine& m) {
    Lines captions;
    for (const auto& [caption, button] : m.Front().buttons) {
        if (button.checked) captions.push_back(caption);
    }
    return captions;
}

// Which options the running show obeys.
std::pair<bool, bool> MusicAndBackground(Machine& m) {
    // The first tick ends the title phase and starts the music, the second ends the caption, and
    // the third is the first of a flight, which brings up its background. After fewer ticks
    // Star01Pic would be hidden even with backgrounds on.
    for (int tick = 0; tick < 3; ++tick) m.Tick();
    return {!m.Calls("mci play").empty(), frmSaver.Star01Pic.Visible()};
}

TEST(Options, AStoredCodeSelectsItsOptionsAndOkStoresThemAgain) {
    struct Case {
        std::optional<std::string> stored;
        const char* music;
        const char* background;
        const char* written;
    };
    // Code 1 is music alone, 2 both, 3 neither and 4 the background alone. A missing file counts
    // as 1, and 7 selects both, so Ok writes it back as 2.
    const Case cases[] = {
        {"1", kMusicOn, kBackgroundOff, "1\r\n"},
        {"2", kMusicOn, kBackgroundOn, "2\r\n"},
        {"3", kMusicOff, kBackgroundOff, "3\r\n"},
        {" 4 \r\nand a longer text", kMusicOff, kBackgroundOn, "4\r\n"},
        {std::nullopt, kMusicOn, kBackgroundOff, "1\r\n"},
        {"7", kMusicOn, kBackgroundOn, "2\r\n"},
    };
    for (const Case& c : cases) {
        fake::Run({.arguments = "/c", .settings = c.stored}, [&](Machine& m) {
            EXPECT_THAT(Checked(m), UnorderedElementsAre(c.music, c.background));
            m.log.clear();
            m.Click("&Ok");
            EXPECT_EQ(m.log, (Lines{"mci close song", "file write"}));
            EXPECT_EQ(m.settings, c.written);
            EXPECT_EQ(m.exit_code, 0);
        });
    }
}

TEST(Options, OnlyOkAndTestWrite) {
    // The starting "1" has no line end, which a write would add, so even a write of the unchanged
    // code would be noticed.
    const std::pair<Lines, const char*> ways_out[] = {
        {{"&Ok"}, "4\r\n"},
        {{"&Test", "close"}, "4\r\n"},
        {{"close"}, "1"},
        {{"&Version", "OK"}, "1"},
        {{"&Version", "close", "close"}, "1"},
        {{"&Version", "close", "&Version", "close", "&Ok"}, "4\r\n"},
    };
    for (const auto& way : ways_out) {
        SCOPED_TRACE(testing::PrintToString(way.first));
        fake::Run({.arguments = "/c", .settings = "1"}, [&](Machine& m) {
            m.Click(kMusicOff);
            m.Click(kBackgroundOn);
            for (const std::string& step : way.first) {
                step == "close" ? m.Send(platform::Closed{}) : m.Click(step);
            }
            EXPECT_EQ(m.settings, way.second);
            EXPECT_EQ(m.exit_code, 0);
        });
    }
}

TEST(Options, TestRunsTheShowModallyWithTheChoiceEvenBesideAnotherShow) {
    const Machine machine{
        .arguments = "/c", .settings = "1", .other_instance = true, .other_window = SaverCaption};
    fake::Run(machine, [](Machine& m) {
        m.Click(kMusicOff);
        m.Click(kBackgroundOn);
        m.Click("&Test");
        EXPECT_EQ(m.Front().owner, m.windows.front());
        EXPECT_EQ(MusicAndBackground(m), std::pair(false, true));
        m.Send(platform::CharacterTyped{' '});
        EXPECT_EQ(m.exit_code, 0);
    });
}

TEST(Options, AFailedWriteKeepsTheStoredChoiceAndTestRunsWithThat) {
    fake::Run({.arguments = "/c", .settings = "4\r\n", .writing_fails = true}, [](Machine& m) {
        // These clicks ask for code 1, but the show must still follow the stored 4: no music,
        // background on.
        m.Click(kMusicOn);
        m.Click(kBackgroundOff);
        m.Click("&Test");
        EXPECT_EQ(m.settings, "4\r\n");
        EXPECT_EQ(MusicAndBackground(m), std::pair(false, true));
    });
}

}  // namespace

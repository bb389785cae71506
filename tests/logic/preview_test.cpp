/*
 * Checks the small preview inside another program's window, from parsing the host's handle out of
 * the arguments to ending together with the host. The tests compare the fake machine's log of
 * platform calls, so the order of the steps is tested as well as their result. Callbacks on those
 * calls resize the host or make it vanish in the middle of the start-up.
 */
#include <gmock/gmock.h>

#include "app/command_line.h"
#include "tests/fake/machine.h"

namespace {

using fake::Lines;
using fake::Machine;

TEST(Preview, TheHandleIsTheDigitsAtTheEnd) {
    // Spaces at the end are dropped and then the last run of digits is taken. "/p -12" thus gives
    // 12, since the minus is not a digit, and "/p 12 34" gives 34. 2147483647 is the largest
    // handle accepted.
    const std::pair<const char*, int> cases[] = {
        {"/p 1234", 1234}, {"/p1234", 1234}, {"/p:000000000001234  ", 1234}, {"/p -12", 12},
        {"/p 12 34", 34},  {"56", 56},       {"/p 2147483647", 2147483647},  {"/p 0", 0},
    };
    for (const auto& [text, handle] : cases)
        EXPECT_EQ(Modul1::ParseHostWindow(text), handle) << text;
}

TEST(Preview, ABadHandleGivesOneMessageThatSaysWhatIsWrong) {
    // A tab is not dropped like a space, so it hides the digits before it. 2147483648 is one past
    // the limit, and the 30,000 digits must be refused without overflowing on the way.
    const std::pair<std::string, const char*> cases[] = {
        {"/p", "does not end in a number"},
        {"/p 12x", "does not end in a number"},
        {"/p 12\t", "does not end in a number"},
        {"/p 2147483648", "too large"},
        {"/p " + std::string(30'000, '9'), "too large"},
    };
    for (const auto& c : cases) {
        fake::Run({.arguments = c.first}, [&](Machine& m) {
            EXPECT_THAT(m.Calls("ShowError "), testing::ElementsAre(testing::HasSubstr(c.second)));
            EXPECT_EQ(m.Calls("Window "), Lines{});
            EXPECT_EQ(m.exit_code, 1);
        });
    }
}

TEST(Preview, BecomesAChildOfTheHostAndEndsWithIt) {
    fake::Run({.arguments = "/p 65890"}, [](Machine& m) {
        // The host's size is asked for twice: before the window is made, and again after
        // SetParent, which can change what is reported. The style becomes that of a child before
        // the parent is set.
        EXPECT_EQ(m.log,
                  (Lines{"RegisterInstance", "GetClientRect 65890", "Window Preview",
                         "SetCaption Preview", "GetWindowLongA own -16",
                         "SetWindowLongA own -16 " + std::to_string(0x44000000),
                         "SetParent own 65890", "SetWindowLongA own -8 65890",
                         "GetClientRect 65890", "SetWindowPos own 0 0 0 200 100 84", "OffScreen"}));
        EXPECT_FALSE(m.Front().shown) << "showing it the usual way would take the focus";
        EXPECT_TRUE(m.Front().timers.empty());
        m.Send(platform::MousePressed{});
        m.Send(platform::Closed{});
        EXPECT_EQ(m.exit_code, 0);
    });
}

TEST(Preview, FillsAHostWhoseReportedSizeChangesAtSetParent) {
    const auto scale = [](const std::string& call) {
        // The new size appears between the two size queries, so a preview that kept the first
        // answer would stay at 200 by 84 pixels instead of 300 by 150.
        if (call.starts_with("SetParent")) fake::TheMachine().host_size = {300, 150};
    };
    fake::Run({.arguments = "/p 65890", .on_call = scale}, [](Machine& m) {
        EXPECT_EQ(m.Front().bounds, (platform::Rect{0, 0, 300, 150}));
    });
}

TEST(Preview, EndsQuietlyWhereverInTheStartUpTheHostGoesAway) {
    // Each entry is the start of a logged call, and the host disappears during the first call that
    // matches. The "-8" is needed to tell the second SetWindowLongA from the earlier one with -16.
    for (const std::string last_call :
         {"RegisterInstance", "Window", "SetParent", "SetWindowLongA own -8", "SetWindowPos"}) {
        SCOPED_TRACE(last_call);
        const auto vanish = [&](const std::string& call) {
            if (call.starts_with(last_call)) fake::TheMachine().host_exists = false;
        };
        fake::Run({.arguments = "/p 65890", .on_call = vanish}, [&](Machine& m) {
            EXPECT_THAT(m.log, testing::Not(testing::Contains(testing::StartsWith("ShowError"))));
            // Losing the host at any earlier step must stop the start-up before SetWindowPos, the
            // call that would put the window on the screen.
            EXPECT_EQ(m.Calls("SetWindowPos").empty(), last_call != "SetWindowPos")
                << "without a parent it must not appear";
            EXPECT_EQ(m.exit_code, 1);
        });
    }
}

}  // namespace

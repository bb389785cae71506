/*
 * Sends keys, mouse events and a close request to a running show and checks when it ends, what it
 * calls on the way out and how it treats the cursor. The fake machine logs the calls, so clearing
 * the log after the start leaves just those of the ending. One test queues events from inside a
 * music command to see that they wait.
 */
#include <gmock/gmock.h>

#include "tests/fake/machine.h"

namespace {

using fake::Lines;
using fake::Machine;
using platform::Event;

const Event kKey = platform::CharacterTyped{'a'};
const Event kButton = platform::MousePressed{{{300, 200}}};

Event MoveTo(int x, int y) { return platform::MouseMoved{{{x, y}}}; }

TEST(Input, TheLastEventOfEachRowEndsTheShowAndNoEarlierOneDoes) {
    // The first mouse position is just remembered, and a later one that differs ends the show. A
    // position of (0, 0) counts as none yet: in the seventh row (5, 5) is therefore remembered,
    // and the return to (0, 0) is the movement that ends it.
    const std::vector<Event> rows[] = {
        {kKey},
        {kButton},
        {MoveTo(300, 200), kKey},
        {MoveTo(300, 200), kButton},
        {MoveTo(300, 200), MoveTo(301, 200)},
        {MoveTo(300, 200), MoveTo(300, 200), MoveTo(300, 200), MoveTo(300, 199)},
        {MoveTo(0, 0), MoveTo(0, 0), MoveTo(5, 5), MoveTo(0, 0)},
        {MoveTo(-1, -1), MoveTo(2, 2)},
    };
    for (const std::vector<Event>& events : rows) {
        SCOPED_TRACE(testing::Message() << "row " << &events - rows + 1);
        fake::Run({.settings = "3"}, [&](Machine& m) {
            m.log.clear();
            for (const Event& event : events) m.Send(event);
            // An end by input closes the song twice, an end by Closed once.
            EXPECT_EQ(m.log, (Lines{"mci close song", "mci close song", "ShowCursor up"}));
            EXPECT_EQ(m.exit_code, 0);
        });
    }
}

TEST(Input, ClosingTheWindowUnloadsTheShow) {
    fake::Run({}, [](Machine& m) {
        m.log.clear();
        m.Send(platform::Closed{});
        EXPECT_EQ(m.log, (Lines{"mci close song", "ShowCursor up"}));
        EXPECT_EQ(m.exit_code, 0);
    });
}

TEST(Input, WhatArrivesDuringASlowMusicCommandWaitsForTheHandlerToReturn) {
    fake::Run({.settings = "1"}, [](Machine& m) {
        const Event stale_tick = platform::TimerTicked{m.Front().timers.begin()->first};
        m.on_call = [&](const std::string& /*call*/) {
            // The size check fills the queue at the first command alone. Were the key handled at
            // once, a "close song" would come before "play song".
            if (m.Calls("mci ").size() == 1) m.Front().events = {stale_tick, kKey};
        };
        m.Tick();
        EXPECT_EQ(m.Calls("mci "), (Lines{"open VN1.mid type sequencer alias song", "play song",
                                          "close song", "close song"}));
        EXPECT_EQ(m.exit_code, 0);
    });
}

TEST(Input, TheCursorIsHiddenDuringTheShowWhateverItsCount) {
    struct Counts {
        int before, during, after;
    };
    // The count is lowered until it is negative, 2 to -1 or -3 to -4, and afterwards raised to 0,
    // not to its old value.
    for (const Counts counts : {Counts{0, -1, 0}, {2, -1, 0}, {-3, -4, 0}}) {
        fake::Run({.cursor_count = counts.before}, [&](Machine& m) {
            EXPECT_EQ(m.cursor_count, counts.during);
            m.Send(kKey);
            EXPECT_EQ(m.cursor_count, counts.after);
        });
    }
}

}  // namespace

/*
 * Checks how ReadSettings turns the text of the settings file into a code, and what it gives when
 * the text is unusable. The function remembers its last good code between calls, so the order of
 * reads within one run matters, and each run has to begin with nothing remembered.
 */
#include "services/settings.h"

#include <gmock/gmock.h>

#include "tests/fake/machine.h"

namespace {

using fake::Machine;
using Modul1::ReadSettings;
using namespace std::string_literals;

// The preview leaves the settings alone, so the test's read is the first of the process.
const Machine kUnread{.arguments = "/p 65890"};

TEST(Settings, TheFirstNumberIsReadAndZeroMeansOne) {
    // A number ends at white space and what follows is ignored, even five million bytes of it.
    // Codes are kept as they are between -32768 and 32767, except that 0 becomes 1.
    const std::pair<std::string, int> cases[] = {
        {"3\r\n", 3},
        {" 2 \r\n", 2},
        {"4", 4},
        {"\r\n\t3\n", 3},
        {"2 4", 2},
        {"007", 7},
        {"-1", -1},
        {"0", 1},
        {"32767", 32767},
        {"-32768", -32768},
        {"3\n" + std::string(5'000'000, '\xff'), 3},
    };
    fake::Run(kUnread, [&](Machine& m) {
        for (const auto& [text, code] : cases) {
            m.settings = text;
            EXPECT_EQ(ReadSettings(), code) << text.substr(0, 20);
        }
    });
}

TEST(Settings, AFailedReadGivesThePreviousCodeOrOne) {
    const std::optional<std::string> unusable[] = {
        std::nullopt,
        "",
        " \r\n",
        "x3",
        "3x",
        "2.5",
        "-",
        "32768",
        "-32769",
        "\0\3"s,
        std::string(5'000'000, '3'),
        std::string(5'000'000, ' '),
        std::string(4095, ' ') + "23",  // The read limit must not turn this into 2.
    };
    for (const auto& contents : unusable) {
        SCOPED_TRACE(contents.value_or("no file").substr(0, 20));
        fake::Run(kUnread, [&](Machine& m) {
            m.settings = contents;
            // Nothing has been read yet, so the fallback is 1. The good read of 4 then replaces
            // it, and the same bad contents must give 4.
            EXPECT_EQ(ReadSettings(), 1);
            m.settings = "4";
            ReadSettings();
            m.settings = contents;
            EXPECT_EQ(ReadSettings(), 4);
        });
    }
}

}  // namespace

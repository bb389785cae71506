/*
 * Checks the start of the program: cutting the arguments out of the command line, choosing show,
 * setup or preview from them, giving way to a show that already runs and reporting platform
 * failures. The first test calls the parser directly; the others run the program on a fake machine
 * and read its log and exit code.
 */
#include <gmock/gmock.h>

#include "app/command_line.h"
#include "tests/fake/machine.h"

namespace {

using fake::Lines;
using fake::Machine;

constexpr const char* kShow = "Vortanis Screen Saver";

TEST(Start, ArgumentsAreFoundHoweverTheProgramIsNamed) {
    // A quoted program name ends at its closing quote, with or without a space after it. An
    // unquoted one may contain spaces, so it is matched against the known path, whatever its case,
    // slashes or extension; otherwise it ends at the first space. The result is in lower case
    // without outer spaces, but a tab is kept. An unclosed quote leaves no arguments.
    const std::pair<const char*, const char*> cases[] = {
        {R"("C:\My Savers\Vortanis Screen Saver.scr" /S)", "/s"},
        {R"("C:\My Savers\Vortanis Screen Saver.scr"/c:12)", "/c:12"},
        {R"(C:\My Savers\Vortanis Screen Saver.scr   /p 12  )", "/p 12"},
        {R"(C:\MY SAVERS\VORTANIS SCREEN SAVER.SCR)", ""},
        {R"(C:\Vortanis Screen Saver 1.04\Vortanis Screen Saver.scr /c)", "/c"},
        {R"(C:/My Savers/Vortanis Screen Saver.scr x /c)", "x /c"},
        {R"(C:\MYSAVE~1\VORTAN~1.SCR /c)", "/c"},
        {R"(Vortanis Screen Saver /c)", "/c"},
        {R"(other /c Vortanis Screen Saver.scr)", "/c vortanis screen saver.scr"},
        {"Vortanis Screen Saver.scr\t/c", "\t/c"},
        {R"("unclosed /c)", ""},
        {"", ""},
    };
    for (const auto& [line, arguments] : cases) {
        EXPECT_EQ(Modul1::ProcessedArguments(line, R"(C:\My Savers\Vortanis Screen Saver.scr)"),
                  arguments)
            << line;
    }
}

TEST(Start, TheFirstTwoCharactersPickTheWindow) {
    // Leading spaces are skipped but a tab is not, so "\t/c" starts the show, as does everything
    // that does not begin with /c or /p in either case.
    const std::pair<const char*, const char*> cases[] = {
        {"/s", kShow},   {"", kShow},           {"   ", kShow},          {"/Sc", kShow},
        {"/", kShow},    {"/a 65890", kShow},   {"-c", kShow},           {"\t/c", kShow},
        {"/c", "Setup"}, {"  /C:123", "Setup"}, {"/p 65890", "Preview"}, {"/P65890 ", "Preview"},
    };
    for (const auto& [arguments, caption] : cases) {
        SCOPED_TRACE(arguments);
        fake::Run({.arguments = arguments}, [caption = caption](Machine& m) {
            EXPECT_EQ(m.Calls("Window "), Lines{caption});
            EXPECT_EQ(m.Calls("RegisterInstance").size(), 1U);
            EXPECT_FALSE(m.exit_code);
        });
    }
}

TEST(Start, AShowEndsWithoutATraceBesideAnotherInstancesShow) {
    fake::Run({.other_instance = true, .other_window = kShow}, [](Machine& m) {
        EXPECT_EQ(m.exit_code, 0);
        // Nothing else may be called, so the instance has to give way before it reads the settings
        // or makes a window.
        EXPECT_EQ(m.log, Lines{"RegisterInstance"});
    });
}

TEST(Start, NeitherAnInstanceNorTheCaptionAloneStopsAShow) {
    // The other instance may just be showing its setup, and a window with that caption need not
    // belong to another instance. Both signs are needed together.
    for (const Machine& machine : {Machine{.other_instance = true, .other_window = "Setup"},
                                   Machine{.other_instance = false, .other_window = kShow}}) {
        fake::Run(machine, [](Machine& m) {
            EXPECT_EQ(m.Front().caption, kShow);
            EXPECT_TRUE(m.Front().shown);
            EXPECT_EQ(m.Calls("file "), Lines{"read"}) << "it must load once";
        });
    }
}

TEST(Start, APlatformFailureGivesAMessageAndAnErrorCode) {
    // The name serves twice: it picks the call that fails and must appear in the message, as in
    // "Vortanis cannot run: Window failed".
    for (const std::string call : {"Window", "OffScreen"}) {
        fake::Run({.failing_call = call}, [&](Machine& m) {
            EXPECT_EQ(m.Calls("ShowError "), Lines{"Vortanis cannot run: " + call + " failed"});
            EXPECT_EQ(m.exit_code, 1);
        });
    }
}

}  // namespace

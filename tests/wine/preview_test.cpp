/*
 * Checks the preview inside another program's window: its place, its style, the focus it must
 * leave alone, its picture, and how it ends. The probe plays the host, and its "Area" window is
 * the parent whose handle goes on the command line. The picture test uses the desktop as parent
 * instead.
 */
#include "tests/wine/fixture.h"

namespace {

class Preview : public UnderWine {
  protected:
    // The host is the 64-bit probe for both builds, so the 32-bit program also has to cope with a
    // foreign 64-bit parent.
    Process StartHost() { return desktop.Start(BuiltFile("win64", "probe.exe"), {"host"}); }
    std::string AreaHandle() { return std::to_string(desktop.Await("Area").handle); }
};
FOR_BOTH_BUILDS(Preview);

TEST_P(Preview, FillsTheHostsAreaWithoutTheFocusAndEndsWithTheArea) {
    const Process host = StartHost();
    ASSERT_TRUE(FocusComesTo("Field"));
    Process program = Start({"/p", AreaHandle()});
    const WindowInfo preview = desktop.Await("Preview");
    const WindowInfo area = desktop.Await("Area");
    EXPECT_EQ(preview.parent, area.handle);
    EXPECT_EQ(preview.area, area.area);
    EXPECT_EQ(preview.style & (kChild | kPopup | kFrameBits), kChild);
    EXPECT_EQ(Having(&WindowInfo::focused), Lines{"Field"});

    // Taken before the window closes, as its handle could not be looked up afterwards.
    const std::string handle = AreaHandle();
    desktop.Probe({"close", handle});
    EXPECT_EQ(program.ExitCode(), 0);
    EXPECT_EQ(Start({"/p", handle}).ExitCode(), 1) << "that handle names no window now";
}

TEST_P(Preview, EndsWhenTheHostIsKilled) {
    Process host = StartHost();
    Process program = Start({"/p", AreaHandle()});
    desktop.Await("Preview");
    host.Kill();
    EXPECT_TRUE(program.ExitCode().has_value());
}

// Wine does not show what a child paints in another program's window, so the desktop is the host.
TEST_P(Preview, ShowsItsPictureInTheCornerAndBlackElsewhere) {
    const std::string jpeg = SOURCE_DIR "/assets/pictures/preview.jpg";
    Image expected({1024, 768});
    // The first 14 bytes are the file header, which DecodeDib does not expect.
    expected.Draw(DecodeDib(OutputOf({"djpeg", "-bmp", jpeg}).substr(14)), {0, 0});
    // Two decoders may round differently.
    const auto alike = [](platform::Pixel a, platform::Pixel b) {
        // Each colour byte may differ by up to 4: 0x80 and 0x84 are alike, 0x80 and 0x85 are not.
        return std::ranges::all_of(std::array{0, 8, 16}, [=](int shift) {
            return std::abs(static_cast<int>(a >> shift & 0xFF) -
                            static_cast<int>(b >> shift & 0xFF)) <= 4;
        });
    };
    const Process program = Start({"/p", desktop.handle()});
    EXPECT_TRUE(Eventually(
        [&] { return std::ranges::equal(desktop.Screenshot().pixels, expected.pixels, alike); }));
}

TEST_P(Preview, ABadHandleGivesAMessageThatNoShowTakesForAShow) {
    Process program = Start({"/p", "none"});
    const WindowInfo message = desktop.Await("Vortanis cannot run");
    const Process show = Start({"/s"});
    EXPECT_TRUE(ShowComesUp());
    desktop.Probe({"close", std::to_string(message.handle)});
    EXPECT_EQ(program.ExitCode(), 1);
}

}  // namespace

// The file that ships, read without running it.
#include <gmock/gmock.h>

#include "tests/support/desktop.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using namespace std::string_literals;

const std::string kProduct = BuiltFile("win32");

// Types are given by their Windows numbers: 2 is a bitmap, 10 raw data, 14 an icon group and 24 a
// manifest.
std::string Resource(const std::string& type, const std::string& name) {
    return OutputOf({"wrestool", "-x", "--raw", "--type=" + type, "--name=" + name, kProduct});
}

TEST(Product, CarriesEveryBitmapAtItsSizeAndDepthWithBlackEdges) {
    struct Margins {
        // One black pixel on each side unless a row says otherwise. Naming one side keeps 1 for
        // the others, while the zeros of SETUP ask for no black edge at all.
        int left = 1, top = 1, right = 1, bottom = 1;
    };
    struct Row {
        const char* name;
        platform::Size size;
        int depth;
        Margins black = {};  // Wide on the side that is in view while a ship rests.
    };
    const Row rows[] = {
        {"QUELLON", {135, 104}, 24, {.left = 12}},
        {"DRASK1", {187, 146}, 8},
        {"CRUISER", {160, 120}, 8, {.right = 12}},
        {"FRIGATE", {167, 128}, 24, {.right = 17}},
        {"MORVANE", {160, 120}, 8},
        {"GONDREL", {160, 120}, 8, {.right = 12}},
        {"TESSIL", {160, 120}, 8, {.left = 12}},
        {"KALVEX", {160, 120}, 8},
        {"DESTROYER", {160, 120}, 8, {.bottom = 12}},
        {"STAR01", {139, 361}, 24},
        {"STAR02", {434, 135}, 24},
        {"STAR03", {290, 171}, 24},
        {"STAR04", {211, 375}, 24},
        {"STAR05", {324, 140}, 24},
        {"STAR06", {177, 161}, 24},
        {"STAR07", {98, 104}, 24},
        {"STAR08", {75, 109}, 24},
        {"STAR09", {731, 151}, 24},
        {"STAR10", {375, 211}, 24},
        {"VORTANIS", {282, 120}, 8},
        {"ALONG", {282, 120}, 8},
        {"SETUP", {282, 120}, 24, {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string dib = Resource("2", row.name);
        // A bitmap resource has no file header, so it starts with the info header, whose colour
        // depth lies at byte 14.
        ASSERT_EQ(LittleEndian(dib, 14, 2), row.depth);
        const Image image = DecodeDib(dib);
        ASSERT_EQ(image.size, row.size);

        const platform::Rect inside{row.black.left, row.black.top, row.size.width - row.black.right,
                                    row.size.height - row.black.bottom};
        // Starts as the area that may be lit and grows to take in any other pixel that is not
        // black, so it stays equal only if the edges are black. For QUELLON it is 12, 1, 134, 103;
        // a lit pixel at x = 5 would pull the left side to 5. Black pixels inside it are not
        // noticed.
        platform::Rect lit = inside;
        for (int y = 0; y < row.size.height; ++y) {
            for (int x = 0; x < row.size.width; ++x) {
                if (image.At(x, y) != platform::kBlack) lit = Bounding(lit, {x, y, x + 1, y + 1});
            }
        }
        EXPECT_EQ(lit, inside);
    }
}

// The s suffix on the pattern keeps its zero bytes; a plain literal would end at the first. In
// hexadecimal, 112 is 70 and 152 is 98.
TEST(Product, CarriesThePreviewAsABaselineJpeg) {
    // The frame header: baseline, 8 bits, 112 rows, 152 columns, three components.
    EXPECT_THAT(Resource("10", "PREVIEW"), HasSubstr("\xff\xc0\0\x11\x08\0\x70\0\x98\x03"s));
}

TEST(Product, CarriesItsIconsWithTheShowsFirst) {
    const std::pair<const char*, Lines> icons[] = {
        {"APP_ICON", {"48x48x8"}},
        {"SETUP_ICON", {"32x32x4", "16x16x4"}},
        {"VERSION_ICON", {"32x32x4", "16x16x4"}},
    };
    for (const auto& [name, expected] : icons) {
        const std::string group = Resource("14", name);
        Lines images;
        // An icon group has a header of 6 bytes and then 14 for each image, so two images make 34.
        // An entry holds the width at 0, the height at 1 and the depth at 6.
        for (int entry = 6; entry < std::ssize(group); entry += 14) {
            images.push_back(std::to_string(LittleEndian(group, entry, 1)) + "x" +
                             std::to_string(LittleEndian(group, entry + 1, 1)) + "x" +
                             std::to_string(LittleEndian(group, entry + 6, 2)));
        }
        EXPECT_THAT(images, testing::UnorderedElementsAreArray(expected)) << name;
    }
    // Explorer shows the first icon group as the icon of the file, so the order matters here.
    EXPECT_THAT(SplitLines(OutputOf({"wrestool", "--type=14", kProduct})).at(0),
                HasSubstr("APP_ICON"));
}

TEST(Product, HasAManifestThatLetsOrdinaryUsersSaveTheirOptions) {
    const std::string manifest = Resource("24", "1");
    EXPECT_THAT(manifest, HasSubstr("Microsoft.Windows.Common-Controls"));
    // Windows redirects a 32-bit program's refused writes to a folder of the user's own only if
    // its manifest names no execution level. Adding one would switch that off.
    EXPECT_THAT(manifest, Not(HasSubstr("requestedExecutionLevel")));
}

TEST(Product, IsASmallHardened32BitProgramThatNeedsOnlyWindows) {
    const std::string headers = OutputOf({"i686-w64-mingw32-objdump", "-p", kProduct});
    for (const char* property :
         {"pei-i386", "(Windows GUI)", "symbols stripped", "DYNAMIC_BASE", "NX_COMPAT"}) {
        EXPECT_THAT(headers, HasSubstr(property));
    }
    // DYNAMIC_BASE has an effect only if the relocations are there to move the program by.
    EXPECT_THAT(headers, Not(HasSubstr("relocations stripped")));

    const std::string marker = "\tDLL Name: ";
    Lines imports;
    for (const std::string& line : SplitLines(headers)) {
        if (line.starts_with(marker)) imports.push_back(line.substr(marker.size()));
    }
    // The list is exact, so a compiler runtime that is linked as a DLL fails the test, as does a
    // new system library.
    EXPECT_THAT(imports, testing::UnorderedElementsAre("KERNEL32.dll", "msvcrt.dll", "USER32.dll",
                                                       "GDI32.dll", "WINMM.DLL"));
    EXPECT_LE(std::filesystem::file_size(kProduct), 2'600'000U);
}

TEST(Product, ACleanBuildElsewhereGivesTheSameBytes) {
    const std::string folder = SOURCE_DIR "/build/again";
    // Leftovers of an interrupted run would make this an incremental build, not a clean one.
    std::filesystem::remove_all(folder);
    OutputOf({"cmake", "-S", SOURCE_DIR, "-B", folder, "--preset", "win32"});
    OutputOf({"cmake", "--build", folder});
    // Compared inside EXPECT_TRUE so that a failure does not print two whole programs.
    EXPECT_TRUE(ReadFile(BuiltFile("again")) == ReadFile(kProduct));
    std::filesystem::remove_all(folder);
}

}  // namespace

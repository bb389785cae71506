// The dialogs where Windows enlarges its stock fonts and leaves the program's pixels alone.
#include <map>

#include "tests/wine/fixture.h"

namespace {

// The dark pixels of `area` in white on black, trimmed to the smallest box that holds them.
Image Ink(const Image& screen, platform::Rect area) {
    Image ink(screen.size);
    platform::Rect box;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if ((screen.At(x, y) & 0x808080) != 0) continue;
            ink.At(x, y) = 0xFFFFFF;
            const platform::Rect pixel{x, y, x + 1, y + 1};
            box = box.Empty() ? pixel : Bounding(box, pixel);
        }
    }
    Image trimmed({box.Width(), box.Height()});
    trimmed.Draw(ink, {-box.left, -box.top});
    return trimmed;
}

using Texts = std::map<std::string, Image>;

// Leaves out an option button's circle, which grows with the fonts, and a command button's edge and
// focus mark.
platform::Rect TextArea(const WindowInfo& control, int dpi) {
    const auto [left, top, right, bottom] = control.area;
    if ((control.style & kButtonKindBits) == kOptionButton) {
        return {left + 14 * dpi / 96, top, right, bottom};
    }
    if ((control.style & kTabStop) != 0) return {left + 6, top + 6, right - 6, bottom - 6};
    return control.area;
}

// What the screen shows of each caption and label of `dialog`.
Texts TextsOf(const Desktop& desktop, const WindowInfo& dialog, int dpi) {
    Texts texts;
    const std::vector<WindowInfo> windows = desktop.Windows();
    const Image screen = desktop.Screenshot();
    for (const WindowInfo& control : windows) {
        if (control.parent != dialog.handle || control.text.empty()) continue;
        texts[control.text] = Ink(screen, TextArea(control, dpi));
    }
    return texts;
}

// Waits until the dialog is painted, then reads it.
Texts Read(const Desktop& desktop, const std::string& caption, int dpi) {
    const WindowInfo dialog = desktop.Await(caption);
    Texts texts;
    EXPECT_TRUE(Eventually([&] {
        const Texts before = std::exchange(texts, TextsOf(desktop, dialog, dpi));
        // Before it is painted, a control has no ink or nothing else.
        return texts == before && std::ranges::all_of(texts, [](const auto& text) {
                   return std::ranges::count(text.second.pixels, platform::kBlack) > 0;
               });
    }));
    return texts;
}

class Fonts : public testing::TestWithParam<std::string> {
  protected:
    static Texts ReadBothDialogs(int dpi) {
        const Desktop desktop({1024, 768}, dpi);
        const Process program = desktop.Start(BuiltFile(GetParam()), {"/c"});
        Texts texts = Read(desktop, "Setup", dpi);
        desktop.Press({"alt+v"});
        texts.merge(Read(desktop, "Version-Info", dpi));
        return texts;
    }
};
FOR_BOTH_BUILDS(Fonts);

TEST_P(Fonts, EveryCaptionAndLabelStaysWholeWhenTheSystemsFontsGrow) {
    const Texts usual = ReadBothDialogs(96);
    EXPECT_GT(usual.at("B&ackground off").size.width, usual.at("&Background on").size.width);
    for (const int dpi : {108, 120, 144}) {
        const Texts enlarged = ReadBothDialogs(dpi);
        for (const auto& [text, ink] : usual) {
            EXPECT_TRUE(enlarged.at(text) == ink) << '"' << text << "\" at " << dpi;
        }
    }
}

}  // namespace

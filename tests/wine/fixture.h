#pragma once

#include <gmock/gmock.h>

#include "tests/support/desktop.h"

inline constexpr const char* kShow = "Vortanis Screen Saver";

// Window style bits.
inline constexpr std::uint32_t kPopup = 0x80000000;
inline constexpr std::uint32_t kChild = 0x40000000;
inline constexpr std::uint32_t kDisabled = 0x08000000;
inline constexpr std::uint32_t kFrameBits = 0x00CF0000;  // Title bar, menu, sizing and its boxes.
inline constexpr std::uint32_t kTitleBarWithCloseBox = 0x00C80000;
inline constexpr std::uint32_t kTabStop = 0x00010000;
inline constexpr std::uint32_t kButtonKindBits = 0x0F;
inline constexpr std::uint32_t kDefaultButton = 0x01;
inline constexpr std::uint32_t kOptionButton = 0x09;
// Extended ones.
inline constexpr std::uint32_t kDialogFrame = 0x01;
inline constexpr std::uint32_t kTopmost = 0x08;
inline constexpr std::uint32_t kToolWindow = 0x80;

// Each test has a desktop of its own, and runs once with each build.
class UnderWine : public testing::TestWithParam<std::string> {
  protected:
    Process Start(const Lines& arguments) {
        return desktop.Start(BuiltFile(GetParam()), arguments);
    }

    bool Appears(const std::string& picture) {
        return Eventually([&] { return desktop.Screenshot().Find(Asset(picture)).has_value(); });
    }

    // The texts of the windows and controls for which `property` holds.
    Lines Having(bool WindowInfo::*property) {
        Lines texts;
        for (const WindowInfo& window : desktop.Windows()) {
            if (window.*property) texts.push_back(window.text);
        }
        return texts;
    }

    bool FocusComesTo(const std::string& text) {
        return Eventually([&] { return Having(&WindowInfo::focused) == Lines{text}; });
    }

    // Once the show has painted itself and has the keyboard.
    bool ShowComesUp() { return Appears("vortanis") && FocusComesTo(kShow); }

    void ClickOn(const std::string& text) {
        const platform::Rect area = desktop.Await(text).area;
        desktop.Click({(area.left + area.right) / 2, (area.top + area.bottom) / 2});
    }

    Desktop desktop;
};

#define FOR_BOTH_BUILDS(Suite)                                               \
    INSTANTIATE_TEST_SUITE_P(Wine, Suite, testing::Values("win32", "win64"), \
                             [](const auto& test) { return test.param; })

// The two options, stored as one number in a one-line file. Failures are silent.
#pragma once

#include <cstdint>

namespace Modul1 {

// The file may hold any other number too; its readers decide what that means.
using SettingsCode = std::int16_t;
inline constexpr SettingsCode kMusicOnly = 1;
inline constexpr SettingsCode kMusicAndBackground = 2;
inline constexpr SettingsCode kNeither = 3;
inline constexpr SettingsCode kBackgroundOnly = 4;

// Never 0. If the file yields no number: what the last call gave, or at first kMusicOnly.
SettingsCode ReadSettings();

// A write that fails leaves the stored choice as it was.
void WriteSettings(SettingsCode code);

}  // namespace Modul1

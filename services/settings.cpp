#include "services/settings.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "platform/file.h"

namespace Modul1 {
namespace {

using platform::File;

constexpr const char* SettingsFile = "c:\\Vortanis.ini";

// The number must end within this many bytes, however long the file is.
constexpr std::size_t kReadLimit = 4096;

SettingsCode StoredSettings = 0;

// The first word of the file, if all of it is a whole number that fits.
std::optional<SettingsCode> FirstNumber(std::string_view text) {
    constexpr std::string_view kSeparators = " \t\r\n";
    const std::size_t start = text.find_first_not_of(kSeparators);
    const std::size_t end = std::min(text.find_first_of(kSeparators, start), text.size());
    if (start == std::string_view::npos || end == kReadLimit) return std::nullopt;

    SettingsCode number = 0;
    const auto [rest, error] = std::from_chars(text.data() + start, text.data() + end, number);
    if (error != std::errc{} || rest != text.data() + end) return std::nullopt;
    return number;
}

}  // namespace

SettingsCode ReadSettings() {
    File FileNo(SettingsFile, File::Mode::kRead);
    std::array<char, kReadLimit> buffer{};
    StoredSettings = FirstNumber(FileNo.Read(buffer)).value_or(StoredSettings);
    if (StoredSettings == 0) StoredSettings = kMusicOnly;
    return StoredSettings;
}

void WriteSettings(SettingsCode code) {
    // The file is never empty in between, neither for a reader nor after a failure.
    File FileNo(SettingsFile, File::Mode::kOverwrite);
    if (FileNo.Write(std::to_string(code) + "\r\n")) FileNo.Truncate();
}

}  // namespace Modul1

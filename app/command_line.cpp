#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace Modul1 {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;
constexpr std::string_view kBlanks = " \t";

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// Spaces only: a tab stays.
std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// How much of `line` is the program's name. Windows passes a screen saver's name unquoted, blanks
// and all, so the usual rule, that the first blank ends it, comes last.
std::size_t NameLength(std::string_view line, std::string_view program_path) {
    if (line.starts_with('"')) return std::min(line.find('"', 1), line.size() - 1) + 1;

    const std::string_view file = program_path.substr(program_path.find_last_of("\\/") + 1);
    const std::string_view before_switch = line.substr(0, line.find(" /"));
    for (const std::string_view name : {file, file.substr(0, file.rfind('.'))}) {
        const std::size_t start = before_switch.rfind(name);
        if (name.empty() || start == kNowhere) continue;
        const std::size_t end = start + name.size();
        if (end == line.size() || kBlanks.find(line[end]) != kNowhere) return end;
    }
    return std::min(line.find_first_of(kBlanks), line.size());
}

}  // namespace

std::string ProcessedArguments(std::string_view command_line, std::string_view program_path) {
    const std::string lower = LowerCase(command_line);
    const std::string_view line = Trim(lower);
    return std::string(Trim(line.substr(NameLength(line, LowerCase(program_path)))));
}

platform::WindowHandle ParseHostWindow(std::string_view text) {
    text = Trim(text);
    const std::string_view digits = text.substr(text.find_last_not_of("0123456789") + 1);
    if (digits.empty()) {
        throw std::invalid_argument(
            "The command line does not end in a number.\n\n"
            "/p expects the handle of a window, in decimal digits, as in: /p 65890");
    }
    platform::WindowHandle handle = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), handle).ec != std::errc{}) {
        throw std::out_of_range(
            "The number at the end of the command line is too large.\n\n"
            "/p expects the handle of a window, at most 2147483647.");
    }
    return handle;
}

}  // namespace Modul1

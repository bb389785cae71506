/*
 * Runs programs under Wine on a virtual screen and lets tests see and operate them. The
 * constructor starts the desktop server, copies the settings it prints into this process's
 * environment and then starts a probe that keeps Wine's desktop open; programs started later
 * depend on that environment. Input goes through xdotool, window data comes from the probe's text
 * output, screenshots from the framebuffer file and music commands from Wine's trace.
 */
#include "tests/support/desktop.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using std::to_string;

namespace {

Lines Joined(Lines first, const Lines& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

std::string BuiltFile(const std::string& build, const std::string& name) {
    return SOURCE_DIR "/build/" + build + "/" + name;
}

Desktop::Desktop(platform::Size size, int dpi)
    : size_(size),
      server_({SOURCE_DIR "/scripts/lib/serve-desktop",
               to_string(size.width) + "x" + to_string(size.height), to_string(dpi)}) {
    // The server ends its list of settings with an empty line. Without waiting for that, a
    // half-printed list could be taken for the whole.
    const auto ready = [this] { return server_.Output().ends_with("\n\n"); };
    Eventually([&] { return ready() || !server_.Running(); });
    // The wait also stops when the server exits or time runs out, so the result has to be tested
    // again.
    if (!ready()) throw std::runtime_error("no desktop: " + server_.Output());
    for (const std::string& line : SplitLines(server_.Output())) {
        // The line is split at its first equals sign, so a value may contain more of them.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        setenv(line.substr(0, equals).c_str(), line.substr(equals + 1).c_str(), 1);
    }
    framebuffer_ = std::getenv("FRAMEBUFFER");
    // This must follow the loop, which sets the variables, and come before the settings file's
    // path is made absolute, which happens relative to this folder.
    fs::current_path(fs::path(std::getenv("WINEPREFIX")) / "drive_c");
    settings_file_ = fs::absolute("Vortanis.ini");

    // Wine closes its desktop soon after the last program, which would race with the next one.
    keeper_.emplace(
        Lines{SOURCE_DIR "/scripts/lib/wine-exec", BuiltFile("win64", "probe.exe"), "hold"});
    // The probe's first line is also what handle() returns, so it must be complete before the
    // constructor ends.
    if (!Eventually([this] { return keeper_->Output().ends_with('\n'); })) {
        throw std::runtime_error("the probe does not run");
    }
}

Desktop::~Desktop() {
    fs::current_path(SOURCE_DIR);
    // The input is closed before the exit code is asked for. The members are destroyed after this
    // body, so the keeper's Process object still exists while the server ends.
    server_.CloseInput();
    server_.ExitCode();
}

Process Desktop::Start(const std::string& program, const Lines& arguments,
                       const std::string& channels) const {
    // "-all" silences every trace channel and the ones asked for follow it, as in "-all,+mci".
    // MciCommands depends on that trace.
    return Process(
        Joined({"env", "WINEDEBUG=-all," + channels, SOURCE_DIR "/scripts/lib/wine-exec", program},
               arguments));
}

std::string Desktop::Probe(const Lines& arguments) const {
    return OutputOf(
        Joined({SOURCE_DIR "/scripts/lib/wine-exec", BuiltFile("win64", "probe.exe")}, arguments));
}

void Desktop::Press(const Lines& keys) const { OutputOf(Joined({"xdotool", "key"}, keys)); }

void Desktop::MoveMouse(platform::Point to) const {
    OutputOf({"xdotool", "mousemove", to_string(to.x), to_string(to.y)});
}

void Desktop::Click(platform::Point at, int button) const {
    MoveMouse(at);
    OutputOf({"xdotool", "click", to_string(button)});
}

Image Desktop::Screenshot(std::optional<int> height) const {
    // The file is a header and then the pixels, in the form of ours but for the unused top byte.
    Image image({size_.width, height.value_or(size_.height)});
    const std::streamoff row = std::streamoff{size_.width} * 4;
    std::ifstream file(framebuffer_, std::ios::binary);
    // Seeking from the end skips the header without knowing its length. At 1024 by 768 a row is
    // 4096 bytes and the pixels are the last 3,145,728. A smaller height then reads just the top
    // rows; one above the screen's runs out of data and throws.
    file.seekg(-row * size_.height, std::ios::end);
    if (!file.read(reinterpret_cast<char*>(image.pixels.data()), row * image.size.height)) {
        throw std::runtime_error("cannot read the screen");
    }
    for (platform::Pixel& pixel : image.pixels) pixel &= 0xFFFFFF;
    return image;
}

std::vector<WindowInfo> Desktop::Windows() const {
    std::vector<WindowInfo> windows;
    for (const std::string& line : SplitLines(Probe({"windows"}))) {
        WindowInfo& w = windows.emplace_back();
        std::istringstream fields(line);
        // The order must match the fields of the probe's "windows" lines.
        fields >> w.handle >> w.parent >> w.style >> w.extended_style >> w.area.left >>
            w.area.top >> w.area.right >> w.area.bottom >> w.checked >> w.focused;
        // The text comes last because it may contain spaces; it takes the rest of the line and
        // stays empty if there is none.
        std::getline(fields >> std::ws, w.text);
    }
    return windows;
}

WindowInfo Desktop::Await(const std::string& text) const {
    WindowInfo found;
    Eventually([&] {
        for (const WindowInfo& window : Windows()) {
            // The search goes on after a match, so of several windows with the same text the last
            // one listed is returned. A handle of 0 means that none was found.
            if (window.text == text) found = window;
        }
        return found.handle != 0;
    });
    if (found.handle == 0) throw std::runtime_error("there is no window \"" + text + "\"");
    return found;
}

void WriteFile(const fs::path& path, const std::string& contents) {
    // Binary mode keeps line ends as given, and the temporary stream closes at the end of the
    // statement, so a program started next can read the contents.
    std::ofstream(path, std::ios::binary) << contents;
}

Lines MciCommands(const Process& program) {
    const std::string marker = "mciSendStringW (L\"";
    Lines commands;
    for (const std::string& line : SplitLines(program.Output())) {
        const std::size_t found = line.find(marker);
        if (found == std::string::npos) continue;
        const std::size_t start = found + marker.size();
        // The command runs up to the next quote: a line with mciSendStringW (L"play song" gives
        // "play song". If the closing quote is absent, the rest of the line is taken.
        commands.push_back(line.substr(start, line.find('"', start) - start));
    }
    // Wine sends this to itself when it is asked to play a song that did not open.
    std::erase(commands, "open song wait");
    return commands;
}

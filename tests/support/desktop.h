#pragma once

#include "tests/support/image.h"
#include "tests/support/process.h"

// A visible window or control, as the probe reports it.
struct WindowInfo {
    int handle = 0;
    int parent = 0;  // Of a pop-up window, its owner.
    std::uint32_t style = 0;
    std::uint32_t extended_style = 0;
    platform::Rect area;  // On the screen.
    bool checked = false;
    bool focused = false;
    std::string text;
};

// `build` is "win32" or "win64".
std::string BuiltFile(const std::string& build,
                      const std::string& name = "Vortanis Screen Saver.scr");

// A Wine desktop on a virtual screen, with a drive C of its own. It sets this process's environment
// and working folder, so there can be only one at a time.
class Desktop {
  public:
    explicit Desktop(platform::Size size = {1024, 768}, int dpi = 96);
    ~Desktop();

    // Its output is Wine's trace of `channels`.
    Process Start(const std::string& program, const Lines& arguments,
                  const std::string& channels = "+mci") const;
    // Runs a command of the probe to its end.
    std::string Probe(const Lines& arguments) const;

    // Real input, through the X server.
    void Press(const Lines& keys) const;
    void MoveMouse(platform::Point to) const;
    void Click(platform::Point at, int button = 1) const;

    // `height` limits it to the top of the screen.
    Image Screenshot(std::optional<int> height = {}) const;
    std::vector<WindowInfo> Windows() const;
    // Waits for a window or control with that text; throws if none comes.
    WindowInfo Await(const std::string& text) const;

    std::string handle() const { return SplitLines(keeper_->Output()).at(0); }
    const std::filesystem::path& settings_file() const { return settings_file_; }

  private:
    platform::Size size_;
    Process server_;
    std::optional<Process> keeper_;
    std::filesystem::path framebuffer_;
    std::filesystem::path settings_file_;
};

void WriteFile(const std::filesystem::path& path, const std::string& contents);

// The command strings that a program started with "+mci" has sent so far.
Lines MciCommands(const Process& program);

#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// Asks until the answer is yes. The deadline only bounds a failure, so it is generous.
bool Eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds pause = std::chrono::milliseconds(20));

// A child process whose output, standard and error, is collected.
class Process {
  public:
    explicit Process(const Lines& command);
    // Kills it if it still runs.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    bool Running();
    // Waits for the end; nothing if that does not come.
    std::optional<int> ExitCode();
    std::string Output() const;
    void Write(const std::string& input) const;
    void CloseInput();
    void Kill();

  private:
    pid_t pid_ = 0;
    int input_ = -1;
    int output_ = -1;
    std::optional<int> exit_code_;
};

// Runs `command` to its end and returns its output; throws if it fails.
std::string OutputOf(const Lines& command);

Lines SplitLines(const std::string& text);

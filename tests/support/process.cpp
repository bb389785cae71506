/*
 * Runs a child with its input on a pipe and its output in a memory file, which does not block the
 * writer as a full pipe would while nobody reads. Running reaps the child and keeps its exit code;
 * ExitCode polls Running through Eventually, and Kill and the destructor build on both.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>
#include <utility>

#include "tests/support/image.h"

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds pause) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

// Close-on-exec keeps these descriptors out of other children. The copies made by dup2 lack the
// flag, so this child gets just its three standard streams.
Process::Process(const Lines& command) : output_(memfd_create("output", MFD_CLOEXEC)) {
    int input[2] = {};
    if (output_ < 0 || pipe2(input, O_CLOEXEC) != 0) throw std::runtime_error("out of files");
    input_ = input[1];

    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, output_, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, output_, STDERR_FILENO);
    const int error = posix_spawnp(&pid_, arguments[0], &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    close(input[0]);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    Kill();
    CloseInput();
    close(output_);
}

bool Process::Running() {
    int status = 0;
    // Once the child is reaped its pid may be reused, so a stored exit code rules out another
    // waitpid.
    if (!exit_code_ && waitpid(pid_, &status, WNOHANG) == pid_) {
        // A signal counts as negative: SIGKILL gives -9, which no exit code can be.
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return !exit_code_;
}

std::optional<int> Process::ExitCode() {
    Eventually([this] { return !Running(); }, std::chrono::milliseconds(1));
    return exit_code_;
}

// Opening the path anew starts at offset zero and leaves alone the offset at which the child
// writes.
std::string Process::Output() const { return ReadFile("/proc/self/fd/" + std::to_string(output_)); }

void Process::Write(const std::string& input) const {
    if (write(input_, input.data(), input.size()) < 0) throw std::runtime_error("nobody reads");
}

void Process::CloseInput() {
    if (input_ >= 0) close(std::exchange(input_, -1));
}

void Process::Kill() {
    if (Running()) kill(pid_, SIGKILL);
    ExitCode();
}

std::string OutputOf(const Lines& command) {
    Process process(command);
    // An empty optional is unequal to 0 too, so a child that hangs also lands here.
    if (const std::optional<int> code = process.ExitCode(); code != 0) {
        const std::string outcome = code ? " ended with " + std::to_string(*code) : " hangs";
        throw std::runtime_error(command[0] + outcome + ": " + process.Output());
    }
    return process.Output();
}

Lines SplitLines(const std::string& text) {
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

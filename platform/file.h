#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace platform {

// An open file, shared with other processes. If it did not open, every operation fails quietly.
class File {
  public:
    enum class Mode {
        kRead,
        kOverwrite,  // Creates a missing file; an existing one keeps its contents.
    };

    File(const char* path, Mode mode);
    ~File();

    // Fills `buffer` as far as the file reaches and returns that much; nothing if reading fails.
    std::string_view Read(std::span<char> buffer);

    // Writes at the current position; true if all of `text` was written.
    bool Write(std::string_view text);

    // Ends the file at the current position.
    void Truncate();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform

#include "platform/file.h"

#include "platform/win32/handles.h"

namespace platform {

struct File::State {
    win32::OwnedFile file;  // Null if it did not open; Windows refuses every call on that.
};

File::File(const char* path, Mode mode) : state_(std::make_unique<State>()) {
    const bool reading = mode == Mode::kRead;
    HANDLE file = CreateFileA(
        path, reading ? GENERIC_READ : GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        reading ? OPEN_EXISTING : OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) state_->file.reset(file);
}

File::~File() = default;

std::string_view File::Read(std::span<char> buffer) {
    const auto wanted = static_cast<DWORD>(buffer.size());
    DWORD read = 0;
    if (!ReadFile(state_->file.get(), buffer.data(), wanted, &read, nullptr)) return {};
    return {buffer.data(), read};
}

bool File::Write(std::string_view text) {
    const auto wanted = static_cast<DWORD>(text.size());
    DWORD written = 0;
    return WriteFile(state_->file.get(), text.data(), wanted, &written, nullptr) &&
           written == wanted;
}

void File::Truncate() { SetEndOfFile(state_->file.get()); }

}  // namespace platform

#include "services/music.h"

#include <array>
#include <cstdio>

#include "platform/system.h"

namespace Modul1 {
namespace {

void SendMci(const char* command) { platform::SendMciCommand(command); }

}  // namespace

const char* SongFile = "";

void PlaySong() {
    std::array<char, 64> open{};  // Not a string: this runs in a tick, and ticks do not allocate.
    std::snprintf(open.data(), open.size(), "open %s type sequencer alias song", SongFile);
    SendMci(open.data());
    SendMci("play song");
}

void CloseSong() { SendMci("close song"); }

}  // namespace Modul1

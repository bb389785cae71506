// One song at a time on the MIDI sequencer. Failures are silent: the show runs on without sound.
#pragma once

namespace Modul1 {

// The bare file name of the current cue; the sequencer decides where to look for it.
extern const char* SongFile;

// Opens SongFile and plays it once, in the background.
void PlaySong();

// Harmless when no song is open.
void CloseSong();

}  // namespace Modul1

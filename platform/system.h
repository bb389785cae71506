// The process and the machine around it. Like the rest of the seam this has two implementations,
// bound at link time: win32/ and the tests' fake. A failure that a contract does not mention
// throws std::runtime_error with a text for the user.
#pragma once

#include <cstdint>
#include <string>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace platform {

// The whole command line, the program's own name included.
std::string CommandLine();

// The path of the running program's file.
std::string ProgramPath();

// Counts this process as an instance until it ends; true if another one runs. Call it once.
bool RegisterInstance();

// The primary screen's size at this moment.
Size ScreenSize();

// Raises the cursor's display count by one (`show` not 0) or lowers it; returns the new count.
std::int32_t ShowCursor(std::int32_t show);

// Sends one MCI command string and drops its result. It may block for a second or more.
void SendMciCommand(const char* command);

// One of the pictures that the program carries, by its name in the resource script.
Bitmap LoadPicture(const char* name);

// Shows a message and returns when the user has dismissed it.
void ShowError(const char* title, const char* text);

// Ends the process, and with it all its windows at once.
[[noreturn]] void Exit(int exit_code);

}  // namespace platform

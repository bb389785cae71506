#pragma once

// The one call from the platform into the program: it ends in platform::Exit.
[[noreturn]] void RunProgram();

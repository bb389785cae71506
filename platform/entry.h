#pragma once

// The one call from the platform into the program: runs it to its end and returns the exit code.
int RunProgram();

#pragma once

// The program's start routine: builds the main window, then the hidden about box, and runs the
// message loop until the main window closes. Returns the process's exit code.
int StartProgram(int argc, char** argv);

#pragma once
namespace eng {
// Parses the command line and runs the game in a window or headless. Returns the exit code.
int RunApp(int argc, char** argv);
}  // namespace eng

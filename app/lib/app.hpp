#pragma once

namespace tr {
// Parses the command line, picks the backends and runs the game. Returns the exit code.
int appMain(int argc, char** argv);
}  // namespace tr

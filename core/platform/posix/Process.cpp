/*
 * Copies the arguments into strings; POSIX streams need no switch to binary.
 */
#include "platform/Process.h"

namespace quenteb {

std::vector<std::string> ProgramArguments(int Argc, char** Argv) { return {Argv, Argv + Argc}; }

void UseBinaryStandardStreams() {}

} // namespace quenteb

/*
 * Copies the arguments unchanged and leaves the standard streams as they are.
 */
#include "platform/Process.h"

std::vector<std::string> ProgramArguments(int Argc, char** Argv) { return {Argv, Argv + Argc}; }

void UseBinaryStandardStreams() {}

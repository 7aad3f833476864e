#pragma once

#include <string>
#include <vector>

namespace quenteb {

// The program's arguments in UTF-8. On Windows they are taken from the
// UTF-16 command line, so that any file name arrives whole.
std::vector<std::string> ProgramArguments(int Argc, char** Argv);

// Standard output and error pass bytes as they are (Windows would turn LF
// into CR LF), and messages in UTF-8 show as such on a console.
void UseBinaryStandardStreams();

} // namespace quenteb

#pragma once

#include <QStringList>

#include <cstdio>
#include <optional>

// --help and --version, answered on Out before any window system is needed:
// the exit code when one of them is given, nothing otherwise.
std::optional<int> AnswerInformationOption(int argc, char** argv, std::FILE* Out = stdout);

// The listings named on the command line, once Qt has taken its own options
// out: every argument after the program's name, but a leading "--".
QStringList ListingArguments(const QStringList& Arguments);

// The first argument that looks like an option of ours but is none, once
// Qt has taken its own options out (empty when there is none). A file
// whose name begins with "-" can still be named after "--".
QString UnknownOption(const QStringList& Arguments);

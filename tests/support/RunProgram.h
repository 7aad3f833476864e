#pragma once

#include "TempDir.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quenteb {

#ifdef _WIN32
inline const std::string NullDevice = "NUL";
#else
inline const std::string NullDevice = "/dev/null";
#endif

struct TRunResult {
    int ExitCode = -1;  // 128 + the signal when killed by one
    std::string Out;
    std::string Err;
};

// The locale's settings a program starts with, each unset when empty:
// those of a Japanese system unless a test asks otherwise, whatever the
// tests were started with. POSIX only: under wine every program takes the
// language of the session it runs in.
struct TLocaleSettings {
    std::string Language;    // LANGUAGE
    std::string LcAll;       // LC_ALL
    std::string LcMessages;  // LC_MESSAGES
    std::string Lang = "ja_JP.UTF-8";

    std::vector<std::pair<std::string, std::string>> Variables() const
    {
        return {{"LANGUAGE", Language}, {"LC_ALL", LcAll}, {"LC_MESSAGES", LcMessages}, {"LANG", Lang}};
    }
};

// How the program's standard streams and limits are set up; by default it
// reads nothing and its output and errors are caught whole.
struct TRunSetup {
    std::string Input = NullDevice;
    bool CloseInput = false;                // started with standard input closed
    std::optional<std::string> TemporaryFolder;  // TMPDIR for the program (POSIX only)
    std::optional<std::string> OutputFile;  // written there instead of caught
    bool AppendOutput = false;              // OutputFile opened as ">>" does
    bool CloseOutput = false;               // started with standard output closed
    bool OutputToClosedPipe = false;        // a pipe whose reader has gone (POSIX only)
    bool OutputToTerminal = false;          // a pseudo-terminal, caught as the program wrote it (POSIX only)
    std::optional<std::uint64_t> FileSizeLimit;  // POSIX only
    bool IgnoreSigpipe = false;             // POSIX only
    std::optional<unsigned> User;          // runs as this user (needs root; POSIX only)
    TLocaleSettings Locale;                 // POSIX only
};

} // namespace quenteb

// Runs a program with arguments in a child set up as asked: fork and exec
// on POSIX, CreateProcessW on Windows.
#ifdef _WIN32
#include "RunProgramWindows.h"
#else
#include "RunProgramPosix.h"
#endif

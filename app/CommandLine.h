#pragma once

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quenteb {

// What the command line asks for. It is read from argv as the bytes the
// shell gave, before the toolkit opens the display or decodes anything: a
// file name is bytes, and need not be UTF-8.
struct TCommandLine {
    enum TAction { OpenWindow, ShowHelp, ShowVersion, BadUsage };
    TAction Action = OpenWindow;
    // The listings to read once the window shows, in order.
    std::vector<std::string> Files;
    // The first word that looks like an option but is neither ours nor the
    // toolkit's, or --lang without a language it knows (then Complaint says
    // which), in the language the command line asks for.
    std::string BadOption;
    std::string Complaint;
};

// The language of every text from now on: the one --lang asks for, or the
// system's. Set before the command line is read, so that even a complaint
// about it is in that language.
void UseLanguageAsked(int argc, const char* const* argv);

// The options a window's toolkit takes for itself, with one dash or two:
// those WithValue take a value, as the next word or after "=".
struct TToolkitOptions {
    std::span<const std::string_view> WithValue;
    std::span<const std::string_view> Switches;
};

// Our options are --help (-h), --version and --lang=ja|en (or --lang ja);
// the toolkit's own (Qt's
// -platform NAME, -style NAME, -reverse and the like) are passed over for
// it to take. After "--" every word is a file, so a file whose name begins
// with "-" can be named; "-" alone is a file too.
TCommandLine ParseCommandLine(int argc, const char* const* argv, const TToolkitOptions& Toolkit = {});

// Answers --help, --version and bad usage on Out and Err without any
// window: the exit code then, nothing when the window is to open.
std::optional<int> AnswerWithoutWindow(const TCommandLine& CommandLine, std::FILE* Out = stdout,
                                       std::FILE* Err = stderr);

} // namespace quenteb

#pragma once

#include "CollectionCheck.h"
#include "CsvOutput.h"
#include "Encoding.h"
#include "Language.h"
#include "Sorting.h"

#include <optional>
#include <string>
#include <vector>

namespace quenteb {

// Every exit status of quenteb-sort.
enum TExitCode {
    ExitDone = 0,
    ExitIoError = 1,  // a file, standard input or standard output failed
    ExitUsage = 2,
    ExitCapacity = 3,  // the library was full before the last entry
};

enum class TOutputMode { Listing, List, Figures, Csv, Unknown };

struct TSortOptions {
    TSortKey Key = TSortKey::Ref;
    TSortOrder Order = TSortOrder::Descending;
    TOutputMode Mode = TOutputMode::Listing;
    TCsvForm CsvForm;  // for scripts and guarded unless a switch says otherwise
    std::optional<std::string> OutputPath;
    std::optional<std::string> Find;          // UTF-8; every entry when absent
    std::optional<TEncoding> InputEncoding;   // detected for each file when absent
    std::optional<TEncoding> OutputEncoding;  // that of the files read when absent
    std::vector<std::string> Files;
    std::vector<std::string> CheckFolders;  // no check when empty
    std::optional<TStatusChoice> Statuses;  // every status when absent
    bool NulSeparated = false;              // --unknown paths end in NUL
    bool Raw = false;  // the listing's bytes even to a terminal
    std::optional<TLanguage> Language;      // --lang; the system's when absent
    bool Help = false;
    bool Version = false;
};

// --help's text, in the current language.
std::string UsageText();

// The options of a command line, as GNU tools take them; empty when the
// line is not a valid use, with the reason in Error.
std::optional<TSortOptions> ParseOptions(int Argc, char** Argv, std::string& Error);

} // namespace quenteb

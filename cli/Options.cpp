/*
 * Turns the command line into one set of sort options, or into a one-line error text for a bad
 * one. ParseOptions drives getopt_long over a table of long options and hands the arguments that
 * have fixed words to small lookup helpers, which return nothing for a word they don't know. Rules
 * that tie several options together are checked only after the whole line has been read, so the
 * order of the options doesn't matter to them. When getopt_long rejects a word, the message is
 * built here from the same table, since its own printing is switched off.
 */
#include "Options.h"

#include "AsciiCase.h"
#include <algorithm>
#include <array>
#include <getopt.h>
#include <string_view>
#include <utility>
#include <vector>

// The key names, status words and encodings told here are matched elsewhere in code (KeyNamed,
// StatusesNamed, EncodingNamed), so a change to those words has to be made in this text and in the
// error messages too.
const char* const UsageText =
    "Usage: quenteb-sort [OPTION]... [FILE]...\n"
    "Reads the library listings FILE... in order, sorts their entries (default: Ref,\n"
    "descending) and writes the sorted listing to standard output (to a terminal,\n"
    "the numbered list, as --list writes it). With no FILE, or when FILE is -,\n"
    "reads standard input.\n"
    "\n"
    "  -k, --key=KEY      sort by No, Byte, Ref, ID, FileName, Date or SoftName\n"
    "                     (any case)\n"
    "  -a, --ascending    ascending order\n"
    "  -d, --descending   descending order (the default)\n"
    "      --find=TEXT    keep only the entries that hold every word of TEXT in\n"
    "                     their ID, file name or title, whether in capital or small,\n"
    "                     full-width or half-width letters, katakana or hiragana\n"
    "  -o, --output=PATH  save the sorted listing to PATH instead of writing it\n"
    "                     to standard output\n"
    "      --raw          write the listing's bytes even to a terminal, where the\n"
    "                     list (as --list shows it) is written otherwise\n"
    "      --list         write the numbered list instead, in UTF-8\n"
    "      --figures      write the count, totals and averages instead, in UTF-8\n"
    "      --csv          write the entries as CSV instead, for scripts: UTF-8 with\n"
    "                     LF line ends; text that a spreadsheet would take for a\n"
    "                     formula (it begins with =, +, -, @, a tab or a CR) is led\n"
    "                     by a ' so that it shows as text\n"
    "      --csv-spreadsheet\n"
    "                     write the CSV as the window saves it, for spreadsheets to\n"
    "                     open by double-click: UTF-8 with a byte order mark and\n"
    "                     CR LF line ends\n"
    "      --csv-exact    write the CSV with every field exactly as it stands, a\n"
    "                     formula too (the two --csv- forms combine)\n"
    "      --check=DIR    check the library against the files in DIR and the folders\n"
    "                     inside it (repeatable): an entry is present when a file of\n"
    "                     its FileName (in any case or width) has exactly its Byte\n"
    "                     size; differs when such files have other sizes; missing\n"
    "                     when none has its name. Links to folders are not entered;\n"
    "                     nothing in DIR is opened or changed\n"
    "      --status=LIST  keep only the entries of the statuses in LIST (comma-\n"
    "                     separated: present, differs, missing, candidate, the last\n"
    "                     a missing entry with a file of its size that no entry\n"
    "                     names); --status=missing writes the wanted list\n"
    "      --unknown      write the paths of the files that no entry names instead,\n"
    "                     one a line, sorted (to a terminal as text, control\n"
    "                     characters shown as U+FFFD, unless --raw is given)\n"
    "  -z, --null         end each --unknown path with NUL instead of a line end\n"
    "      --encoding=ENC         read every FILE as ENC: auto (the default:\n"
    "                             detected for each file), shift-jis, euc-jp, utf-8\n"
    "      --output-encoding=ENC  write the listing as shift-jis, euc-jp or utf-8\n"
    "                             (default: the encoding of the files read when\n"
    "                             they all share one, else shift-jis)\n"
    "  -h, --help         show this help and exit\n"
    "      --version      show the version and exit\n"
    "\n"
    "With --check, --csv adds the columns Status, Found and Candidates, and --figures\n"
    "the count of each status and of the files that no entry names.\n"
    "\n"
    "Exit status: 0 done (whatever a check found), 1 a file or a folder could not be\n"
    "read or written, 2 bad usage, 3 the library was full (10,000 entries) before\n"
    "the last entry.\n";

namespace {

// The values getopt_long returns for long options without a letter. They start at 256, above every
// character code, so none can be mistaken for a short option's letter in the switch of
// ParseOptions.
enum LongOnly {
    OptList = 256,
    OptFigures,
    OptCsv,
    OptCsvSpreadsheet,
    OptCsvExact,
    OptVersion,
    OptEncoding,
    OptOutputEncoding,
    OptFind,
    OptRaw,
    OptCheck,
    OptStatus,
    OptUnknown,
};

// With a null flag pointer in every row, getopt_long returns the row's last value. A letter there
// makes the long form share the case of the short one, so it must also stand in the short option
// string. The row of nulls ends the table for getopt_long and for the loop in LongOptionComplaint.
constexpr option LongOptions[] = {
    {"key", required_argument, nullptr, 'k'},
    {"ascending", no_argument, nullptr, 'a'},
    {"descending", no_argument, nullptr, 'd'},
    {"find", required_argument, nullptr, OptFind},
    {"output", required_argument, nullptr, 'o'},
    {"list", no_argument, nullptr, OptList},
    {"figures", no_argument, nullptr, OptFigures},
    {"csv", no_argument, nullptr, OptCsv},
    {"csv-spreadsheet", no_argument, nullptr, OptCsvSpreadsheet},
    {"csv-exact", no_argument, nullptr, OptCsvExact},
    {"encoding", required_argument, nullptr, OptEncoding},
    {"output-encoding", required_argument, nullptr, OptOutputEncoding},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, OptVersion},
    {"raw", no_argument, nullptr, OptRaw},
    {"check", required_argument, nullptr, OptCheck},
    {"status", required_argument, nullptr, OptStatus},
    {"unknown", no_argument, nullptr, OptUnknown},
    {"null", no_argument, nullptr, 'z'},
    {nullptr, 0, nullptr, 0},
};

// Takes only a whole name, in any case: "FILENAME" gives FileName, while "file" gives nothing.
std::optional<TSortKey> KeyNamed(const std::string& Given)
{
    // The table below is in small letters, so the given word must be lowered before it is
    // compared.
    const std::string Name = AsciiLowered(Given);
    static const std::array<std::pair<std::string_view, TSortKey>, 7> Keys{{
        {"no", TSortKey::No},
        {"byte", TSortKey::Byte},
        {"ref", TSortKey::Ref},
        {"id", TSortKey::ID},
        {"filename", TSortKey::FileName},
        {"date", TSortKey::Date},
        {"softname", TSortKey::SoftName},
    }};
    for (const auto& [KeyName, Key] : Keys)
        if (Name == KeyName) return Key;
    return std::nullopt;
}

// What getopt_long complains of in a long option's word ("--name" or
// "--name=value"), in glibc's wording, found from the word itself: mingw's
// getopt_long tells the cases apart otherwise. Nothing for a good word.
std::optional<std::string> LongOptionComplaint(std::string_view Word)
{
    // A short option or a plain word is not for this function, and "--" alone is the mark that
    // ends the options, not an option with an empty name.
    if (!Word.starts_with("--") || Word.size() == 2) return std::nullopt;
    const std::string_view Given = Word.substr(2);
    // Without a '=' find gives npos and substr takes the whole word: "--key=No" and "--key" both
    // leave "key".
    const std::string_view Name = Given.substr(0, Given.find('='));
    std::vector<const option*> Candidates;
    for (const option* Option = LongOptions; Option->name; ++Option) {
        const std::string_view Full = Option->name;
        // A full name beats the names it begins: "--csv" is good although "csv-spreadsheet" and
        // "csv-exact" start with it too. Any candidates gathered before it are dropped.
        if (Full == Name) {
            Candidates = {Option};
            break;
        }
        // getopt_long accepts a shortened name when only one option fits: "--he" means help, while
        // "--out" fits both output and output-encoding and is ambiguous.
        if (Full.starts_with(Name)) Candidates.push_back(Option);
    }
    if (Candidates.empty()) return "unrecognized option '" + std::string(Word) + "'";
    if (Candidates.size() > 1) {
        std::string Text = "option '" + std::string(Word) + "' is ambiguous; possibilities:";
        for (const option* Option : Candidates) Text += " '--" + std::string(Option->name) + "'";
        return Text;
    }
    const option& Found = *Candidates.front();
    // True as soon as there is a '=', even with nothing after it: for "--list=" the name has 4
    // characters and Given has 5.
    const bool Valued = Name.size() < Given.size();
    if (Found.has_arg == no_argument && Valued)
        return "option '--" + std::string(Found.name) + "' doesn't allow an argument";
    // Only reached when the word was the last one, so the value is missing.
    if (Found.has_arg == required_argument && !Valued)
        return "option '--" + std::string(Found.name) + "' requires an argument";
    return std::nullopt;
}

// getopt_long's own wording, without its program name. Word is the last
// word getopt_long finished with; a short option's complaint is about
// optopt in the word it is reading, which may be the next one.
std::string Complaint(int Option, const char* Word)
{
    // The long form has to be tried first, because after a long option's error optopt need not
    // hold a letter that can be shown.
    if (const auto Long = LongOptionComplaint(Word ? Word : "")) return *Long;
    const std::string Letter(1, static_cast<char>(optopt));
    return Option == ':' ? "option requires an argument -- '" + Letter + "'" : "invalid option -- '" + Letter + "'";
}

// The statuses of a comma-separated list of their words.
std::optional<TStatusChoice> StatusesNamed(std::string_view List)
{
    // Each pass takes one word off the front of List. An empty word fits no status, so an empty
    // list, "missing," and "present,,differs" are all refused; a word given twice does no harm.
    TStatusChoice Choice;
    for (;;) {
        const std::size_t Comma = List.find(',');
        const std::string_view Word = List.substr(0, Comma);
        if (Word == "present") Choice.Present = true;
        else if (Word == "differs") Choice.Differs = true;
        else if (Word == "missing") Choice.Missing = true;
        else if (Word == "candidate") Choice.Candidate = true;
        else return std::nullopt;
        // The last word must return before the prefix is removed: npos + 1 wraps to 0, so nothing
        // would be cut and the same word would be read forever.
        if (Comma == std::string_view::npos) return Choice;
        List.remove_prefix(Comma + 1);
    }
}

} // namespace

// Gives nothing, with Error set, at the first fault it meets; on success Error is left as it was.
// It works through getopt's global variables, so two calls must not run at the same time.
std::optional<TSortOptions> ParseOptions(int Argc, char** Argv, std::string& Error)
{
    TSortOptions Options;
    // Tells a mode chosen by an option from the one Options starts with, which must not count as a
    // clash with the first mode option.
    bool ModeGiven = false;
    // Keeps getopt_long from printing to standard error itself; the caller gets the text in Error
    // instead.
    opterr = 0;
    // Starts at the word after the program name; a second call in the same process would otherwise
    // go on where the last one ended.
    optind = 1;
    for (;;) {
        // The leading ':' makes a missing argument come back as ':' instead of '?', and Complaint
        // needs that to tell it from an unknown letter.
        const int Option = getopt_long(Argc, Argv, ":k:adho:z", LongOptions, nullptr);
        if (Option == -1) break;
        switch (Option) {
        case 'k':
            // The break leaves the switch, so the lines after this block run only for an unknown
            // key.
            if (const auto Key = KeyNamed(optarg)) {
                Options.Key = *Key;
                break;
            }
            Error = "invalid key '" + std::string(optarg) + "' (No, Byte, Ref, ID, FileName, Date or SoftName)";
            return std::nullopt;
        // The later of two directions wins, as with the other single-valued options: "-a -d" sorts
        // descending. Only --check adds to what was given before.
        case 'a': Options.Order = TSortOrder::Ascending; break;
        case 'd': Options.Order = TSortOrder::Descending; break;
        case 'o': Options.OutputPath = optarg; break;
        case OptFind: Options.Find = optarg; break;
        case 'h': Options.Help = true; break;
        case OptVersion: Options.Version = true; break;
        case OptRaw: Options.Raw = true; break;
        case OptCheck: Options.CheckFolders.push_back(optarg); break;
        case 'z': Options.NulSeparated = true; break;
        case OptStatus:
            // A second --status replaces the first rather than adding to it, so several statuses
            // have to come in one list.
            Options.Statuses = StatusesNamed(optarg);
            if (Options.Statuses) break;
            Error = "invalid status list '" + std::string(optarg) + "' (present, differs, missing, candidate)";
            return std::nullopt;
        case OptEncoding:
        case OptOutputEncoding: {
            const auto Encoding = EncodingNamed(optarg);
            // The word "auto" is good for reading only. When it alone lets the argument through,
            // the empty Encoding is stored, which also undoes an earlier --encoding.
            const bool Auto = Option == OptEncoding && std::string_view(optarg) == "auto";
            if (!Encoding && !Auto) {
                Error = "invalid encoding '" + std::string(optarg) + "' (" + (Option == OptEncoding ? "auto, " : "") +
                        "shift-jis, euc-jp or utf-8)";
                return std::nullopt;
            }
            (Option == OptEncoding ? Options.InputEncoding : Options.OutputEncoding) = Encoding;
            break;
        }
        case OptCsvSpreadsheet:
        case OptCsvExact:
            (Option == OptCsvSpreadsheet ? Options.CsvForm.Spreadsheet : Options.CsvForm.Exact) = true;
            // Either form implies CSV output, so both go on to set the mode. Each sets only its
            // own flag, which is how the two combine.
            [[fallthrough]];
        case OptList:
        case OptFigures:
        case OptUnknown:
        case OptCsv: {
            const TOutputMode Mode = Option == OptList      ? TOutputMode::List
                                     : Option == OptFigures ? TOutputMode::Figures
                                     : Option == OptUnknown ? TOutputMode::Unknown
                                                            : TOutputMode::Csv;
            // Only a different mode is a clash: "--csv --csv-exact" passes, since both mean Csv,
            // while "--list --csv" is refused.
            if (ModeGiven && Options.Mode != Mode) {
                Error = "--list, --figures, --csv (in any form) and --unknown exclude each other";
                return std::nullopt;
            }
            Options.Mode = Mode;
            ModeGiven = true;
            break;
        }
        default:
            // Reached for '?' and ':'. optind is the next word to read, so the one before it is
            // the last that getopt_long finished.
            Error = Complaint(Option, Argv[optind - 1]);
            return std::nullopt;
        }
    }
    // By default getopt_long moves the plain words behind the options, so what is left from optind
    // on is the files, in the order given.
    Options.Files.assign(Argv + optind, Argv + Argc);
    // Help and version skip the checks below, so "--help --unknown" works without a folder. A bad
    // option anywhere on the line has still failed by now.
    if (Options.Help || Options.Version) return Options;
    // This has to wait until the loop is over, since --check may follow the option that needs it.
    // With both options given, the message names --status.
    if (Options.CheckFolders.empty() && (Options.Statuses || Options.Mode == TOutputMode::Unknown)) {
        Error = std::string(Options.Statuses ? "--status" : "--unknown") + " needs --check=DIR";
        return std::nullopt;
    }
    if (Options.NulSeparated && Options.Mode != TOutputMode::Unknown) {
        Error = "-z goes with --unknown only";
        return std::nullopt;
    }
    if (Options.Files.empty()) Options.Files.push_back("-");
    // Standard input can be read to its end only once, so a second "-" would have nothing left to
    // read. Other names may be repeated.
    if (std::count(Options.Files.begin(), Options.Files.end(), "-") > 1) {
        Error = "standard input '-' given more than once";
        return std::nullopt;
    }
    return Options;
}

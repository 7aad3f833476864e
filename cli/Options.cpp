#include "Options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

const char* const UsageText =
    "usage: quenteb-sort [-k|--key No|Byte|Ref|ID|FileName] [-a|--ascending | -d|--descending]\n"
    "                    [-o|--output PATH] [--list | --figures] FILE...\n"
    "Reads the library listings FILE... in order, sorts their entries (default: Ref, descending)\n"
    "and writes the sorted listing to standard output or to PATH.\n"
    "  --list     the numbered list instead, in UTF-8\n"
    "  --figures  the count, totals and averages instead, in UTF-8\n";

namespace {

std::optional<TSortKey> KeyNamed(std::string Name)
{
    std::transform(Name.begin(), Name.end(), Name.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::array<std::pair<std::string_view, TSortKey>, 5> Keys{{
        {"no", TSortKey::No},
        {"byte", TSortKey::Byte},
        {"ref", TSortKey::Ref},
        {"id", TSortKey::ID},
        {"filename", TSortKey::FileName},
    }};
    for (const auto& [KeyName, Key] : Keys)
        if (Name == KeyName) return Key;
    return std::nullopt;
}

} // namespace

std::optional<TSortOptions> ParseOptions(const std::vector<std::string>& Args, std::string& Error)
{
    TSortOptions Options;
    bool ModeGiven = false;
    bool OptionsEnded = false;
    for (std::size_t i = 0; i < Args.size(); ++i) {
        std::string Arg = Args[i];
        if (OptionsEnded || Arg.empty() || Arg[0] != '-' || Arg == "-") {
            Options.Files.push_back(Arg);
            continue;
        }
        // "--key=Ref" and "--output=PATH" carry their value in the same word.
        std::optional<std::string> Inline;
        if (const auto Equals = Arg.find('='); Arg.rfind("--", 0) == 0 && Equals != std::string::npos) {
            Inline = Arg.substr(Equals + 1);
            Arg.resize(Equals);
        }
        const auto Value = [&]() -> std::optional<std::string> {
            if (Inline) return Inline;
            if (i + 1 < Args.size()) return Args[++i];
            Error = Arg + " needs a value";
            return std::nullopt;
        };

        if (Arg == "--") {
            OptionsEnded = true;
        } else if (Arg == "-h" || Arg == "--help") {
            Options.Help = true;
        } else if (Arg == "-k" || Arg == "--key") {
            const auto Name = Value();
            if (!Name) return std::nullopt;
            const auto Key = KeyNamed(*Name);
            if (!Key) {
                Error = "unknown key: " + *Name;
                return std::nullopt;
            }
            Options.Key = *Key;
        } else if (Arg == "-a" || Arg == "--ascending") {
            Options.Order = TSortOrder::Ascending;
        } else if (Arg == "-d" || Arg == "--descending") {
            Options.Order = TSortOrder::Descending;
        } else if (Arg == "-o" || Arg == "--output") {
            Options.OutputPath = Value();
            if (!Options.OutputPath) return std::nullopt;
        } else if (Arg == "--list" || Arg == "--figures") {
            const TOutputMode Mode = Arg == "--list" ? TOutputMode::List : TOutputMode::Figures;
            if (ModeGiven && Options.Mode != Mode) {
                Error = "--list and --figures exclude each other";
                return std::nullopt;
            }
            Options.Mode = Mode;
            ModeGiven = true;
        } else {
            Error = "unknown option: " + Arg;
            return std::nullopt;
        }
        if (Inline && Arg != "--key" && Arg != "--output") {
            Error = Arg + " takes no value";
            return std::nullopt;
        }
    }
    if (!Options.Help && Options.Files.empty()) {
        Error = "no FILE given";
        return std::nullopt;
    }
    return Options;
}

/*
 * Sorts the words of argv into files, our options and the toolkit's, then answers whatever needs
 * no window. ParseCommandLine settles the action and AnswerWithoutWindow turns it into text and an
 * exit code, or into nothing when the window is to open.
 */
#include "CommandLine.h"

#include "Messages.h"
#include "Version.h"

#include <algorithm>
#include <string_view>

namespace {

bool Among(std::string_view Name, std::span<const std::string_view> Names)
{
    return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

} // namespace

TCommandLine ParseCommandLine(int argc, const char* const* argv, const TToolkitOptions& Toolkit)
{
    TCommandLine CommandLine;
    bool Options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view Word = argv[i];
        if (!Options || Word == "-" || !Word.starts_with('-')) {
            CommandLine.Files.emplace_back(Word);
            continue;
        }
        if (Word == "--") {
            Options = false;
            continue;
        }
        // Files are still gathered after this point, and a toolkit option's separate value then
        // lands among them; AnswerWithoutWindow does not look at Files.
        if (CommandLine.Action != TCommandLine::OpenWindow) continue;  // the first answer stands
        if (Word == "--help" || Word == "-h") {
            CommandLine.Action = TCommandLine::ShowHelp;
            continue;
        }
        if (Word == "--version") {
            CommandLine.Action = TCommandLine::ShowVersion;
            continue;
        }
        // "--style=x" gives Bare "style=x" and Name "style". Without "=" find returns npos, and
        // Name is the whole of Bare.
        const std::string_view Bare = Word.substr(Word.starts_with("--") ? 2 : 1);
        const std::string_view Name = Bare.substr(0, Bare.find('='));
        if (Among(Name, Toolkit.WithValue)) {
            // Equal sizes mean there was no "=". The next word is skipped even if it begins with a
            // dash; when there is none, the extra step merely ends the loop.
            if (Name.size() == Bare.size()) ++i;  // the value is the next word
        } else if (!Among(Bare, Toolkit.Switches)) {
            // A switch is looked up with any "=" part still attached, so "-reverse=1" ends here
            // unless Switches lists it in that form.
            CommandLine.Action = TCommandLine::BadUsage;
            CommandLine.BadOption = Word;
        }
    }
    return CommandLine;
}

std::optional<int> AnswerWithoutWindow(const TCommandLine& CommandLine, std::FILE* Out, std::FILE* Err)
{
    switch (CommandLine.Action) {
    case TCommandLine::OpenWindow: return std::nullopt;
    case TCommandLine::ShowVersion: std::fprintf(Out, "quenteb %s\n", QuentebVersion); return 0;
    case TCommandLine::ShowHelp:
        std::fputs("Usage: quenteb [FILE...]\n"
                   "Opens the window and reads the library listings FILE..., as its Read command would.\n"
                   "  -h, --help     show this help and exit\n"
                   "      --version  show the version and exit\n",
                   Out);
        return 0;
    case TCommandLine::BadUsage:
        std::fprintf(Err, "quenteb: unrecognized option '%s'\nTry 'quenteb --help' for more information.\n",
                     DisplayPath(CommandLine.BadOption).c_str());
        return 2;
    }
    // Each enumerator has returned by now; this serves a value outside the enumeration.
    return std::nullopt;
}

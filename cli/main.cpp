/*
 * Turns the command line into one run of quenteb-sort and its exit status. It sets the language,
 * parses the options, answers a bad line, --help or --version itself, and passes everything else
 * to RunSortCommand.
 */
#include "Language.h"
#include "Messages.h"
#include "Options.h"
#include "platform/Process.h"
#include "SortCommand.h"
#include "Translation.h"
#include "Version.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace quenteb;

int main(int argc, char** argv)
{
    UseBinaryStandardStreams();
    std::vector<std::string> Arguments = ProgramArguments(argc, argv);
    // These pointers reach into Arguments, which must not change while they are in use; the
    // closing null, as in argv, is not in Count.
    std::vector<char*> Words;
    for (std::string& Argument : Arguments) Words.push_back(Argument.data());
    Words.push_back(nullptr);

    // Known before the options are read, so that a complaint about them is
    // in the language asked for; an abbreviated --lang counts once read.
    const int Count = static_cast<int>(Arguments.size());
    SetLanguage(LanguageAsked(Count, Words.data()).value_or(SystemLanguage()));
    std::string Error;
    const auto Options = ParseOptions(Count, Words.data(), Error);
    if (!Options) {
        std::fprintf(stderr, "quenteb-sort: %s\n%s\n", DisplayPath(Error).c_str(),
                     Tr("詳しくは '{0} --help' を実行してください。", {"quenteb-sort"}).c_str());
        return ExitUsage;
    }
    if (Options->Language) SetLanguage(*Options->Language);
    if (Options->Help || Options->Version) {
        const bool Written = Options->Help ? std::fputs(UsageText().c_str(), stdout) >= 0
                                           : std::printf("quenteb-sort %s\n", QuentebVersion) >= 0;
        // Output is buffered, so a full disk may show only when flushed.
        return Written && std::fflush(stdout) == 0 ? ExitDone : ExitIoError;
    }
    return RunSortCommand(*Options);
}

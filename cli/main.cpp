/*
 * Turns the command line into options, answers help and version itself and leaves the rest to
 * RunSortCommand, whose result becomes the exit status.
 */
#include "Messages.h"
#include "Options.h"
#include "platform/Process.h"
#include "SortCommand.h"
#include "Version.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    UseBinaryStandardStreams();
    std::vector<std::string> Arguments = ProgramArguments(argc, argv);
    std::vector<char*> Words;
    // These pointers lead into Arguments, which must stay unchanged while Words is used.
    for (std::string& Argument : Arguments) Words.push_back(Argument.data());
    // Ends the list as argv does; the count passed below leaves it out.
    Words.push_back(nullptr);

    std::string Error;
    const auto Options = ParseOptions(static_cast<int>(Arguments.size()), Words.data(), Error);
    if (!Options) {
        std::fprintf(stderr, "quenteb-sort: %s\nTry 'quenteb-sort --help' for more information.\n",
                     DisplayPath(Error).c_str());
        return ExitUsage;
    }
    if (Options->Help || Options->Version) {
        const bool Written = Options->Help ? std::fputs(UsageText, stdout) >= 0
                                           : std::printf("quenteb-sort %s\n", QuentebVersion) >= 0;
        // Buffered text may fail only when flushed.
        return Written && std::fflush(stdout) == 0 ? ExitDone : ExitIoError;
    }
    return RunSortCommand(*Options);
}

#include "Messages.h"
#include "Options.h"
#include "SortCommand.h"
#include "Version.h"

#include <cstdio>

int main(int argc, char** argv)
{
    std::string Error;
    const auto Options = ParseOptions(argc, argv, Error);
    if (!Options) {
        std::fprintf(stderr, "quenteb-sort: %s\nTry 'quenteb-sort --help' for more information.\n",
                     DisplayPath(Error).c_str());
        return ExitUsage;
    }
    if (Options->Help || Options->Version) {
        const bool Written = Options->Help ? std::fputs(UsageText, stdout) >= 0
                                           : std::printf("quenteb-sort %s\n", QuentebVersion) >= 0;
        return Written && std::fflush(stdout) == 0 ? ExitDone : ExitIoError;
    }
    return RunSortCommand(*Options);
}

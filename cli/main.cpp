#include "Options.h"
#include "SortCommand.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::string Error;
    const auto Options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), Error);
    if (!Options) {
        std::cerr << "quenteb-sort: " << Error << "\n" << UsageText;
        return 2;
    }
    if (Options->Help) {
        std::cout << UsageText;
        return 0;
    }
    return RunSortCommand(*Options);
}

/*
 * Reads the command line in two stages: raw argv is scanned for the information options without a
 * QApplication, then the arguments Qt has left are taken as listings or searched for an unknown
 * option.
 */
#include "CommandLine.h"

#include "Version.h"

#include <string_view>

std::optional<int> AnswerInformationOption(int argc, char** argv, std::FILE* Out)
{
    // The first option met decides: "--help --version" prints the help alone, and "-- --help"
    // prints nothing.
    for (int i = 1; i < argc; ++i) {
        const std::string_view Argument = argv[i];
        if (Argument == "--") break;
        if (Argument == "--version") {
            std::fprintf(Out, "quenteb %s\n", QuentebVersion);
            return 0;
        }
        if (Argument == "--help") {
            std::fputs("Usage: quenteb [FILE...]\n"
                       "Opens the window and reads the library listings FILE..., as its Read command would.\n"
                       "  --help     show this help and exit\n"
                       "  --version  show the version and exit\n",
                       Out);
            return 0;
        }
    }
    return std::nullopt;
}

QStringList ListingArguments(const QStringList& Arguments)
{
    QStringList Paths = Arguments.mid(1);
    // Only one is dropped, so "-- --" still leaves a listing named "--".
    if (!Paths.isEmpty() && Paths.first() == QLatin1String("--")) Paths.removeFirst();
    return Paths;
}

QString UnknownOption(const QStringList& Arguments)
{
    for (const QString& Argument : Arguments.mid(1)) {
        if (Argument == QLatin1String("--")) break;
        if (Argument.startsWith('-') && Argument != QLatin1String("-")) return Argument;
    }
    return {};
}

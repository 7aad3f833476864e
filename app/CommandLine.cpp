/*
 * Sorts the words of the command line into files to open, options of the program and options left
 * to the toolkit, then answers those that need no window. The parser keeps the first help, version
 * or bad usage it meets as the action, and the answering function turns that action into output
 * and an exit code. The language has to be set before parsing, because complaints are translated
 * as they are made.
 */
#include "CommandLine.h"

#include "Language.h"
#include "Messages.h"
#include "Translation.h"
#include "Version.h"

#include <algorithm>
#include <string_view>

namespace quenteb {

namespace {

bool Among(std::string_view Name, std::span<const std::string_view> Names)
{
    return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

void Complain(TCommandLine& CommandLine, std::string_view Word, std::string Complaint)
{
    // Callers check first that the action is still OpenWindow, so an earlier answer is not
    // overwritten.
    CommandLine.Action = TCommandLine::BadUsage;
    CommandLine.BadOption = Word;
    CommandLine.Complaint = std::move(Complaint);
}

} // namespace

void UseLanguageAsked(int argc, const char* const* argv)
{
    SetLanguage(LanguageAsked(argc, argv).value_or(SystemLanguage()));
}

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
        // Taken before anything was said (UseLanguageAsked); only checked here.
        if (Word == "--lang" || Word.starts_with("--lang=")) {
            // "--lang" is 6 characters, so anything longer has the "=" and its value starts at 7;
            // "--lang=" gives an empty value, not a missing one.
            const bool Joined = Word.size() > 6;
            const bool Missing = !Joined && i + 1 >= argc;
            // The next word is consumed even when an answer already stands: in "--help --lang en"
            // the "en" must not end up among the files.
            const std::string_view Value = Joined ? Word.substr(7) : Missing ? std::string_view() : argv[++i];
            if (CommandLine.Action != TCommandLine::OpenWindow || (!Missing && LanguageNamed(Value))) continue;
            Complain(CommandLine, Word,
                     Missing ? Tr("ｵﾌﾟｼｮﾝ '{0}' には引数が必要です", {Word}) : Tr("不正な言語 '{0}' です (ja か en)", {Value}));
            continue;
        }
        // Files are still gathered after this, but no later option changes the action.
        if (CommandLine.Action != TCommandLine::OpenWindow) continue;  // the first answer stands
        if (Word == "--help" || Word == "-h") {
            CommandLine.Action = TCommandLine::ShowHelp;
            continue;
        }
        if (Word == "--version") {
            CommandLine.Action = TCommandLine::ShowVersion;
            continue;
        }
        // "-platform=xcb" and "--platform=xcb" both give the name "platform". Switches are
        // compared with the whole of Bare, so a switch given "=value" is not recognised.
        const std::string_view Bare = Word.substr(Word.starts_with("--") ? 2 : 1);
        const std::string_view Name = Bare.substr(0, Bare.find('='));
        if (Among(Name, Toolkit.WithValue)) {
            // If no word follows, the loop simply ends without a complaint.
            if (Name.size() == Bare.size()) ++i;  // the value is the next word
        } else if (!Among(Bare, Toolkit.Switches)) {
            Complain(CommandLine, Word, Tr("ｵﾌﾟｼｮﾝ '{0}' を認識できません", {Word}));
        }
    }
    return CommandLine;
}

// Help and version go to Out with exit code 0, bad usage to Err with 2.
std::optional<int> AnswerWithoutWindow(const TCommandLine& CommandLine, std::FILE* Out, std::FILE* Err)
{
    switch (CommandLine.Action) {
    case TCommandLine::OpenWindow: return std::nullopt;
    case TCommandLine::ShowVersion: std::fprintf(Out, "quenteb %s\n", QuentebVersion); return 0;
    case TCommandLine::ShowHelp:
        std::fputs(Tr("使い方: quenteb [ﾌｧｲﾙ]...\n"
                      "ｳｨﾝﾄﾞｳを開き、ﾗｲﾌﾞﾗﾘ一覧 ﾌｧｲﾙ... を読込みと同じように読み込みます。\n"
                      "  -h, --help       このﾍﾙﾌﾟを表示して終了する\n"
                      "      --lang=LANG  ﾒｯｾｰｼﾞを LANG で出す: ja (日本語) か en (英語)。既定は\n"
                      "                   ｼｽﾃﾑの言語\n"
                      "      --version    ﾊﾞｰｼﾞｮﾝを表示して終了する\n")
                       .c_str(),
                   Out);
        return 0;
    case TCommandLine::BadUsage:
        std::fprintf(Err, "quenteb: %s\n%s\n", DisplayPath(CommandLine.Complaint).c_str(),
                     Tr("詳しくは '{0} --help' を実行してください。", {"quenteb"}).c_str());
        return 2;
    }
    return std::nullopt;
}

} // namespace quenteb

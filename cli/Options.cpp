/*
 * Turns the command line into a filled TSortOptions, or into an error text that says why it can't.
 * ParseOptions lets getopt_long walk the words against one table, gives option values to small
 * lookups that return nothing for a word they don't know, and stops at the first mistake. Rules
 * that tie several options together are checked after the walk, because the options may come in
 * any order. When getopt_long itself objects, the message is rebuilt here from the word and from
 * optopt. The scan lives in getopt's global variables, so two parses must not run at the same
 * time.
 */
#include "Options.h"

#include "AsciiCase.h"
#include "Translation.h"

#include <algorithm>
#include <array>
#include <getopt.h>
#include <string_view>
#include <utility>
#include <vector>

namespace quenteb {

// The help, written in Japanese first as every text is; the catalogue has
// its English.
std::string UsageText()
{
    // The pieces join into one literal, so Tr gets the whole help as a single text. It is kept
    // apart from LongOptions: a new option needs its row there, its case in ParseOptions and its
    // lines here.
    return Tr("使い方: quenteb-sort [ｵﾌﾟｼｮﾝ]... [ﾌｧｲﾙ]...\n"
              "ﾗｲﾌﾞﾗﾘ一覧 ﾌｧｲﾙ... を順に読み込んでｴﾝﾄﾘを並べ替え (既定は Ref の降順)、\n"
              "並べ替えた一覧を標準出力に書きます (端末には --list と同じ番号付きの一覧)。\n"
              "ﾌｧｲﾙがないとき、またはﾌｧｲﾙが - のときは標準入力を読みます。\n"
              "\n"
              "  -k, --key=KEY      No, Byte, Ref, ID, FileName, Date, SoftName のいずれかで\n"
              "                     並べ替える (大文字か小文字かは問わない)\n"
              "  -a, --ascending    昇順\n"
              "  -d, --descending   降順 (既定)\n"
              "      --find=TEXT    ID、ﾌｧｲﾙ名、ﾀｲﾄﾙに TEXT のすべての語を含むｴﾝﾄﾘだけを\n"
              "                     残す (大文字と小文字、全角と半角、カタカナとひらがなは\n"
              "                     区別しない)\n"
              "  -o, --output=PATH  並べ替えた一覧を標準出力ではなく PATH に保存する\n"
              "      --raw          端末にも一覧のﾊﾞｲﾄ列を書く (付けないと、端末には\n"
              "                     --list と同じ一覧を書く)\n"
              "      --list         代わりに番号付きの一覧を UTF-8 で書く\n"
              "      --figures      代わりに件数、合計、平均を UTF-8 で書く\n"
              "      --csv          代わりにｴﾝﾄﾘを CSV で書く (ｽｸﾘﾌﾟﾄ向け: UTF-8、改行は\n"
              "                     LF)。表計算ｿﾌﾄが数式と見なす文字列 (=, +, -, @, ﾀﾌﾞ,\n"
              "                     CR で始まるもの) は前に ' を付け、文字列として表示させる\n"
              "      --csv-spreadsheet\n"
              "                     ｳｨﾝﾄﾞｳが保存するのと同じ CSV を書く: 表計算ｿﾌﾄが\n"
              "                     ﾀﾞﾌﾞﾙｸﾘｯｸで開ける、ﾊﾞｲﾄ順ﾏｰｸ付きの UTF-8 で改行は\n"
              "                     CR LF\n"
              "      --csv-exact    数式も含め、すべての欄をそのまま CSV に書く (2 つの\n"
              "                     --csv- の形は組み合わせられる)\n"
              "      --check=DIR    DIR とその中のﾌｫﾙﾀﾞにあるﾌｧｲﾙとﾗｲﾌﾞﾗﾘを照合する\n"
              "                     (繰り返し指定できる)。FileName の名前のﾌｧｲﾙ (大文字か\n"
              "                     小文字か、全角か半角かは問わない) がちょうど Byte の\n"
              "                     大きさなら present、大きさが違えば differs、その名前の\n"
              "                     ﾌｧｲﾙがなければ missing。ﾌｫﾙﾀﾞへのﾘﾝｸには入らず、\n"
              "                     DIR の中は何も開かず変更もしない\n"
              "      --status=LIST  LIST (ｶﾝﾏ区切り: present, differs, missing, candidate。\n"
              "                     最後は、どのｴﾝﾄﾘも名指ししない同じ大きさのﾌｧｲﾙがある\n"
              "                     missing のｴﾝﾄﾘ) の状態のｴﾝﾄﾘだけを残す。\n"
              "                     --status=missing で欠けているものの一覧を書く\n"
              "      --unknown      代わりに、どのｴﾝﾄﾘも名指ししないﾌｧｲﾙのﾊﾟｽを 1 行に\n"
              "                     1 つずつ並べ替えて書く (端末には、--raw を付けなければ\n"
              "                     制御文字を U+FFFD にした文字列として書く)\n"
              "  -z, --null         --unknown の各ﾊﾟｽを改行ではなく NUL で終える\n"
              "      --encoding=ENC         すべてのﾌｧｲﾙを ENC として読む: auto (既定:\n"
              "                             ﾌｧｲﾙごとに判定)、shift-jis、euc-jp、utf-8\n"
              "      --output-encoding=ENC  一覧を shift-jis、euc-jp、utf-8 のいずれかで\n"
              "                             書く (既定: 読み込んだﾌｧｲﾙがすべて同じ文字\n"
              "                             ｺｰﾄﾞならそれ、違えば shift-jis)\n"
              "      --lang=LANG    ﾒｯｾｰｼﾞを LANG で出す: ja (日本語) か en (英語)。既定は\n"
              "                     ｼｽﾃﾑの言語\n"
              "  -h, --help         このﾍﾙﾌﾟを表示して終了する\n"
              "      --version      ﾊﾞｰｼﾞｮﾝを表示して終了する\n"
              "\n"
              "--check とともに使うと、--csv は Status、Found、Candidates の欄を加え、\n"
              "--figures は状態ごとの件数と、どのｴﾝﾄﾘも名指ししないﾌｧｲﾙの数を加えます。\n"
              "\n"
              "終了ｽﾃｰﾀｽ: 0 完了 (照合の結果によらない)、1 ﾌｧｲﾙかﾌｫﾙﾀﾞを読み書きできな\n"
              "かった、2 使い方の誤り、3 最後のｴﾝﾄﾘより前にﾗｲﾌﾞﾗﾘが満杯 (10,000 件) に\n"
              "なった。\n");
}

namespace {

// These start at 256 so that they can't equal a character: getopt_long returns them through the
// same int as the short letters ('k' is 107), ':' and '?'.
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
    OptLang,
};

// With a null flag pointer getopt_long returns the last column, so a long option and its short
// letter reach the same case. The row of nulls ends the table for getopt_long and for the loop in
// LongOptionComplaint.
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
    {"lang", required_argument, nullptr, OptLang},
    {nullptr, 0, nullptr, 0},
};

// Case is ignored but the name must be whole: "FILENAME" is found, "file" is not. The names in the
// table must stay in lower case, since they are compared with the lowered word.
std::optional<TSortKey> KeyNamed(const std::string& Given)
{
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
    // A short option, a file name or a bare "--" is no long option; the empty answer sends
    // Complaint on to optopt.
    if (!Word.starts_with("--") || Word.size() == 2) return std::nullopt;
    const std::string_view Given = Word.substr(2);
    // Without '=' find gives npos and the name is all of Given. For "--key=" the name is "key",
    // shorter than Given, so an empty value still counts as a value.
    const std::string_view Name = Given.substr(0, Given.find('='));
    std::vector<const option*> Candidates;
    for (const option* Option = LongOptions; Option->name; ++Option) {
        const std::string_view Full = Option->name;
        // An exact name beats the longer ones it begins: "--csv=x" is about --csv, though
        // "csv-spreadsheet" and "csv-exact" start the same way.
        if (Full == Name) {
            Candidates = {Option};
            break;
        }
        // getopt_long accepts unambiguous abbreviations, so "--li" has to lead to --list here as
        // well.
        if (Full.starts_with(Name)) Candidates.push_back(Option);
    }
    if (Candidates.empty()) return Tr("ｵﾌﾟｼｮﾝ '{0}' を認識できません", {Word});
    // No two rows return the same value, so two partial matches are a real ambiguity. "--l" lists
    // '--list' and '--lang', in table order; each brings its own leading space.
    if (Candidates.size() > 1) {
        std::string Possibilities;
        for (const option* Option : Candidates) Possibilities += " '--" + std::string(Option->name) + "'";
        return Tr("ｵﾌﾟｼｮﾝ '{0}' はあいまいです。候補:{1}", {Word, Possibilities});
    }
    // One option is left, so the fault can only be its value. The messages give its full name even
    // if it was abbreviated: "--li=5" is reported as '--list'.
    const option& Found = *Candidates.front();
    const bool Valued = Name.size() < Given.size();
    if (Found.has_arg == no_argument && Valued)
        return Tr("ｵﾌﾟｼｮﾝ '{0}' は引数を取りません", {"--" + std::string(Found.name)});
    // Only reached when the word was the last one, so the value is missing.
    if (Found.has_arg == required_argument && !Valued)
        return Tr("ｵﾌﾟｼｮﾝ '{0}' には引数が必要です", {"--" + std::string(Found.name)});
    return std::nullopt;
}

// getopt_long's own wording, without its program name. Word is the last
// word getopt_long finished with; a short option's complaint is about
// optopt in the word it is reading, which may be the next one.
std::string Complaint(int Option, const char* Word)
{
    // A null Word becomes an empty one, because a string_view can't be built from a null pointer.
    if (const auto Long = LongOptionComplaint(Word ? Word : "")) return *Long;
    const std::string Letter(1, static_cast<char>(optopt));
    return Option == ':' ? Tr("ｵﾌﾟｼｮﾝには引数が必要です -- '{0}'", {Letter}) : Tr("不正なｵﾌﾟｼｮﾝです -- '{0}'", {Letter});
}

// The statuses of a comma-separated list of their words.
std::optional<TStatusChoice> StatusesNamed(std::string_view List)
{
    // The words add up, in any order, and a repeated one changes nothing. They must match exactly:
    // a capital, a space after the comma or an empty word, as in "missing,", refuses the whole
    // list.
    TStatusChoice Choice;
    for (;;) {
        const std::size_t Comma = List.find(',');
        const std::string_view Word = List.substr(0, Comma);
        if (Word == "present") Choice.Present = true;
        else if (Word == "differs") Choice.Differs = true;
        else if (Word == "missing") Choice.Missing = true;
        else if (Word == "candidate") Choice.Candidate = true;
        else return std::nullopt;
        if (Comma == std::string_view::npos) return Choice;
        // Drops the word just read and its comma: for "missing,candidate" the comma is at 7, so 8
        // characters go and "candidate" is left.
        List.remove_prefix(Comma + 1);
    }
}

} // namespace

// On failure Error holds the message and nothing is returned; on success Error is left untouched.
// Of a repeated option the last value counts, except that --check collects its folders and the
// output modes must agree.
std::optional<TSortOptions> ParseOptions(int Argc, char** Argv, std::string& Error)
{
    TSortOptions Options;
    // Tells a mode the user asked for from the one Options starts with, so that the first mode
    // option never clashes with the default.
    bool ModeGiven = false;
    // Keeps getopt_long from printing its own messages; Error is the one report.
    opterr = 0;
    // Starts at the word after the program name, wherever an earlier parse left the index.
    optind = 1;
    for (;;) {
        // The leading ':' makes a missing value come back as ':' rather than '?', which is how
        // Complaint tells the two apart.
        const int Option = getopt_long(Argc, Argv, ":k:adho:z", LongOptions, nullptr);
        if (Option == -1) break;
        switch (Option) {
        case 'k':
            if (const auto Key = KeyNamed(optarg)) {
                Options.Key = *Key;
                break;
            }
            Error = Tr("不正なｷｰ '{0}' です (No, Byte, Ref, ID, FileName, Date, SoftName のいずれか)", {optarg});
            return std::nullopt;
        case 'a': Options.Order = TSortOrder::Ascending; break;
        case 'd': Options.Order = TSortOrder::Descending; break;
        case 'o': Options.OutputPath = optarg; break;
        case OptFind: Options.Find = optarg; break;
        // Help and version don't end the loop, so a mistake later on the line is still reported.
        case 'h': Options.Help = true; break;
        case OptVersion: Options.Version = true; break;
        case OptRaw: Options.Raw = true; break;
        case OptCheck: Options.CheckFolders.push_back(optarg); break;
        case 'z': Options.NulSeparated = true; break;
        case OptLang:
            Options.Language = LanguageNamed(optarg);
            if (Options.Language) break;
            Error = Tr("不正な言語 '{0}' です (ja か en)", {optarg});
            return std::nullopt;
        case OptStatus:
            Options.Statuses = StatusesNamed(optarg);
            if (Options.Statuses) break;
            Error = Tr("不正な状態の並び '{0}' です (present, differs, missing, candidate)", {optarg});
            return std::nullopt;
        case OptEncoding:
        case OptOutputEncoding: {
            const auto Encoding = EncodingNamed(optarg);
            // "auto" is valid for reading only. It has no encoding of its own, so the empty
            // optional is stored, which also undoes an earlier --encoding.
            const bool Auto = Option == OptEncoding && std::string_view(optarg) == "auto";
            if (!Encoding && !Auto) {
                Error = Option == OptEncoding
                            ? Tr("不正な文字ｺｰﾄﾞ '{0}' です (auto, shift-jis, euc-jp, utf-8 のいずれか)", {optarg})
                            : Tr("不正な文字ｺｰﾄﾞ '{0}' です (shift-jis, euc-jp, utf-8 のいずれか)", {optarg});
                return std::nullopt;
            }
            (Option == OptEncoding ? Options.InputEncoding : Options.OutputEncoding) = Encoding;
            break;
        }
        // Each form sets its own flag and then selects CSV like --csv, so both may be given
        // together.
        case OptCsvSpreadsheet:
        case OptCsvExact:
            (Option == OptCsvSpreadsheet ? Options.CsvForm.Spreadsheet : Options.CsvForm.Exact) = true;
            [[fallthrough]];
        case OptList:
        case OptFigures:
        case OptUnknown:
        case OptCsv: {
            const TOutputMode Mode = Option == OptList      ? TOutputMode::List
                                     : Option == OptFigures ? TOutputMode::Figures
                                     : Option == OptUnknown ? TOutputMode::Unknown
                                                            : TOutputMode::Csv;
            // Only a different mode is refused: "--list --list" passes, "--csv --list" doesn't.
            if (ModeGiven && Options.Mode != Mode) {
                Error = Tr("--list, --figures, --csv (どの形でも), --unknown は同時に指定できません");
                return std::nullopt;
            }
            Options.Mode = Mode;
            ModeGiven = true;
            break;
        }
        // Every option in the table and the short string has its case above, so this is '?' or
        // ':'.
        default:
            Error = Complaint(Option, Argv[optind - 1]);
            return std::nullopt;
        }
    }
    // getopt_long has moved the file names behind the options, so they run from optind to the end.
    Options.Files.assign(Argv + optind, Argv + Argc);
    // Returns before the rules below, so "--version --unknown" is accepted without a folder, and
    // Files may be empty here.
    if (Options.Help || Options.Version) return Options;
    // When both options lack a folder, --status is the one named.
    if (Options.CheckFolders.empty() && (Options.Statuses || Options.Mode == TOutputMode::Unknown)) {
        Error = Tr("{0} には --check=DIR が必要です", {Options.Statuses ? "--status" : "--unknown"});
        return std::nullopt;
    }
    if (Options.NulSeparated && Options.Mode != TOutputMode::Unknown) {
        Error = Tr("-z は --unknown とともにしか使えません");
        return std::nullopt;
    }
    // From here on Files has at least one name, and no file at all means the same as "-".
    if (Options.Files.empty()) Options.Files.push_back("-");
    // Standard input can be read through just once, so a second "-" would have nothing left to
    // read.
    if (std::count(Options.Files.begin(), Options.Files.end(), "-") > 1) {
        Error = Tr("標準入力 '-' が 2 回以上指定されています");
        return std::nullopt;
    }
    return Options;
}

} // namespace quenteb

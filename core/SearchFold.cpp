#include "SearchFold.h"

#include "AsciiCase.h"
#include "CaseFolding.h"
#include "CharacterTables.h"
#include "ShiftJisText.h"
#include "Utf8.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace quenteb {

namespace {

constexpr char32_t YenSign = 0xA5;
constexpr char32_t VoicedMark = 0x3099;
constexpr char32_t SemiVoicedMark = 0x309A;

// Half-width U+FF61 to U+FF9D as full width.
constexpr std::u32string_view HalfWidthForms = U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン";

// How a backslash is read: as itself in text, as the yen sign in Shift-JIS
// listings.
enum class TBackslash { Backslash, YenSign };

// The character that code page 932 has at the code it writes c with: 〜 is
// ～, — is ―. Every such c lies between ¢ and 〜; only double-byte codes
// count, since 0x5C and 0x7E are ASCII in text.
char32_t Cp932Form(char32_t c)
{
    if (c < 0xA2 || c > 0x301C) return c;
    const auto Code = Cp932Code(c);
    if (!Code || *Code <= 0xFF) return c;
    return Cp932Character(static_cast<unsigned char>(*Code >> 8), static_cast<unsigned char>(*Code & 0xFF));
}

// The compatibility form of one character (NFKC's mapping, before marks
// are ordered and joined), with c first taken as code page 932 has it.
void AppendCompatible(std::u32string& Out, char32_t c, TBackslash Backslash)
{
    if (c == U'\\' && Backslash == TBackslash::YenSign) {
        Out += YenSign;
        return;
    }
    c = Cp932Form(c);
    switch (c) {
    case 0x3000: Out += U' '; return;
    case 0x3036: Out += U'〒'; return;
    case 0x3038: Out += U'十'; return;
    case 0x3039: Out += U'卄'; return;
    case 0x303A: Out += U'卅'; return;
    case 0x309B: Out += {U' ', VoicedMark}; return;
    case 0x309C: Out += {U' ', SemiVoicedMark}; return;
    case 0x309F: Out += U"より"; return;
    case 0x30FF: Out += U"コト"; return;
    case 0xFF5F: Out += U'⦅'; return;
    case 0xFF60: Out += U'⦆'; return;
    case 0xFF9E: Out += VoicedMark; return;
    case 0xFF9F: Out += SemiVoicedMark; return;
    case 0xFFE3: Out += {U' ', 0x0304}; return;  // FULLWIDTH MACRON
    case 0xFFE4: Out += 0xA6; return;
    case 0xFFE5: Out += YenSign; return;
    case 0xFFE6: Out += 0x20A9; return;
    case 0xFFE8: Out += 0x2502; return;
    case 0xFFED: Out += 0x25A0; return;
    case 0xFFEE: Out += 0x25CB; return;
    }
    if (c >= 0xFF01 && c <= 0xFF5E) Out += static_cast<char32_t>(c - 0xFEE0);  // full-width ASCII
    else if (c >= 0xFF61 && c <= 0xFF9D) Out += HalfWidthForms[c - 0xFF61];
    else if (c >= 0xFFE0 && c <= 0xFFE2) Out += static_cast<char32_t>(c == 0xFFE2 ? 0xAC : c - 0xFF3E);  // ¢ £ ¬
    else if (c >= 0xFFE9 && c <= 0xFFEC) Out += static_cast<char32_t>(c - 0xDE59);  // arrows
    else Out += c;
}

// Unicode's canonical combining class of the marks in the folded ranges.
int CombiningClass(char32_t c)
{
    switch (c) {
    case VoicedMark:
    case SemiVoicedMark: return 8;
    case 0x302A: return 218;
    case 0x302B: return 228;
    case 0x302C: return 232;
    case 0x302D: return 222;
    case 0x302E:
    case 0x302F: return 224;
    case 0x0304: return 230;  // the macron of ￣
    default: return 0;
    }
}

bool IsKatakana(char32_t c) { return (c >= 0x30A1 && c <= 0x30F6) || c == 0x30FD || c == 0x30FE; }

// The kana that Base and the voicing Mark make together, or 0.
char32_t Composed(char32_t Base, char32_t Mark)
{
    const bool Katakana = IsKatakana(Base);
    const char32_t Hiragana = Katakana ? Base - 0x60 : Base;
    const char32_t Shift = Katakana ? 0x60 : 0;
    const bool HaRow = Hiragana >= 0x306F && Hiragana <= 0x307B && (Hiragana - 0x306F) % 3 == 0;  // はひふへほ
    if (Mark == SemiVoicedMark) return HaRow ? Base + 2 : 0;
    const bool KaToChi = Hiragana >= 0x304B && Hiragana <= 0x3061 && (Hiragana - 0x304B) % 2 == 0;  // か to ち
    const bool TsuToTo = Hiragana >= 0x3064 && Hiragana <= 0x3068 && (Hiragana - 0x3064) % 2 == 0;  // つてと
    if (KaToChi || TsuToTo || HaRow) return Base + 1;
    if (Hiragana == U'う') return 0x3094 + Shift;
    if (Hiragana == U'ゝ') return U'ゞ' + Shift;
    if (Base >= U'ワ' && Base <= U'ヲ') return Base + 8;  // ヷヸヹヺ
    return 0;
}

// Orders each run of marks by combining class, then joins a voicing mark to
// the kana right before it, as NFKC does.
void OrderAndJoinMarks(std::u32string& Text)
{
    for (auto Run = Text.begin(); Run != Text.end();) {
        if (CombiningClass(*Run) == 0) {
            ++Run;
            continue;
        }
        const auto End = std::find_if(Run, Text.end(), [](char32_t c) { return CombiningClass(c) == 0; });
        std::stable_sort(Run, End, [](char32_t a, char32_t b) { return CombiningClass(a) < CombiningClass(b); });
        Run = End;
    }
    std::size_t Kept = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char32_t c = Text[i];
        if (Kept > 0 && (c == VoicedMark || c == SemiVoicedMark)) {
            if (const char32_t Joined = Composed(Text[Kept - 1], c)) {
                Text[Kept - 1] = Joined;
                continue;
            }
        }
        Text[Kept++] = c;
    }
    Text.resize(Kept);
}

char32_t CaseAndKanaFolded(char32_t c)
{
    if (c < 0x80) return static_cast<unsigned char>(AsciiLower(static_cast<char>(c)));
    if (IsKatakana(c)) return c - 0x60;
    return SimpleCaseFolded(c);
}

// ASCII that folds by case alone.
bool IsPlainAscii(std::string_view Text, TBackslash Backslash)
{
    return std::all_of(Text.begin(), Text.end(), [Backslash](char c) {
        return static_cast<unsigned char>(c) < 0x80 && (c != '\\' || Backslash == TBackslash::Backslash);
    });
}

void AppendFoldedText(std::string& Folded, std::string_view Utf8, TBackslash Backslash)
{
    if (IsPlainAscii(Utf8, Backslash)) {
        const std::size_t Begin = Folded.size();
        Folded += Utf8;
        std::transform(Folded.begin() + static_cast<std::ptrdiff_t>(Begin), Folded.end(), Folded.begin() + static_cast<std::ptrdiff_t>(Begin),
                       AsciiLower);
        return;
    }
    // Reused between calls: folding a library calls this for every field.
    thread_local std::u32string Compatible;
    Compatible.clear();
    bool Marks = false;
    while (!Utf8.empty()) {
        const TUtf8Character Character = FirstUtf8Character(Utf8);
        AppendCompatible(Compatible, Character.Value, Backslash);
        Marks = Marks || CombiningClass(Compatible.back()) != 0;
        Utf8.remove_prefix(Character.Length);
    }
    if (Marks) OrderAndJoinMarks(Compatible);
    Folded.reserve(Folded.size() + Compatible.size() * 3);
    for (const char32_t c : Compatible) AppendUtf8(Folded, CaseAndKanaFolded(c));
}

} // namespace

void AppendFolded(std::string& Folded, std::string_view Utf8) { AppendFoldedText(Folded, Utf8, TBackslash::Backslash); }

std::string Folded(std::string_view Utf8)
{
    std::string Text;
    AppendFolded(Text, Utf8);
    return Text;
}

void AppendFoldedShiftJis(std::string& Folded, std::string_view Bytes)
{
    thread_local std::string Decoded;
    Decoded.clear();
    AppendShiftJisAsUtf8(Decoded, Bytes);
    // Only the byte 0x5C decodes as a backslash (0x815F is ＼).
    AppendFoldedText(Folded, Decoded, TBackslash::YenSign);
}

void AppendFoldedWithYenSign(std::string& Folded, std::string_view Utf8)
{
    AppendFoldedText(Folded, Utf8, TBackslash::YenSign);
}

std::string FoldedShiftJis(std::string_view Bytes)
{
    std::string Text;
    AppendFoldedShiftJis(Text, Bytes);
    return Text;
}

std::string FoldedForShiftJis(std::string_view Utf8)
{
    std::string Text;
    AppendFoldedText(Text, Utf8, TBackslash::YenSign);
    return Text;
}

} // namespace quenteb

#include "DiskName.h"

#include "ShiftJisText.h"
#include "Utf8.h"

namespace quenteb {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsUtf8(std::string_view Bytes)
{
    while (!Bytes.empty()) {
        const TUtf8Character Character = FirstUtf8Character(Bytes);
        if (Character.Value == Replacement && Character.Length == 1) return false;
        Bytes.remove_prefix(Character.Length);
    }
    return true;
}

} // namespace

std::optional<std::string> DiskNameText(std::string_view Bytes)
{
    if (IsUtf8(Bytes)) return std::string(Bytes);
    // Shift-JIS has no U+FFFD of its own: one in the reading is a byte that
    // is no character. The bytes that code page 932 leaves undefined
    // (shown as U+0080 and U+F8F0 to U+F8F3) are no character of a name either.
    std::string Text = DecodeShiftJis(Bytes);
    for (const std::string_view NoCharacter : {"\xEF\xBF\xBD", "\xC2\x80", "\xEF\xA3\xB0", "\xEF\xA3\xB1", "\xEF\xA3\xB2", "\xEF\xA3\xB3"})
        if (Text.find(NoCharacter) != std::string::npos) return std::nullopt;
    return Text;
}

std::string DiskPathText(std::string_view Path)
{
    std::string Text;
    for (;;) {
        const std::size_t Slash = Path.find('/');
        const std::string_view Part = Path.substr(0, Slash);
        if (const auto Name = DiskNameText(Part)) {
            Text += *Name;
        } else {
            for (std::string_view Rest = Part; !Rest.empty();) {
                const TUtf8Character Character = FirstUtf8Character(Rest);
                AppendUtf8(Text, Character.Value);
                Rest.remove_prefix(Character.Length);
            }
        }
        if (Slash == std::string_view::npos) return Text;
        Text += '/';
        Path.remove_prefix(Slash + 1);
    }
}

} // namespace quenteb

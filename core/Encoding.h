#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quenteb {

// The encodings a listing may come in. Inside the program every line is
// Shift-JIS (code page 932), so that a column position is a Shift-JIS byte
// whatever the file's encoding; a record also keeps its line as read where
// that is needed to save it again byte for byte.
enum class TEncoding : std::uint8_t { ShiftJis, EucJp, Utf8 };

struct TFileEncoding {
    TEncoding Encoding = TEncoding::ShiftJis;
    bool ByteOrderMark = false;  // UTF-8 only

    bool operator==(const TFileEncoding&) const = default;
};

inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// "shift-jis", "euc-jp", "utf-8" (the names quenteb-sort takes, in any case).
std::string_view EncodingName(TEncoding Encoding);
std::optional<TEncoding> EncodingNamed(std::string_view Name);

// Tells a file's encoding from its bytes, fed in pieces from its start:
// UTF-8 when it starts with the byte order mark, or when it is valid UTF-8
// and holds a byte above 127; EUC-JP when it cannot be Shift-JIS, or when
// it could be both and the detector made for the job (uchardet) says so
// (or, on too little text for uchardet, when more of its lines are entries
// whose every character exists in EUC-JP than in Shift-JIS, or as many
// and more lines whose characters all exist); Shift-JIS otherwise, pure
// ASCII included.
class TEncodingDetector {
public:
    TEncodingDetector();
    ~TEncodingDetector();
    TEncodingDetector(const TEncodingDetector&) = delete;
    TEncodingDetector& operator=(const TEncodingDetector&) = delete;

    void Feed(std::string_view Bytes);
    // True when the bytes still to come cannot change the result.
    bool Decided() const;
    TFileEncoding Result();
    // No byte above 127 was seen: the text reads the same in every encoding.
    bool OnlyAscii() const;

private:
    struct TState;
    std::unique_ptr<TState> State;
};

// Converts the lines of a UTF-8 or EUC-JP file to Shift-JIS. Characters
// that Shift-JIS cannot hold become "〓", except the six that JIS-based
// converters produce and YEN SIGN, OVERLINE and EM DASH, which take the code
// page 932 codes of the like characters; invalid bytes, a character broken
// off at the end of the line and tag characters (which only label the text
// around them) become "〓" too. Replaced counts them all.
class TToShiftJis {
public:
    explicit TToShiftJis(TEncoding From) : From(From) {}

    // The line in Shift-JIS, at most MaxBytes long; valid until the next call.
    std::string_view Convert(std::string_view Line, std::size_t MaxBytes);
    // How many bytes of the last line converted the result holds.
    std::size_t Consumed() const { return ConsumedCount; }
    std::size_t Replaced() const { return ReplacedCount; }

private:
    TEncoding From;
    std::string Line;
    std::size_t ConsumedCount = 0;
    std::size_t ReplacedCount = 0;
};

// Appends Line, which is in the encoding From, in the encoding To, and
// returns how many characters To could not carry. In the same encoding the
// line is appended as it is. Otherwise every character that To lacks, and
// every byte sequence that is no character, becomes "〓" in Shift-JIS and
// EUC-JP; in UTF-8 a code that code page 932 leaves undefined shows as
// Windows shows it (U+FFFD, U+0080, U+F8F0 to U+F8F3) and its user-defined
// area as the private-use characters U+E000 to U+E757, and those count too.
std::size_t AppendConverted(std::string& Text, std::string_view Line, TEncoding From, TEncoding To);

} // namespace quenteb

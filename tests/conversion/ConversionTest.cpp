#include "Encoding.h"
#include "ShiftJisText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

using namespace quenteb;

namespace {

std::string FromHex(const std::string& Hex)
{
    std::string Bytes;
    if (Hex == "-") return Bytes;
    for (std::size_t i = 0; i + 1 < Hex.size(); i += 2) Bytes += static_cast<char>(std::stoi(Hex.substr(i, 2), nullptr, 16));
    return Bytes;
}

std::string ToHex(const std::string& Bytes)
{
    static const char Digits[] = "0123456789abcdef";
    std::string Hex;
    for (const char c : Bytes) {
        Hex += Digits[static_cast<unsigned char>(c) >> 4];
        Hex += Digits[static_cast<unsigned char>(c) & 15];
    }
    return Hex.empty() ? "-" : Hex;
}

struct TResult {
    std::string Bytes;
    std::size_t Replaced = 0;
};

TResult Converted(const std::string& Kind, const std::string& Input)
{
    TResult Result;
    if (Kind == "show") {
        Result.Bytes = DecodeShiftJis(Input);
    } else if (Kind == "show-safe") {
        Result.Bytes = DecodeShiftJis(Input, TControlCharacters::Replace);
    } else if (Kind == "to-utf8" || Kind == "to-euc") {
        Result.Replaced = AppendConverted(Result.Bytes, Input, TEncoding::ShiftJis, Kind == "to-utf8" ? TEncoding::Utf8 : TEncoding::EucJp);
    } else {
        TToShiftJis Converter(Kind == "from-utf8" ? TEncoding::Utf8 : TEncoding::EucJp);
        Result.Bytes = Converter.Convert(Input, 100);
        Result.Replaced = Converter.Replaced();
    }
    return Result;
}

// The expected data holds every single byte and lead/trail pair of code
// page 932, every BMP code point in UTF-8 and every JIS X 0208 and JIS X
// 0212 cell in EUC-JP, with what glibc's iconv made of them (made by
// glibc-conversions.py).
TEST(Conversions, GiveWhatGlibcsIconvGaveForEveryCode)
{
    std::ifstream File(CONVERSION_EXPECTATIONS);
    ASSERT_TRUE(File) << CONVERSION_EXPECTATIONS;
    std::map<std::string, std::size_t> Cases;
    std::size_t Wrong = 0;
    std::string Text;
    while (std::getline(File, Text)) {
        std::istringstream Fields(Text);
        std::string Kind, Input, Output;
        std::size_t Replaced = 0;
        ASSERT_TRUE(Fields >> Kind >> Input >> Output >> Replaced) << Text;
        ++Cases[Kind];
        const TResult Result = Converted(Kind, FromHex(Input));
        if (ToHex(Result.Bytes) == Output && Result.Replaced == Replaced) continue;
        if (++Wrong <= 20)
            ADD_FAILURE() << Kind << " " << Input << ": " << ToHex(Result.Bytes) << " " << Result.Replaced << ", glibc "
                          << Output << " " << Replaced;
    }
    EXPECT_EQ(Wrong, 0u);
    // 256 single bytes and 60 lead bytes with every byte after them; the
    // BMP; the 94 x 94 cells of JIS X 0208 and of JIS X 0212.
    for (const char* Kind : {"show", "show-safe", "to-utf8", "to-euc"}) EXPECT_GE(Cases[Kind], 256u + 60 * 256) << Kind;
    EXPECT_GE(Cases["from-utf8"], 0x10000u);
    EXPECT_GE(Cases["from-euc"], 2u * 94 * 94);
}

} // namespace

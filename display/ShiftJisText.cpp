#include "ShiftJisText.h"

#include <QStringDecoder>

namespace {

constexpr const char* CodecName = "windows-31j";

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Trail bytes share values with lead bytes, so only a scan from the start
// tells whether the last byte opens a character.
bool EndsInHalfCharacter(std::string_view Bytes)
{
    std::size_t i = 0;
    while (i < Bytes.size()) i += IsLeadByte(static_cast<unsigned char>(Bytes[i])) ? 2 : 1;
    return i > Bytes.size();
}

} // namespace

bool ShiftJisAvailable() { return QStringDecoder(CodecName).isValid(); }

QString DecodeShiftJis(std::string_view Bytes)
{
    static QStringDecoder Decoder(CodecName, QStringDecoder::Flag::Stateless);
    const bool Half = EndsInHalfCharacter(Bytes);
    if (Half) Bytes.remove_suffix(1);
    QString Text = Decoder.decode(QByteArrayView(Bytes.data(), static_cast<qsizetype>(Bytes.size())));
    if (Half) Text += QChar(QChar::ReplacementCharacter);
    return Text;
}

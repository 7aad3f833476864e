#pragma once

#include "Encoding.h"
#include "platform/Files.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace quenteb {

// Splits the bytes of a listing into lines as they arrive, in pieces of any
// size: CR LF, a lone CR and a lone LF each end a line (LF CR is two line
// ends); the first Ctrl-Z ends the text, cutting its line there; a last line
// without a line end is a line; there is no empty line after the last line
// end. Each line reaches OnLine without its line end, cut to MaxLineBytes,
// so memory stays bounded whatever the length of a line. OnLine returns
// false to stop.
class TLineSplitter {
public:
    explicit TLineSplitter(std::size_t MaxLineBytes) : MaxLineBytes(MaxLineBytes) {}

    // False once the text has ended (Ctrl-Z, or OnLine asked to stop).
    template <typename F>
    bool Feed(std::string_view Bytes, F&& OnLine);
    // The last line, when it has no line end.
    template <typename F>
    void Finish(F&& OnLine);

private:
    void Keep(std::string_view Part);

    std::size_t MaxLineBytes;
    std::string Pending;    // the kept start of a line begun in an earlier piece
    bool InLine = false;    // a line has begun and not yet ended
    bool SkipLf = false;    // the previous piece ended in CR: an LF now belongs to it
    bool Ended = false;
};

// Every line of a text held whole, without a length limit.
template <typename F>
void SplitLines(std::string_view Text, F&& OnLine)
{
    TLineSplitter Splitter(std::numeric_limits<std::size_t>::max());
    if (Splitter.Feed(Text, OnLine)) Splitter.Finish(OnLine);
}

// How a path may be read.
enum class TOpenRule {
    // The window: regular files only, so a pipe without a writer can never
    // block it; "-" is a file like any other.
    RegularFilesOnly,
    // The batch sorter: anything readable, as cat reads it; "-" is
    // standard input.
    AnyFileOrStandardInput,
};

// The name by which errors of "-" refer to standard input.
inline constexpr std::string_view StandardInputName = "standard input";

// How a file was read: its encoding, and how many characters that
// Shift-JIS cannot hold were replaced by "〓".
struct TFileRead {
    TFileEncoding Encoding;
    std::size_t Replaced = 0;
    // Detection found no byte above 127: any encoding reads the file alike.
    bool Ascii = false;
};

// A line as a reader passes it on: in Shift-JIS, and the bytes of the file
// that the Shift-JIS text holds, in the file's encoding.
struct TReadLine {
    std::string_view ShiftJis;
    std::string_view AsRead;
    TEncoding Encoding = TEncoding::ShiftJis;
    // The file's line goes on past what ShiftJis holds of it: converted,
    // a character that would not fit was left out.
    bool Longer = false;
};

// Reads files in bounded pieces and passes their lines to OnLine as
// TReadLine, converted to Shift-JIS from the file's encoding (detected,
// unless one is given). Throws EInOutError when a file cannot be opened or
// read.
class TLineFileReader {
public:
    TLineFileReader();
    TLineFileReader(const TLineFileReader&) = delete;
    TLineFileReader& operator=(const TLineFileReader&) = delete;

    template <typename F>
    TFileRead Read(const std::string& Path, TOpenRule Rule, std::optional<TEncoding> Encoding,
                   std::size_t MaxLineBytes, F&& OnLine)
    {
        TFileHandle File = Open(Path, Rule);
        const std::string& Name = NameOf(Path, Rule);
        TFileRead Info;
        if (Encoding) Info.Encoding.Encoding = *Encoding;
        else Detect(File, Name, Info);
        if (Info.Encoding.Encoding == TEncoding::ShiftJis) {
            ReadLines(File, Name, Info.Encoding, MaxLineBytes,
                      [&](std::string_view Line) { return OnLine(TReadLine{Line, Line, TEncoding::ShiftJis}); });
        } else {
            // A UTF-8 character may take three bytes for one of Shift-JIS.
            TToShiftJis Converter(Info.Encoding.Encoding);
            ReadLines(File, Name, Info.Encoding, MaxLineBytes * 4, [&](std::string_view Line) {
                const std::string_view ShiftJis = Converter.Convert(Line, MaxLineBytes);
                return OnLine(TReadLine{ShiftJis, Line.substr(0, Converter.Consumed()), Info.Encoding.Encoding,
                                        Converter.Consumed() < Line.size()});
            });
            Info.Replaced = Converter.Replaced();
        }
        return Info;
    }

private:
    static TFileHandle Open(const std::string& Path, TOpenRule Rule);
    // What errors call the file: standard input by that name.
    static const std::string& NameOf(const std::string& Path, TOpenRule Rule);
    std::string_view ReadPiece(const TFileHandle& File, const std::string& Name);
    // Detects the encoding (and whether the file is ASCII) and rewinds; a
    // pipe is first copied to a temporary file, which then takes the place
    // of File.
    void Detect(TFileHandle& File, const std::string& Name, TFileRead& Info);

    template <typename F>
    void ReadLines(const TFileHandle& File, const std::string& Name, TFileEncoding& Encoding, std::size_t MaxLineBytes,
                   F&& OnLine)
    {
        TLineSplitter Splitter(MaxLineBytes);
        bool First = true;
        for (;;) {
            std::string_view Piece = ReadPiece(File, Name);
            if (Piece.empty()) {
                Splitter.Finish(OnLine);
                return;
            }
            if (First && Encoding.Encoding == TEncoding::Utf8 && Piece.starts_with(Utf8ByteOrderMark)) {
                Encoding.ByteOrderMark = true;
                Piece.remove_prefix(Utf8ByteOrderMark.size());
            }
            First = false;
            if (!Splitter.Feed(Piece, OnLine)) return;
        }
    }

    std::unique_ptr<char[]> Buffer;  // one buffer for every file, as cat keeps one
};

// --- TLineSplitter ---------------------------------------------------------

inline void TLineSplitter::Keep(std::string_view Part)
{
    if (Pending.size() < MaxLineBytes) Pending.append(Part.substr(0, MaxLineBytes - Pending.size()));
}

template <typename F>
bool TLineSplitter::Feed(std::string_view Bytes, F&& OnLine)
{
    if (Ended) return false;
    const char* p = Bytes.data();
    const char* const End = p + Bytes.size();
    if (SkipLf && p != End) {
        SkipLf = false;
        if (*p == '\n') ++p;
    }
    if (p == End) return true;
    // The next of each mark in the piece, found with memchr (which scans
    // many bytes at a time) and looked for again only once passed.
    const auto Next = [End](const char* From, char Mark) {
        const void* Found = std::memchr(From, Mark, static_cast<std::size_t>(End - From));
        return Found ? static_cast<const char*>(Found) : End;
    };
    const char* NextCr = Next(p, '\r');
    const char* NextLf = Next(p, '\n');
    const char* const NextCtrlZ = Next(p, '\x1A');
    while (p != End) {
        if (NextCr < p) NextCr = Next(p, '\r');
        if (NextLf < p) NextLf = Next(p, '\n');
        const char* const Stop = std::min({NextCr, NextLf, NextCtrlZ});
        const std::string_view Part(p, static_cast<std::size_t>(Stop - p));
        if (Stop == End) {
            Keep(Part);
            InLine = true;
            break;
        }
        const bool CtrlZ = *Stop == '\x1A';
        if (!CtrlZ || InLine || !Part.empty()) {
            std::string_view Line = Part.substr(0, MaxLineBytes);
            if (InLine) {
                Keep(Part);
                Line = Pending;
            }
            const bool Go = OnLine(Line);
            Pending.clear();
            InLine = false;
            if (!Go) {
                Ended = true;
                return false;
            }
        }
        if (CtrlZ) {
            Ended = true;
            return false;
        }
        p = Stop + 1;
        if (*Stop == '\r') {
            if (p == End) SkipLf = true;
            else if (*p == '\n') ++p;
        }
    }
    return true;
}

template <typename F>
void TLineSplitter::Finish(F&& OnLine)
{
    if (Ended) return;
    Ended = true;
    if (InLine) OnLine(std::string_view(Pending));
    Pending.clear();
    InLine = false;
}

} // namespace quenteb

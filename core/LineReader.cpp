/*
 * Opens a path or standard input, finds out the encoding when the caller gave none, and hands over
 * the bytes in pieces of at most 64 KiB. Read, in the header, drives it: Open, then Detect if
 * needed, then ReadPiece until a piece comes back empty. The pieces share one Buffer, so a piece
 * holds only until the next ReadPiece.
 */
#include "LineReader.h"

#include "BlockWriter.h"
#include "InOutError.h"

namespace quenteb {

namespace {

constexpr std::size_t PieceSize = 64 * 1024;

// A std::string, because NameOf returns a reference and needs an object that outlives the call.
const std::string StandardInputLabel(StandardInputName);

bool IsStandardInput(const std::string& Path, TOpenRule Rule)
{
    return Rule == TOpenRule::AnyFileOrStandardInput && Path == "-";
}

} // namespace

TLineFileReader::TLineFileReader() : Buffer(new char[PieceSize]) {}

const std::string& TLineFileReader::NameOf(const std::string& Path, TOpenRule Rule)
{
    return IsStandardInput(Path, Rule) ? StandardInputLabel : Path;
}

TFileHandle TLineFileReader::Open(const std::string& Path, TOpenRule Rule)
{
    if (IsStandardInput(Path, Rule)) return Worded([] { return StandardInput(StandardInputLabel); });
    // Without a writer, opening a pipe would wait; opening without waiting
    // lets the window see what it is first. A regular file never waits.
    TFileHandle File = Worded([&] { return OpenForReading(Path, Rule == TOpenRule::RegularFilesOnly); });
    const TFileKind Kind = Worded([&] { return KindOf(File, Path); });
    // Tested before the rule, so a folder is reported as a folder even where only regular files
    // are allowed.
    if (Kind == TFileKind::Folder) throw EInOutError(TInOutCode::IsAFolder, 0, Path);
    if (Rule == TOpenRule::RegularFilesOnly && Kind != TFileKind::Regular)
        throw EInOutError(TInOutCode::NotARegularFile, 0, Path);
    return File;
}

std::string_view TLineFileReader::ReadPiece(const TFileHandle& File, const std::string& Name)
{
    return {Buffer.get(), Worded([&] { return ReadSome(File, Buffer.get(), PieceSize, Name); })};
}

void TLineFileReader::Detect(TFileHandle& File, const std::string& Name, TFileRead& Info)
{
    TEncodingDetector Detector;
    // Standard input may be a file already read in part, so its position is kept instead of taking
    // the start as 0.
    std::optional<std::uint64_t> Start = Worded([&] { return ReadPosition(File, Name); });
    if (!Start) {
        // A pipe cannot be read twice: keep a copy to read the lines from.
        TFileHandle Copy = Worded(AnonymousTemporaryFile);
        TBlockWriter Writer(Copy, TemporaryFolder());
        for (std::string_view Piece = ReadPiece(File, Name); !Piece.empty(); Piece = ReadPiece(File, Name)) {
            Detector.Feed(Piece);
            Writer.Refer(Piece);
            // Piece lies in Buffer, which the next ReadPiece overwrites, so its bytes must be
            // written out before the loop goes on.
            Writer.Flush();
        }
        File = std::move(Copy);
        Start = 0;
    } else {
        while (!Detector.Decided()) {
            const std::string_view Piece = ReadPiece(File, Name);
            if (Piece.empty()) break;
            Detector.Feed(Piece);
        }
    }
    Worded([&] { SeekTo(File, *Start, Name); });
    Info.Encoding.Encoding = Detector.Result().Encoding;
    Info.Ascii = Detector.OnlyAscii();
}

} // namespace quenteb

#include "BlockWriter.h"

#include "InOutError.h"

#include <utility>

namespace quenteb {

TBlockWriter::TBlockWriter(const TFileHandle& File, std::string Name) : File(File), Name(std::move(Name))
{
    Buffer.reserve(BufferSize);
}

void TBlockWriter::Refer(std::string_view Bytes)
{
    if (Bytes.empty()) return;
    if (PieceCount == MaxPieces) Flush();
    Pieces[PieceCount++] = {Bytes.data(), Bytes.size()};
}

void TBlockWriter::Copy(std::string_view Bytes)
{
    if (Bytes.empty()) return;
    if (Bytes.size() > BufferSize) {
        Refer(Bytes);
        Flush();
        return;
    }
    // Make room for both the bytes and their piece before copying: a flush
    // empties the buffer, which a piece queued after it would point into.
    if (Buffer.size() + Bytes.size() > BufferSize || PieceCount == MaxPieces) Flush();
    const std::size_t Start = Buffer.size();
    Buffer.append(Bytes);
    // Copies that follow each other are one piece.
    TPiece* Last = PieceCount > 0 ? &Pieces[PieceCount - 1] : nullptr;
    if (Last && Last->Data + Last->Size == Buffer.data() + Start) {
        Last->Size += Bytes.size();
        return;
    }
    Pieces[PieceCount++] = {Buffer.data() + Start, Bytes.size()};
}

void TBlockWriter::Flush()
{
    Worded([&] { WritePieces(File, Pieces.data(), PieceCount, Name); });
    PieceCount = 0;
    Buffer.clear();
}

} // namespace quenteb

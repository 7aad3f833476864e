#include "BlockWriter.h"

#include "InOutError.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

TBlockWriter::TBlockWriter(int Fd, std::string Name) : Fd(Fd), Name(std::move(Name)) { Buffer.reserve(BufferSize); }

void TBlockWriter::Refer(std::string_view Bytes)
{
    if (Bytes.empty()) return;
    if (PieceCount == MaxPieces) Flush();
    Pieces[PieceCount++] = {const_cast<char*>(Bytes.data()), Bytes.size()};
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
    iovec* Last = PieceCount > 0 ? &Pieces[PieceCount - 1] : nullptr;
    if (Last && static_cast<char*>(Last->iov_base) + Last->iov_len == Buffer.data() + Start) {
        Last->iov_len += Bytes.size();
        return;
    }
    Pieces[PieceCount++] = {Buffer.data() + Start, Bytes.size()};
}
void TBlockWriter::Flush()
{
    iovec* Next = Pieces.data();
    std::size_t Left = PieceCount;
    while (Left > 0) {
        const ssize_t Done = ::writev(Fd, Next, static_cast<int>(Left));
        if (Done < 0) {
            if (errno == EINTR) continue;
            throw EInOutError::FromErrno(errno, Name);
        }
        if (Done == 0) throw EInOutError::FromErrno(EIO, Name);
        // A short write: skip what went out and write the rest.
        auto Written = static_cast<std::size_t>(Done);
        while (Left > 0 && Written >= Next->iov_len) {
            Written -= Next->iov_len;
            ++Next;
            --Left;
        }
        if (Left > 0) {
            Next->iov_base = static_cast<char*>(Next->iov_base) + Written;
            Next->iov_len -= Written;
        }
    }
    PieceCount = 0;
    Buffer.clear();
}

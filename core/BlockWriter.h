#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <sys/uio.h>

// Writes output to a descriptor in large blocks, with every write checked:
// text that stays in place until the next Flush (a record's line) is written
// from where it lies, other text is copied into the writer's own buffer.
// A failed or short write throws EInOutError naming Name.
class TBlockWriter {
public:
    TBlockWriter(int Fd, std::string Name);
    TBlockWriter(const TBlockWriter&) = delete;
    TBlockWriter& operator=(const TBlockWriter&) = delete;

    // Bytes must stay valid until the next Flush.
    void Refer(std::string_view Bytes);
    void Copy(std::string_view Bytes);
    void Flush();

    static constexpr std::size_t MaxPieces = 1024;  // IOV_MAX on Linux
    static constexpr std::size_t BufferSize = 64 * 1024;

private:

    int Fd;
    std::string Name;
    std::array<iovec, MaxPieces> Pieces;
    std::size_t PieceCount = 0;
    std::string Buffer;
};

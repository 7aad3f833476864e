#pragma once

#include "platform/Files.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quenteb {

// Writes output to a file in large blocks, with every write checked: text
// that stays in place until the next Flush (a record's line) is written
// from where it lies, other text is copied into the writer's own buffer.
// A failed or short write throws EInOutError naming Name.
class TBlockWriter {
public:
    TBlockWriter(const TFileHandle& File, std::string Name);
    TBlockWriter(const TBlockWriter&) = delete;
    TBlockWriter& operator=(const TBlockWriter&) = delete;

    // Bytes must stay valid until the next Flush.
    void Refer(std::string_view Bytes);
    void Copy(std::string_view Bytes);
    void Flush();

    static constexpr std::size_t MaxPieces = MaxPiecesAtOnce;
    static constexpr std::size_t BufferSize = 64 * 1024;

private:
    const TFileHandle& File;
    std::string Name;
    std::array<TPiece, MaxPieces> Pieces;
    std::size_t PieceCount = 0;
    std::string Buffer;
};

} // namespace quenteb

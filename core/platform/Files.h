#pragma once

#include "platform/FileHandle.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace quenteb {

// What the core asks of the operating system about files. Paths are UTF-8;
// errors are ESystemError naming the path (or Name) given.

enum class TFileKind { Regular, Folder, Other };

// Opens a file to read from, in binary. NonBlocking keeps a pipe without a
// writer from making the open wait.
TFileHandle OpenForReading(const std::string& Path, bool NonBlocking);
// Creates a file, or empties one, to write to in binary.
TFileHandle CreateForWriting(const std::string& Path);
TFileKind KindOf(const TFileHandle& File, const std::string& Name);
// Whether the file is a terminal (a console on Windows), where a person reads.
bool IsTerminal(const TFileHandle& File);

// Standard input and output, lent; output is written in binary.
TFileHandle StandardInput(const std::string& Name);
TFileHandle StandardOutput();

// Reads what is there, up to Size bytes; 0 at the end.
std::size_t ReadSome(const TFileHandle& File, char* Buffer, std::size_t Size, const std::string& Name);

// Where reading stands, or nothing for a pipe, which cannot go back.
std::optional<std::uint64_t> ReadPosition(const TFileHandle& File, const std::string& Name);
void SeekTo(const TFileHandle& File, std::uint64_t Position, const std::string& Name);

// The size of a regular file, 0 for anything else or an error.
std::uint64_t RegularFileSize(const std::string& Path);

// Whether two paths name one existing file (through links and other names).
bool SameFile(const std::string& A, const std::string& B);

// The folder for temporary files (TMPDIR, TEMP), and an unnamed temporary
// file there, gone once closed; its errors name the folder.
std::string TemporaryFolder();
TFileHandle AnonymousTemporaryFile();

// One piece of output and a loop that writes pieces whole or throws.
struct TPiece {
    const char* Data;
    std::size_t Size;
};
inline constexpr std::size_t MaxPiecesAtOnce = 1024;  // IOV_MAX on Linux
void WritePieces(const TFileHandle& File, TPiece* Pieces, std::size_t Count, const std::string& Name);

} // namespace quenteb

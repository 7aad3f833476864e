/*
 * Does the program's file work through the Windows API: opening, reading, seeking, writing,
 * comparing files and making temporary ones. Paths come in as UTF-8 and are turned into UTF-16 for
 * each call, and failures mostly end in ThrowLastError, which must run before another call changes
 * the last error. Opened files travel as TFileHandle, whose flag says whether it owns the handle
 * and so closes it. WritePieces gathers small pieces in a buffer of its thread and hands the
 * blocks to WriteWhole.
 */
#include "platform/Files.h"

#include "platform/SystemError.h"
#include "platform/Utf16.h"
#include "platform/win32/WindowsFile.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace quenteb {

void ThrowLastError(const std::string& Name) { throw ESystemError::FromSystem(static_cast<int>(::GetLastError()), Name); }

TFileHandle CreateFileUtf8(const std::string& Path, DWORD Access, DWORD Share, DWORD Disposition, DWORD Flags)
{
    const HANDLE Opened = ::CreateFileW(Utf16(Path).c_str(), Access, Share, nullptr, Disposition, Flags, nullptr);
    if (Opened == INVALID_HANDLE_VALUE) ThrowLastError(Path);
    return {reinterpret_cast<TFileHandle::TNative>(Opened), true};
}

void TFileHandle::Close(const std::string& Name)
{
    // The handle is forgotten before it is closed, so that an error thrown here does not lead to a
    // second close in Release. One that is not owned is dropped without closing.
    const TNative Closing = Handle;
    const bool Closes = Owned && Closing != Invalid;
    Handle = Invalid;
    if (Closes && !::CloseHandle(reinterpret_cast<HANDLE>(Closing))) ThrowLastError(Name);
}

// Unlike Close it cannot throw, so a failure to close goes unreported.
void TFileHandle::Release() noexcept
{
    if (Owned && Handle != Invalid) ::CloseHandle(reinterpret_cast<HANDLE>(Handle));
    Handle = Invalid;
}

TFileHandle OpenForReading(const std::string& Path, bool)
{
    // Backup semantics open a folder too, so that it can be named as one.
    return CreateFileUtf8(Path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, OPEN_EXISTING,
                          FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN);
}

TFileHandle CreateForWriting(const std::string& Path)
{
    // CREATE_ALWAYS empties a file that exists; while it is open others may read it but not write
    // to it.
    return CreateFileUtf8(Path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL);
}

TFileKind KindOf(const TFileHandle& File, const std::string& Name)
{
    // Pipes and consoles stop here, as they have no file information to ask for.
    if (::GetFileType(HandleOf(File)) != FILE_TYPE_DISK) return TFileKind::Other;
    BY_HANDLE_FILE_INFORMATION Info;
    if (!::GetFileInformationByHandle(HandleOf(File), &Info)) ThrowLastError(Name);
    return (Info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? TFileKind::Folder : TFileKind::Regular;
}

// NUL is a character device too, but has no console mode.
bool IsTerminal(const TFileHandle& File)
{
    DWORD Mode = 0;
    return ::GetFileType(HandleOf(File)) == FILE_TYPE_CHAR && ::GetConsoleMode(HandleOf(File), &Mode);
}

TFileHandle StandardInput(const std::string& Name)
{
    const HANDLE Input = ::GetStdHandle(STD_INPUT_HANDLE);
    // A null handle means that the process has no standard input, which is not an error to the
    // system and so sets no last error; the code is given by hand.
    if (Input == INVALID_HANDLE_VALUE || Input == nullptr) throw ESystemError::FromSystem(ERROR_INVALID_HANDLE, Name);
    return {reinterpret_cast<TFileHandle::TNative>(Input), false};
}

TFileHandle StandardOutput() { return {reinterpret_cast<TFileHandle::TNative>(::GetStdHandle(STD_OUTPUT_HANDLE)), false}; }

std::size_t ReadSome(const TFileHandle& File, char* Buffer, std::size_t Size, const std::string& Name)
{
    DWORD Got = 0;
    // ReadFile counts in 32 bits: uncapped, a request for 4 GiB would turn into 0. The cap is 1
    // GiB, so a caller must be ready to get less than it asked for; 0 bytes mean the end.
    const DWORD Wanted = static_cast<DWORD>(std::min<std::size_t>(Size, 1u << 30));
    if (::ReadFile(HandleOf(File), Buffer, Wanted, &Got, nullptr)) return Got;
    // The writer of a pipe has gone: that is its end.
    if (::GetLastError() == ERROR_BROKEN_PIPE || ::GetLastError() == ERROR_HANDLE_EOF) return 0;
    ThrowLastError(Name);
}

std::optional<std::uint64_t> ReadPosition(const TFileHandle& File, const std::string& Name)
{
    if (::GetFileType(HandleOf(File)) != FILE_TYPE_DISK) return std::nullopt;
    LARGE_INTEGER Position{};
    // Moving by zero from the current position changes nothing and reports where the file stands.
    // What is not on a disk has no position, hence the empty result above.
    if (!::SetFilePointerEx(HandleOf(File), LARGE_INTEGER{}, &Position, FILE_CURRENT)) ThrowLastError(Name);
    return static_cast<std::uint64_t>(Position.QuadPart);
}

void SeekTo(const TFileHandle& File, std::uint64_t Position, const std::string& Name)
{
    LARGE_INTEGER To;
    To.QuadPart = static_cast<LONGLONG>(Position);
    if (!::SetFilePointerEx(HandleOf(File), To, nullptr, FILE_BEGIN)) ThrowLastError(Name);
}

std::uint64_t RegularFileSize(const std::string& Path)
{
    WIN32_FILE_ATTRIBUTE_DATA Info;
    // A folder, a missing file and an empty file all give 0, so the result does not tell them
    // apart.
    if (!::GetFileAttributesExW(Utf16(Path).c_str(), GetFileExInfoStandard, &Info) ||
        (Info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return 0;
    // With a high part of 1 and a low part of 5 the size is 4294967301 bytes.
    return (static_cast<std::uint64_t>(Info.nFileSizeHigh) << 32) | Info.nFileSizeLow;
}

namespace {

// A file's volume and index, which tell it from every other; none when it
// cannot be opened to ask.
std::optional<BY_HANDLE_FILE_INFORMATION> IdentityOf(const std::string& Path)
{
    // Access 0 asks for the file's information only, so the content need not be readable, and full
    // sharing avoids a clash with those who have it open. Backup semantics let folders be opened
    // too.
    const TOwnedHandle Opened(::CreateFileW(Utf16(Path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                            nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!Opened) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION Info;
    const bool Known = ::GetFileInformationByHandle(Opened.Get(), &Info);
    if (!Known) return std::nullopt;
    return Info;
}

} // namespace

bool SameFile(const std::string& A, const std::string& B)
{
    const auto InfoA = IdentityOf(A), InfoB = IdentityOf(B);
    // Two paths that cannot be opened are not taken for the same file. The index is unique only
    // within a volume, so the volume's serial number must match as well.
    return InfoA && InfoB && InfoA->dwVolumeSerialNumber == InfoB->dwVolumeSerialNumber &&
           InfoA->nFileIndexHigh == InfoB->nFileIndexHigh && InfoA->nFileIndexLow == InfoB->nFileIndexLow;
}

std::string TemporaryFolder()
{
    wchar_t Folder[MAX_PATH + 1];
    const DWORD Length = ::GetTempPathW(MAX_PATH + 1, Folder);
    std::wstring Text(Folder, Length);
    // The system ends the path with a separator: "C:\Temp\" is returned as "C:\Temp".
    if (!Text.empty() && (Text.back() == L'\\' || Text.back() == L'/')) Text.pop_back();
    return Utf8(Text);
}

TFileHandle AnonymousTemporaryFile()
{
    const std::string Folder = TemporaryFolder();
    wchar_t Name[MAX_PATH + 1];
    // The 0 makes the system choose a free name and create an empty file under it, which holds the
    // name until the file is opened below.
    if (!::GetTempFileNameW(Utf16(Folder).c_str(), L"qtb", 0, Name)) ThrowLastError(Folder);
    // The file goes when its last handle is closed, so no caller has to delete it; share mode 0
    // keeps others from opening it meanwhile.
    const HANDLE Opened = ::CreateFileW(Name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (Opened == INVALID_HANDLE_VALUE) {
        // Saved first, since DeleteFileW may change the last error.
        const DWORD Error = ::GetLastError();
        ::DeleteFileW(Name);
        throw ESystemError::FromSystem(static_cast<int>(Error), Folder);
    }
    return {reinterpret_cast<TFileHandle::TNative>(Opened), true};
}

namespace {

// Repeats until all is written, as one call takes at most 1 GiB here and may write less than
// asked. A success that wrote nothing counts as a fault, or the loop might never end.
void WriteWhole(HANDLE File, const char* Data, std::size_t Size, const std::string& Name)
{
    while (Size > 0) {
        DWORD Done = 0;
        const DWORD Chunk = static_cast<DWORD>(std::min<std::size_t>(Size, 1u << 30));
        if (!::WriteFile(File, Data, Chunk, &Done, nullptr)) ThrowLastError(Name);
        if (Done == 0) throw ESystemError::FromSystem(ERROR_WRITE_FAULT, Name);
        Data += Done;
        Size -= Done;
    }
}

} // namespace

void WritePieces(const TFileHandle& File, TPiece* Pieces, std::size_t Count, const std::string& Name)
{
    // WriteFile takes one piece at a time: small pieces are gathered so
    // that a listing is written in large blocks, as writev does.
    constexpr std::size_t GatherSize = 64 * 1024;
    // Allocated once for each thread and used again by later calls; nothing stays in it between
    // calls that succeed, since Used starts at 0.
    static thread_local std::unique_ptr<char[]> Gathered(new char[GatherSize]);
    std::size_t Used = 0;
    const auto Send = [&] {
        WriteWhole(HandleOf(File), Gathered.get(), Used, Name);
        Used = 0;
    };
    for (std::size_t i = 0; i < Count; ++i) {
        const TPiece& Piece = Pieces[i];
        // What was gathered goes out first, which keeps the pieces in order: with 60 KiB held, a
        // piece of 10 KiB would make 70, so the 60 are sent and the piece starts the buffer anew.
        if (Used + Piece.Size > GatherSize) Send();
        // Too large for the buffer, which the line above has just emptied, so it is written
        // straight from the caller's memory.
        if (Piece.Size > GatherSize) {
            WriteWhole(HandleOf(File), Piece.Data, Piece.Size, Name);
            continue;
        }
        std::memcpy(Gathered.get() + Used, Piece.Data, Piece.Size);
        Used += Piece.Size;
    }
    // The rest must go now, as the next call would overwrite it.
    if (Used > 0) Send();
}

} // namespace quenteb

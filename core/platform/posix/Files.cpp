/*
 * Does the core's file work through POSIX calls on descriptors, which travel inside TFileHandle
 * and are unpacked by Fd. Failed opens, reads, seeks and writes throw ESystemError, while
 * RegularFileSize and SameFile answer 0 or false. Files opened here come back in handles that own
 * their descriptor, the standard streams in handles that do not, and Close and Release close only
 * what is owned.
 */
#include "platform/Files.h"

#include "platform/SystemError.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace quenteb {

namespace {

int Fd(const TFileHandle& File) { return static_cast<int>(File.Native()); }

} // namespace

std::string TemporaryFolder()
{
    const char* Folder = std::getenv("TMPDIR");
    // A TMPDIR that is set but empty counts as unset.
    return Folder && *Folder ? Folder : "/tmp";
}

void TFileHandle::Close(const std::string& Name)
{
    const TNative Closing = Handle;
    const bool Closes = Owned && Closing != Invalid;
    // Forgotten before the close, so that when this throws the destructor does not close the same
    // number again; another open may have been given it by then.
    Handle = Invalid;
    if (Closes && ::close(static_cast<int>(Closing)) != 0) throw ESystemError::FromSystem(errno, Name);
}

void TFileHandle::Release() noexcept
{
    if (Owned && Handle != Invalid) ::close(static_cast<int>(Handle));
    Handle = Invalid;
}

TFileHandle OpenForReading(const std::string& Path, bool NonBlocking)
{
    const int Opened = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | (NonBlocking ? O_NONBLOCK : 0));
    if (Opened < 0) throw ESystemError::FromSystem(errno, Path);
    return {Opened, true};
}

TFileHandle CreateForWriting(const std::string& Path)
{
    // O_TRUNC drops the old content at the open, even if nothing is written afterwards; the umask
    // narrows 0666.
    const int Opened = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (Opened < 0) throw ESystemError::FromSystem(errno, Path);
    return {Opened, true};
}

TFileKind KindOf(const TFileHandle& File, const std::string& Name)
{
    struct stat Info;
    if (::fstat(Fd(File), &Info) != 0) throw ESystemError::FromSystem(errno, Name);
    return S_ISREG(Info.st_mode) ? TFileKind::Regular : S_ISDIR(Info.st_mode) ? TFileKind::Folder : TFileKind::Other;
}

bool IsTerminal(const TFileHandle& File) { return ::isatty(Fd(File)) == 1; }

TFileHandle StandardInput(const std::string& Name)
{
    // A closed standard input must not be mistaken for an empty one.
    if (::fcntl(STDIN_FILENO, F_GETFD) < 0) throw ESystemError::FromSystem(errno, Name);
    return {STDIN_FILENO, false};
}

TFileHandle StandardOutput() { return {STDOUT_FILENO, false}; }

std::size_t ReadSome(const TFileHandle& File, char* Buffer, std::size_t Size, const std::string& Name)
{
    // A signal that interrupts the read before any byte arrives is no failure, so the read starts
    // again.
    for (;;) {
        const ssize_t Got = ::read(Fd(File), Buffer, Size);
        if (Got >= 0) return static_cast<std::size_t>(Got);
        if (errno != EINTR) throw ESystemError::FromSystem(errno, Name);
    }
}

std::optional<std::uint64_t> ReadPosition(const TFileHandle& File, const std::string& Name)
{
    const off_t Position = ::lseek(Fd(File), 0, SEEK_CUR);
    if (Position >= 0) return static_cast<std::uint64_t>(Position);
    if (errno == ESPIPE) return std::nullopt;
    throw ESystemError::FromSystem(errno, Name);
}

void SeekTo(const TFileHandle& File, std::uint64_t Position, const std::string& Name)
{
    if (::lseek(Fd(File), static_cast<off_t>(Position), SEEK_SET) < 0) throw ESystemError::FromSystem(errno, Name);
}

std::uint64_t RegularFileSize(const std::string& Path)
{
    struct stat Info;
    return ::stat(Path.c_str(), &Info) == 0 && S_ISREG(Info.st_mode) ? static_cast<std::uint64_t>(Info.st_size) : 0;
}

bool SameFile(const std::string& A, const std::string& B)
{
    struct stat InfoA, InfoB;
    // Inode numbers repeat between file systems, so the device must match too. A path that cannot
    // be examined equals nothing, not even itself.
    return ::stat(A.c_str(), &InfoA) == 0 && ::stat(B.c_str(), &InfoB) == 0 && InfoA.st_dev == InfoB.st_dev &&
           InfoA.st_ino == InfoB.st_ino;
}

TFileHandle AnonymousTemporaryFile()
{
    // mkostemp replaces the X's in this string, and unlink then needs the resulting name. The file
    // lives on without a name until its descriptor closes.
    std::string Pattern = TemporaryFolder() + "/quenteb-XXXXXX";
    const int Opened = ::mkostemp(Pattern.data(), O_CLOEXEC);
    if (Opened < 0) throw ESystemError::FromSystem(errno, TemporaryFolder());
    ::unlink(Pattern.c_str());
    return {Opened, true};
}

// Uses up the caller's array: after a short write, Data and Size of the piece it stopped in are
// changed. Count must not exceed MaxPiecesAtOnce, as all the pieces go to one writev.
void WritePieces(const TFileHandle& File, TPiece* Pieces, std::size_t Count, const std::string& Name)
{
    static_assert(sizeof(TPiece) == sizeof(iovec) && offsetof(TPiece, Data) == offsetof(iovec, iov_base) &&
                  offsetof(TPiece, Size) == offsetof(iovec, iov_len));
    TPiece* Next = Pieces;
    std::size_t Left = Count;
    while (Left > 0) {
        const ssize_t Done = ::writev(Fd(File), reinterpret_cast<const iovec*>(Next), static_cast<int>(Left));
        if (Done < 0) {
            if (errno == EINTR) continue;
            throw ESystemError::FromSystem(errno, Name);
        }
        // No progress would otherwise repeat the loop for ever.
        if (Done == 0) throw ESystemError::FromSystem(EIO, Name);
        // A short write: skip what went out and write the rest.
        auto Written = static_cast<std::size_t>(Done);
        // With pieces of 5, 0 and 10 bytes and 8 written, the first leaves 3, the empty one is
        // passed over, and the last moves on by 3 with 7 to go.
        while (Left > 0 && Written >= Next->Size) {
            Written -= Next->Size;
            ++Next;
            --Left;
        }
        if (Left > 0) {
            Next->Data += Written;
            Next->Size -= Written;
        }
    }
}

} // namespace quenteb

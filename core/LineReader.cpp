#include "LineReader.h"

#include "InOutError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t PieceSize = 64 * 1024;

int OpenChecked(const std::string& Path, int Flags)
{
    const int Fd = ::open(Path.c_str(), Flags | O_RDONLY | O_CLOEXEC);
    if (Fd < 0) throw EInOutError::FromErrno(errno, Path);
    return Fd;
}

} // namespace

TLineFileReader::TLineFileReader() : Buffer(new char[PieceSize]) {}

TLineFileReader::~TLineFileReader() { delete[] Buffer; }

int TLineFileReader::Open(const std::string& Path, TOpenRule Rule)
{
    if (Rule == TOpenRule::AnyFileOrStandardInput && Path == "-") return STDIN_FILENO;
    // Without a writer, opening a pipe would wait; O_NONBLOCK lets the
    // window see what it is first. Reading a regular file never waits.
    const int Fd = OpenChecked(Path, Rule == TOpenRule::RegularFilesOnly ? O_NONBLOCK : 0);
    struct stat Info;
    if (::fstat(Fd, &Info) != 0) {
        const int Err = errno;
        Close(Fd);
        throw EInOutError::FromErrno(Err, Path);
    }
    const bool Folder = S_ISDIR(Info.st_mode);
    if (Folder || (Rule == TOpenRule::RegularFilesOnly && !S_ISREG(Info.st_mode))) {
        Close(Fd);
        throw EInOutError(Folder ? TInOutCode::IsAFolder : TInOutCode::NotARegularFile, 0, Path);
    }
    return Fd;
}

void TLineFileReader::Close(int Fd)
{
    if (Fd != STDIN_FILENO) ::close(Fd);
}

std::string_view TLineFileReader::ReadPiece(int Fd, const std::string& Path)
{
    for (;;) {
        const ssize_t Got = ::read(Fd, Buffer, PieceSize);
        if (Got >= 0) return {Buffer, static_cast<std::size_t>(Got)};
        if (errno != EINTR) throw EInOutError::FromErrno(errno, Fd == STDIN_FILENO ? std::string(StandardInputName) : Path);
    }
}

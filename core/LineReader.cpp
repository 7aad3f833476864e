#include "LineReader.h"

#include "BlockWriter.h"
#include "InOutError.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t PieceSize = 64 * 1024;

// What errors call the file: standard input by that name.
std::string NameOf(int Fd, const std::string& Path) { return Fd == STDIN_FILENO ? std::string(StandardInputName) : Path; }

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
    if (Rule == TOpenRule::AnyFileOrStandardInput && Path == "-") {
        // A closed standard input must not be mistaken for an empty one.
        if (::fcntl(STDIN_FILENO, F_GETFD) < 0) throw EInOutError::FromErrno(errno, std::string(StandardInputName));
        return STDIN_FILENO;
    }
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
        if (errno != EINTR) throw EInOutError::FromErrno(errno, NameOf(Fd, Path));
    }
}

namespace {

// The folder for temporary files, which its errors name.
std::string TemporaryFolder()
{
    const char* Folder = std::getenv("TMPDIR");
    return Folder && *Folder ? Folder : "/tmp";
}

// An unnamed temporary file, gone when closed.
int TemporaryFile()
{
    std::string Pattern = TemporaryFolder() + "/quenteb-XXXXXX";
    const int Fd = ::mkostemp(Pattern.data(), O_CLOEXEC);
    if (Fd < 0) throw EInOutError::FromErrno(errno, TemporaryFolder());
    ::unlink(Pattern.c_str());
    return Fd;
}

} // namespace

TEncoding TLineFileReader::Detect(int& Fd, const std::string& Path)
{
    TEncodingDetector Detector;
    off_t Start = ::lseek(Fd, 0, SEEK_CUR);
    if (Start < 0 && errno != ESPIPE) throw EInOutError::FromErrno(errno, NameOf(Fd, Path));
    if (Start < 0) {
        // A pipe cannot be read twice: keep a copy to read the lines from.
        const int Copy = TemporaryFile();
        try {
            TBlockWriter Writer(Copy, TemporaryFolder());
            for (std::string_view Piece = ReadPiece(Fd, Path); !Piece.empty(); Piece = ReadPiece(Fd, Path)) {
                Detector.Feed(Piece);
                Writer.Refer(Piece);
                Writer.Flush();
            }
        } catch (...) {
            ::close(Copy);
            throw;
        }
        Close(Fd);
        Fd = Copy;
        Start = 0;
    } else {
        while (!Detector.Decided()) {
            const std::string_view Piece = ReadPiece(Fd, Path);
            if (Piece.empty()) break;
            Detector.Feed(Piece);
        }
    }
    if (::lseek(Fd, Start, SEEK_SET) < 0) throw EInOutError::FromErrno(errno, Path);
    return Detector.Result().Encoding;
}

/*
 * Gives a save its temporary file: the constructor creates it beside the target, the caller fills
 * it, and then either Close and RenameTo put it in the target's place or CopyOver writes its
 * content into the existing target. The object and the signal handler share PendingPath and
 * Pending, and Pending is 1 just while the file is to be removed if the program ends. That pair
 * changes only with the ending signals blocked in the calling thread, so that a handler running
 * there finds file and record in step.
 */
#include "platform/posix/TemporaryFile.h"

#include "platform/Files.h"
#include "platform/PathParts.h"
#include "platform/ScopedHandle.h"
#include "platform/SystemError.h"
#include "platform/TemporaryName.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace quenteb {

namespace {

constexpr std::array<int, 3> EndingSignals{SIGINT, SIGTERM, SIGHUP};

// What the signal handler removes: a fixed buffer, since a handler may
// not allocate.
char PendingPath[PATH_MAX];
volatile sig_atomic_t Pending = 0;
// The actions found when the file was created; an entry holding SIG_DFL marks a signal that was
// given our handler and must get its default back.
std::array<struct sigaction, EndingSignals.size()> Previous;

// Calls just unlink, signal and raise, which are async-signal-safe. The default action has to be
// set before raising, or the signal would come back to this handler.
extern "C" void RemovePendingAndEnd(int Signal)
{
    if (Pending) ::unlink(PendingPath);
    ::signal(Signal, SIG_DFL);
    // Delivered again once the handler returns, now ending the program.
    ::raise(Signal);
}

// Blocks the ending signals in this thread while it lives, so that the
// file and its record come and go together.
class TSignalsBlocked {
public:
    TSignalsBlocked()
    {
        sigset_t Set;
        sigemptyset(&Set);
        for (const int Signal : EndingSignals) sigaddset(&Set, Signal);
        ::pthread_sigmask(SIG_BLOCK, &Set, &Saved);
    }
    ~TSignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &Saved, nullptr); }
    TSignalsBlocked(const TSignalsBlocked&) = delete;
    TSignalsBlocked& operator=(const TSignalsBlocked&) = delete;

private:
    sigset_t Saved;
};

// Catches the ending signals that would end the program; one that is
// ignored stays ignored, and a handler of the program's own is kept.
void CatchEndingSignals()
{
    for (std::size_t i = 0; i < EndingSignals.size(); ++i) {
        ::sigaction(EndingSignals[i], nullptr, &Previous[i]);
        if (Previous[i].sa_handler != SIG_DFL) continue;
        struct sigaction Action {};
        Action.sa_handler = RemovePendingAndEnd;
        sigemptyset(&Action.sa_mask);
        ::sigaction(EndingSignals[i], &Action, nullptr);
    }
}

void RestoreEndingSignals()
{
    for (std::size_t i = 0; i < EndingSignals.size(); ++i)
        if (Previous[i].sa_handler == SIG_DFL) ::sigaction(EndingSignals[i], &Previous[i], nullptr);
}

// Renames without replacing what may already have the new name; where the
// file system cannot, a hard link does the same.
bool RenameWithoutReplacing(const std::string& From, const std::string& To)
{
    if (::renameat2(AT_FDCWD, From.c_str(), AT_FDCWD, To.c_str(), RENAME_NOREPLACE) == 0) return true;
    // EINVAL or ENOSYS means that the flag or the call is not supported here; another error, such
    // as EEXIST for a taken name, is final. The hard link below fails on a taken name too.
    if (errno != EINVAL && errno != ENOSYS) return false;
    return ::link(From.c_str(), To.c_str()) == 0 && ::unlink(From.c_str()) == 0;
}

// Copies From's whole content over the start of To and cuts To there.
void CopyContent(const TFileHandle& From, const std::string& To, const std::string& ErrorName)
{
    // Opened without O_TRUNC, since the cut comes last; O_NOFOLLOW makes the open fail if To is a
    // symbolic link.
    const int Fd = ::open(To.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (Fd < 0) throw ESystemError::FromSystem(errno, ErrorName);
    TFileHandle Out(Fd, true);
    // Writing left the shared file position at the end, so reading must start over.
    SeekTo(From, 0, ErrorName);
    std::vector<char> Buffer(1 << 16);
    off_t Size = 0;
    while (const std::size_t Got = ReadSome(From, Buffer.data(), Buffer.size(), ErrorName)) {
        TPiece Piece{Buffer.data(), Got};
        WritePieces(Out, &Piece, 1, ErrorName);
        Size += static_cast<off_t>(Got);
    }
    // Writing 10 bytes over an old 25 leaves 15 old ones behind them until this cuts the file to
    // 10.
    if (::ftruncate(Fd, Size) != 0 || ::fsync(Fd) != 0) throw ESystemError::FromSystem(errno, ErrorName);
    Out.Close(ErrorName);
}

} // namespace

void RemoveStaleTemporaries(const std::string& Target)
{
    const std::string Folder = FolderPartOf(Target);
    const std::string TargetName = Target.substr(Folder.size());
    const TScopedHandle<DIR*, ::closedir> Listing(::opendir(Folder.empty() ? "." : Folder.c_str()));
    if (!Listing) return;
    const std::time_t Now = std::time(nullptr);
    while (const dirent* Entry = ::readdir(Listing.Get())) {
        if (!IsTemporaryNameOf(TargetName, Entry->d_name)) continue;
        const std::string Path = Folder + Entry->d_name;
        struct stat Info;
        // Another save may still be writing a young file: one last changed 59 seconds ago stays,
        // one of 60 seconds goes. lstat keeps links out, as they are not regular files.
        if (::lstat(Path.c_str(), &Info) == 0 && S_ISREG(Info.st_mode) && Info.st_uid == ::geteuid() &&
            Now - Info.st_mtime >= 60)
            ::unlink(Path.c_str());
    }
}

TTemporaryFile::TTemporaryFile(const std::string& Target, std::string Name) : ErrorName(std::move(Name))
{
    // PendingPath has room for one path, so a second live object would overwrite the first one's
    // record.
    if (Pending) throw std::logic_error("one temporary file at a time");
    const std::string Folder = FolderPartOf(Target);
    const std::string TargetName = Target.substr(Folder.size());
    const TSignalsBlocked Blocked;
    for (int Attempt = 0;; ++Attempt) {
        std::string Candidate = Folder + TemporaryName(TargetName);
        if (Candidate.size() >= sizeof PendingPath) throw ESystemError::FromSystem(ENAMETOOLONG, ErrorName);
        // O_EXCL turns a taken name into EEXIST, which leads to another name, up to 101 tries in
        // all. Mode 0600 keeps others out until the caller sets the final mode.
        const int Fd = ::open(Candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (Fd >= 0) {
            Handle = TFileHandle(Fd, true);
            FilePath = std::move(Candidate);
            break;
        }
        if (errno != EEXIST || Attempt == 100) throw ESystemError::FromSystem(errno, ErrorName);
    }
    // The path, with its closing null, must be complete before Pending tells the handler to use
    // it.
    std::memcpy(PendingPath, FilePath.c_str(), FilePath.size() + 1);
    Pending = 1;
    CatchEndingSignals();
}

// Removes the file unless RenameTo or CopyOver has cleared Pending. Blocked is destroyed last, so
// a signal that came meanwhile meets the restored action.
TTemporaryFile::~TTemporaryFile()
{
    Handle = TFileHandle();
    const TSignalsBlocked Blocked;
    if (Pending) ::unlink(FilePath.c_str());
    Pending = 0;
    RestoreEndingSignals();
}

void TTemporaryFile::Close()
{
    // Flushed before the rename, so that the target's name does not come to stand for content that
    // is not yet on the disk.
    if (::fsync(static_cast<int>(Handle.Native())) != 0) throw ESystemError::FromSystem(errno, ErrorName);
    Handle.Close(ErrorName);
}

void TTemporaryFile::RenameTo(const std::string& Target)
{
    const TSignalsBlocked Blocked;
    // If this fails Pending stays 1, and the destructor removes the file.
    if (::rename(FilePath.c_str(), Target.c_str()) != 0) throw ESystemError::FromSystem(errno, ErrorName);
    Pending = 0;
}

void TTemporaryFile::CopyOver(const std::string& Target)
{
    if (::fsync(static_cast<int>(Handle.Native())) != 0) throw ESystemError::FromSystem(errno, ErrorName);
    const TSignalsBlocked Blocked;
    const std::string Folder = FolderPartOf(FilePath);
    const std::string Kept = Folder + KeptName(std::string_view(FilePath).substr(Folder.size()));
    if (!RenameWithoutReplacing(FilePath, Kept)) throw ESystemError::FromSystem(errno, ErrorName);
    // From here on neither the destructor nor the handler removes the file, so a failed copy
    // leaves it under its kept name.
    FilePath = Kept;
    Pending = 0;
    try {
        CopyContent(Handle, Target, ErrorName);
    } catch (const ESystemError& Error) {
        throw ESystemError::NewContentKeptIn(FilePath, Error);
    }
    ::unlink(FilePath.c_str());
    Handle = TFileHandle();
}

} // namespace quenteb

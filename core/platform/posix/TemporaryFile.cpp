#include "TemporaryFile.h"

#include "InOutError.h"

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::string_view Marker = ".quenteb-";
constexpr std::string_view RandomPart = "XXXXXX";
constexpr std::array<int, 3> EndingSignals{SIGINT, SIGTERM, SIGHUP};

// What the signal handler removes: a fixed buffer, since a handler may
// not allocate.
char PendingPath[PATH_MAX];
volatile sig_atomic_t Pending = 0;
std::array<struct sigaction, EndingSignals.size()> Previous;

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

std::string FolderPart(const std::string& Target)
{
    const std::size_t Slash = Target.rfind('/');
    return Slash == std::string::npos ? std::string() : Target.substr(0, Slash + 1);
}

} // namespace

std::string TemporaryPrefix(const std::string& Target)
{
    const std::string Folder = FolderPart(Target);
    std::string Name = Target.substr(Folder.size());
    // The temporary name must fit the file system's limit as the target's does.
    const std::size_t Room = NAME_MAX - 1 - Marker.size() - RandomPart.size();
    if (Name.size() > Room) Name.resize(Room);
    return Folder + "." + Name + std::string(Marker);
}

void RemoveStaleTemporaries(const std::string& Target)
{
    const std::string Prefix = TemporaryPrefix(Target);
    const std::string Folder = FolderPart(Target);
    const std::string NamePrefix = Prefix.substr(Folder.size());
    DIR* Listing = ::opendir(Folder.empty() ? "." : Folder.c_str());
    if (!Listing) return;
    const std::time_t Now = std::time(nullptr);
    while (const dirent* Entry = ::readdir(Listing)) {
        const std::string_view Name = Entry->d_name;
        if (Name.size() != NamePrefix.size() + RandomPart.size() || !Name.starts_with(NamePrefix)) continue;
        const std::string Path = Folder + std::string(Name);
        struct stat Info;
        if (::lstat(Path.c_str(), &Info) == 0 && S_ISREG(Info.st_mode) && Info.st_uid == ::geteuid() &&
            Now - Info.st_mtime >= 60)
            ::unlink(Path.c_str());
    }
    ::closedir(Listing);
}

TTemporaryFile::TTemporaryFile(const std::string& Target, std::string Name) : ErrorName(std::move(Name))
{
    std::string Pattern = TemporaryPrefix(Target) + std::string(RandomPart);
    if (Pattern.size() >= sizeof PendingPath) throw EInOutError::FromSystem(ENAMETOOLONG, ErrorName);
    if (Pending) throw std::logic_error("one temporary file at a time");
    const TSignalsBlocked Blocked;
    const int Fd = ::mkostemp(Pattern.data(), O_CLOEXEC);
    if (Fd < 0) throw EInOutError::FromSystem(errno, ErrorName);
    Handle = TFileHandle(Fd, true);
    FilePath = Pattern;
    std::memcpy(PendingPath, FilePath.c_str(), FilePath.size() + 1);
    Pending = 1;
    CatchEndingSignals();
}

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
    if (::fsync(static_cast<int>(Handle.Native())) != 0) throw EInOutError::FromSystem(errno, ErrorName);
    Handle.Close(ErrorName);
}

void TTemporaryFile::RenameTo(const std::string& Target)
{
    const TSignalsBlocked Blocked;
    if (::rename(FilePath.c_str(), Target.c_str()) != 0) throw EInOutError::FromSystem(errno, ErrorName);
    Pending = 0;
}

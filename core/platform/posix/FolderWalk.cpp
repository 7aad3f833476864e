#include "platform/FolderWalk.h"

#include "platform/ScopedHandle.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quenteb {

namespace {

using TFolderId = std::pair<dev_t, ino_t>;

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr std::uint64_t EntriesBetweenAsks = 256;

constexpr int NoDescriptor() { return -1; }
using TDescriptor = TScopedHandle<int, ::close, NoDescriptor>;

// One open folder of the walk's path, read a name at a time.
struct TOpenFolder {
    TScopedHandle<DIR*, ::closedir> Listing;
    std::size_t PathLength;  // of the walk's path while inside it
};

class TWalk {
public:
    TWalk(TFolderVisitor& Visitor) : Visitor(Visitor) {}
    TWalk(const TWalk&) = delete;
    TWalk& operator=(const TWalk&) = delete;

    // The root is opened through links: the user named it.
    bool Walk(const std::string& Root, int RootFd)
    {
        Path = Root;
        if (!Enter(RootFd)) return true;
        while (!Open.empty()) {
            if (!ReadNext()) return false;
        }
        return true;
    }

private:
    TFolderVisitor& Visitor;
    std::vector<TOpenFolder> Open;
    std::set<TFolderId> Walked;
    std::string Path;
    std::uint64_t FilesSeen = 0;
    std::uint64_t SinceAsked = 0;

    // Takes over Fd; false when the folder was walked before.
    bool Enter(int Fd)
    {
        TDescriptor Owned(Fd);
        struct stat Info;
        if (::fstat(Fd, &Info) != 0 || !Walked.insert({Info.st_dev, Info.st_ino}).second) return false;
        TScopedHandle<DIR*, ::closedir> Listing(::fdopendir(Fd));
        if (!Listing) {
            Visitor.Unreadable(ESystemError::FromSystem(errno, Path));
            return false;
        }
        Owned.Release();  // the listing closes it
        Open.push_back({std::move(Listing), Path.size()});
        return true;
    }

    void Leave()
    {
        Open.pop_back();
        if (!Open.empty()) Path.resize(Open.back().PathLength);
    }

    // Handles the next name of the innermost folder; false when stopped.
    bool ReadNext()
    {
        TOpenFolder& Folder = Open.back();
        if (SinceAsked == 0 || ++SinceAsked > EntriesBetweenAsks) {
            SinceAsked = 1;
            if (!Visitor.Proceed(Path.substr(0, Folder.PathLength), FilesSeen)) return false;
        }
        errno = 0;
        const dirent* Entry = ::readdir(Folder.Listing.Get());
        if (!Entry) {
            if (errno != 0) Visitor.Unreadable(ESystemError::FromSystem(errno, Path.substr(0, Folder.PathLength)));
            Leave();
            return true;
        }
        const char* Name = Entry->d_name;
        if (std::strcmp(Name, ".") == 0 || std::strcmp(Name, "..") == 0) return true;
        // Pipes, devices and sockets are passed by their type alone, never opened.
        const unsigned char Type = Entry->d_type;
        if (Type != DT_DIR && Type != DT_REG && Type != DT_LNK && Type != DT_UNKNOWN) return true;
        Path.resize(Folder.PathLength);
        if (Path.empty() || Path.back() != '/') Path += '/';
        const std::size_t NameStart = Path.size();
        Path += Name;
        const int FolderFd = dirfd(Folder.Listing.Get());
        bool IsFolder = Type == DT_DIR;
        if (Type == DT_UNKNOWN) {
            struct stat Own;
            if (::fstatat(FolderFd, Name, &Own, AT_SYMLINK_NOFOLLOW) != 0) return true;  // gone meanwhile
            IsFolder = S_ISDIR(Own.st_mode);
            if (!IsFolder && !S_ISREG(Own.st_mode) && !S_ISLNK(Own.st_mode)) return true;
        }
        if (IsFolder) {
            const int Fd = ::openat(FolderFd, Name, FolderFlags);
            if (Fd >= 0) {
                Enter(Fd);
                SinceAsked = 0;
            } else if (errno != ENOENT && errno != ELOOP && errno != ENOTDIR) {
                // Gone, or replaced by a link or a file meanwhile: nothing to count.
                Visitor.Unreadable(ESystemError::FromSystem(errno, Path));
            }
            return true;
        }
        // A file, or a link followed to see whether it leads to one.
        struct stat Info;
        if (::fstatat(FolderFd, Name, &Info, 0) != 0) {
            // A file gone meanwhile, or a link that leads nowhere, is not there.
            if (errno != ENOENT && errno != ELOOP && errno != ENOTDIR) Visitor.Unreadable(ESystemError::FromSystem(errno, Path));
        } else if (S_ISREG(Info.st_mode)) {
            ++FilesSeen;
            Visitor.File(Path, NameStart, static_cast<std::uint64_t>(Info.st_size));
        }
        return true;
    }
};

} // namespace

bool WalkFolders(const std::vector<std::string>& Roots, TFolderVisitor& Visitor)
{
    std::vector<TDescriptor> Fds;
    for (const std::string& Root : Roots) {
        const int Fd = ::open(Root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (Fd < 0) {
            const int Error = errno;
            if (Error == ENOTDIR) throw ESystemError(TInOutCode::NotAFolder, Error, Root);
            if (Error == ENOENT) throw ESystemError(TInOutCode::FolderNotFound, Error, Root);
            throw ESystemError::FromSystem(Error, Root);
        }
        Fds.emplace_back(Fd);
    }
    TWalk Walk(Visitor);
    for (std::size_t i = 0; i < Roots.size(); ++i) {
        if (!Walk.Walk(Roots[i], Fds[i].Release())) return false;
    }
    return true;
}

} // namespace quenteb

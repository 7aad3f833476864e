/*
 * Sorts errno values into the program's own error codes; the exception built from them also
 * carries the raw errno and the path. An errno that no case names becomes Other.
 */
#include "platform/SystemError.h"

#include <cerrno>
#include <utility>

namespace quenteb {

namespace {

TInOutCode CodeOfErrno(int Errno)
{
    switch (Errno) {
    case ENOENT: return TInOutCode::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL: return TInOutCode::BadFileName;
    case EMFILE:
    case ENFILE: return TInOutCode::TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS: return TInOutCode::AccessDenied;
    case EISDIR: return TInOutCode::IsAFolder;
    // A full disk, a file over the size limit and a used-up quota all become DiskFull.
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return TInOutCode::DiskFull;
    case ELOOP: return TInOutCode::LinkLoop;
    case EBADF: return TInOutCode::NotOpen;
    case EPIPE: return TInOutCode::BrokenPipe;
    default: return TInOutCode::Other;
    }
}

} // namespace

ESystemError ESystemError::FromSystem(int Errno, std::string Path)
{
    return ESystemError(CodeOfErrno(Errno), Errno, std::move(Path));
}

} // namespace quenteb

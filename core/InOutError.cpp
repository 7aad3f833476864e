#include "InOutError.h"

#include <cerrno>
#include <utility>

std::string InOutMessage(TInOutCode Code, int Errno)
{
    switch (Code) {
    case TInOutCode::FileNotFound: return "ﾌｧｲﾙが見つかりません";
    case TInOutCode::BadFileName: return "不正なﾌｧｲﾙ名です";
    case TInOutCode::TooManyOpenFiles: return "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます";
    case TInOutCode::AccessDenied: return "ﾌｧｲﾙへのｱｸｾｽが拒否されました";
    case TInOutCode::DiskFull: return "ﾃﾞｨｽｸがいっぱいです";
    case TInOutCode::IsAFolder: return "ﾌｧｲﾙではなくﾌｫﾙﾀﾞです";
    case TInOutCode::NotARegularFile: return "通常のﾌｧｲﾙではありません";
    case TInOutCode::FolderNotWritable: return "ﾌｫﾙﾀﾞに書き込めないため、ﾌｧｲﾙを置き換えられません";
    case TInOutCode::Other: break;
    }
    return "I/O ｴﾗｰ (" + std::to_string(Errno) + ")";
}

EInOutError::EInOutError(TInOutCode Code, int Errno, std::string Path)
    : std::runtime_error(InOutMessage(Code, Errno)), ErrorCode(Code), SystemErrno(Errno), FilePath(std::move(Path))
{
}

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
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return TInOutCode::DiskFull;
    default: return TInOutCode::Other;
    }
}

} // namespace

EInOutError EInOutError::FromErrno(int Errno, std::string Path)
{
    return EInOutError(CodeOfErrno(Errno), Errno, std::move(Path));
}

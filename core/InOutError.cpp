#include "InOutError.h"

#include <cerrno>
#include <utility>

std::string InOutMessage(int Code)
{
    switch (Code) {
    case 2: return "ﾌｧｲﾙが見つかりません";
    case 3: return "不正なﾌｧｲﾙ名です";
    case 4: return "ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます";
    case 5: return "ﾌｧｲﾙへのｱｸｾｽが拒否されました";
    case 100: return "ﾌｧｲﾙの末尾以降を読み込みました";
    case 101: return "ﾃﾞｨｽｸがいっぱいです";
    case 106: return "入力値が数値ではありません";
    default: return "I/O ｴﾗｰ (" + std::to_string(Code) + ")";
    }
}

EInOutError::EInOutError(int Code, std::string Path)
    : EInOutError(Code, std::move(Path), InOutMessage(Code))
{
}

EInOutError::EInOutError(int Code, std::string Path, std::string Message)
    : std::runtime_error(std::move(Message)), Code(Code), FilePath(std::move(Path))
{
}

EInOutError EInOutError::FromErrno(int Errno, std::string Path)
{
    switch (Errno) {
    case ENOENT: return EInOutError(2, std::move(Path));
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL: return EInOutError(3, std::move(Path));
    case EMFILE:
    case ENFILE: return EInOutError(4, std::move(Path));
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return EInOutError(5, std::move(Path));
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return EInOutError(101, std::move(Path));
    default:
        // errno values overlap the codes above, so the message is fixed here.
        return EInOutError(Errno, std::move(Path), "I/O ｴﾗｰ (" + std::to_string(Errno) + ")");
    }
}

#include "InOutError.h"

#include <utility>

std::string InOutMessage(TInOutCode Code, int SystemCode)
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
    case TInOutCode::FolderNotFound: return "ﾌｫﾙﾀﾞが見つかりません";
    case TInOutCode::NotOpen: return "ｵｰﾌﾟﾝされていません";
    case TInOutCode::BrokenPipe: return "ﾊﾟｲﾌﾟの読み手が終了しました";
    case TInOutCode::Other: break;
    }
    return "I/O ｴﾗｰ (" + std::to_string(SystemCode) + ")";
}

EInOutError::EInOutError(TInOutCode Code, int SystemCode, std::string Path)
    : std::runtime_error(InOutMessage(Code, SystemCode)), ErrorCode(Code), RawCode(SystemCode), FilePath(std::move(Path))
{
}

/*
 * Chooses the words for a failed file operation. Each way of making an EInOutError first has a
 * platform error in hand and ends in the constructor that takes one, so the wording is decided in
 * a single place, when the error is made.
 */
#include "InOutError.h"

#include "Translation.h"

#include <utility>

namespace quenteb {

std::string InOutMessage(TInOutCode Code, int SystemCode)
{
    // The named cases ignore SystemCode. Other leaves the switch, and the number is shown instead.
    switch (Code) {
    case TInOutCode::FileNotFound: return Tr("ﾌｧｲﾙが見つかりません");
    case TInOutCode::BadFileName: return Tr("不正なﾌｧｲﾙ名です");
    case TInOutCode::TooManyOpenFiles: return Tr("ｵｰﾌﾟﾝしたﾌｧｲﾙが多すぎます");
    case TInOutCode::AccessDenied: return Tr("ﾌｧｲﾙへのｱｸｾｽが拒否されました");
    case TInOutCode::DiskFull: return Tr("ﾃﾞｨｽｸがいっぱいです");
    case TInOutCode::IsAFolder: return Tr("ﾌｧｲﾙではなくﾌｫﾙﾀﾞです");
    case TInOutCode::NotARegularFile: return Tr("通常のﾌｧｲﾙではありません");
    case TInOutCode::FolderNotWritable: return Tr("ﾌｫﾙﾀﾞに書き込めないため、ﾌｧｲﾙを置き換えられません");
    case TInOutCode::LinkLoop: return Tr("ﾘﾝｸがﾙｰﾌﾟしています");
    case TInOutCode::UntrustedLink: return Tr("共有ﾌｫﾙﾀﾞにある他のﾕｰｻﾞｰのﾘﾝｸはたどれません");
    case TInOutCode::DeviceName: return Tr("ﾃﾞﾊﾞｲｽの名前なので、ﾌｧｲﾙとして保存できません");
    case TInOutCode::NewContentKept: return Tr("ﾌｧｲﾙを最後まで書き換えられませんでした。新しい内容はすべてこのﾌｧｲﾙにあります");
    case TInOutCode::FolderNotFound: return Tr("ﾌｫﾙﾀﾞが見つかりません");
    case TInOutCode::NotAFolder: return Tr("ﾌｫﾙﾀﾞではありません");
    case TInOutCode::NotOpen: return Tr("ｵｰﾌﾟﾝされていません");
    case TInOutCode::BrokenPipe: return Tr("ﾊﾟｲﾌﾟの読み手が終了しました");
    case TInOutCode::Other: break;
    }
    return Tr("I/O ｴﾗｰ ({0})", {std::to_string(SystemCode)});
}

namespace {

// For kept content with a known cause, the system code goes with the cause, so a cause of Other
// still shows its number inside the longer message.
std::string MessageOf(const ESystemError& Error)
{
    // What went wrong, then where the content is.
    if (Error.Code() == TInOutCode::NewContentKept && Error.CauseCode())
        return Tr("ﾌｧｲﾙを最後まで書き換えられませんでした ({0})。新しい内容はすべてこのﾌｧｲﾙにあります",
                  {InOutMessage(*Error.CauseCode(), Error.SystemCode())});
    return InOutMessage(Error.Code(), Error.SystemCode());
}

} // namespace

EInOutError::EInOutError(TInOutCode Code, int SystemCode, std::string Path)
    : EInOutError(ESystemError(Code, SystemCode, std::move(Path)))
{
}

EInOutError::EInOutError(const ESystemError& Error) : ESystemError(Error, MessageOf(Error)) {}

// The number is mapped to a TInOutCode before the message is chosen, so a recognised failure gets
// its own words rather than the number.
EInOutError EInOutError::FromSystem(int SystemCode, std::string Path)
{
    return EInOutError(ESystemError::FromSystem(SystemCode, std::move(Path)));
}

} // namespace quenteb

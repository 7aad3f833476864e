/*
 * Puts the platform's file errors into Japanese words. The other ways to build an EInOutError lead
 * to the constructor that takes an ESystemError, where MessageOf works out the text from the code,
 * the system's code and, for one code, the cause.
 */
#include "InOutError.h"

#include <string_view>
#include <utility>

namespace {

// A file written over in place: what went wrong, then where the content is.
constexpr std::string_view NotRewritten = "ﾌｧｲﾙを最後まで書き換えられませんでした";
// Starts with the full stop that ends NotRewritten, so that a cause in parentheses can go between
// the two and still belong to the first sentence.
constexpr std::string_view KeptHere = "。新しい内容はすべてこのﾌｧｲﾙにあります";

} // namespace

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
    case TInOutCode::LinkLoop: return "ﾘﾝｸがﾙｰﾌﾟしています";
    case TInOutCode::UntrustedLink: return "共有ﾌｫﾙﾀﾞにある他のﾕｰｻﾞｰのﾘﾝｸはたどれません";
    case TInOutCode::DeviceName: return "ﾃﾞﾊﾞｲｽの名前なので、ﾌｧｲﾙとして保存できません";
    case TInOutCode::NewContentKept: return std::string(NotRewritten) + std::string(KeptHere);
    case TInOutCode::FolderNotFound: return "ﾌｫﾙﾀﾞが見つかりません";
    case TInOutCode::NotAFolder: return "ﾌｫﾙﾀﾞではありません";
    case TInOutCode::NotOpen: return "ｵｰﾌﾟﾝされていません";
    case TInOutCode::BrokenPipe: return "ﾊﾟｲﾌﾟの読み手が終了しました";
    // Leaves the switch for the numbered message below. With no default label, a compiler that
    // warns of unhandled enumerators can point out a new code that has no text here.
    case TInOutCode::Other: break;
    }
    return "I/O ｴﾗｰ (" + std::to_string(SystemCode) + ")";
}

namespace {

std::string MessageOf(const ESystemError& Error)
{
    // With DiskFull as the cause, its text stands in parentheses between NotRewritten and
    // KeptHere. Without a cause, InOutMessage joins the two halves directly. The cause is worded
    // by InOutMessage, so a cause is never itself expanded by a further one.
    if (Error.Code() == TInOutCode::NewContentKept && Error.CauseCode())
        return std::string(NotRewritten) + " (" + InOutMessage(*Error.CauseCode(), Error.SystemCode()) + ")" +
               std::string(KeptHere);
    return InOutMessage(Error.Code(), Error.SystemCode());
}

} // namespace

EInOutError::EInOutError(TInOutCode Code, int SystemCode, std::string Path)
    : EInOutError(ESystemError(Code, SystemCode, std::move(Path)))
{
}

EInOutError::EInOutError(const ESystemError& Error) : ESystemError(Error, MessageOf(Error)) {}

EInOutError EInOutError::FromSystem(int SystemCode, std::string Path)
{
    return EInOutError(ESystemError::FromSystem(SystemCode, std::move(Path)));
}

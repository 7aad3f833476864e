#include "Messages.h"

#include "Listing.h"

std::string CapacityMessage(const TCapacityStop& Stop)
{
    return "ﾃﾞｰﾀ数が上限の " + FormatNumber(LibCapacity, ",") + " 件に達したため、" + Stop.FileName + " の " +
           std::to_string(Stop.LineNumber) + " 行目で読込みを中止しました。";
}

std::string ReplacementMessage(const TSourceFile& Source)
{
    return Source.Path + " の " + FormatNumber(static_cast<std::int64_t>(Source.Read.Replaced), ",") +
           " 文字は Shift-JIS にないか壊れているため「〓」に置き換えました。";
}

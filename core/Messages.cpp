#include "Messages.h"

#include "Listing.h"

std::string CapacityMessage(const TCapacityStop& Stop)
{
    return "ﾃﾞｰﾀ数が上限の " + FormatNumber(LibCapacity, ",") + " 件に達したため、" + Stop.FileName + " の " +
           std::to_string(Stop.LineNumber) + " 行目で読込みを中止しました。";
}

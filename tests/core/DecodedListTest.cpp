#include "DecodedList.h"
#include "EntryLine.h"
#include "platform/Files.h"
#include "LibraryOf.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace quenteb;

namespace {

// Half-width katakana take three bytes each in UTF-8, so the list fills the
// buffer it is decoded into many times over; some lines hold an escape
// sequence, which is shown as U+FFFD.
TEST(DecodedList, ListsEveryEntryInUtf8PastItsBuffer)
{
    std::vector<std::string> Lines;
    std::string Expected;
    for (int No = 1; No <= 3000; ++No) {
        const bool Escape = No % 7 == 0;
        std::string ShiftJis(30, '\xB6'), Utf8;
        for (int i = 0; i < 30; ++i) Utf8 += "ｶ";
        Lines.push_back(EntryLine(No, "ID", 10, 1, "F.LZH", ShiftJis + (Escape ? "\x1B[2J" : "")));
        char Position[16];
        std::snprintf(Position, sizeof Position, "%4d ", No);
        Expected += Position + EntryLine(No, "ID", 10, 1, "F.LZH", Utf8 + (Escape ? "\uFFFD[2J" : "")) + "\n";
    }
    ASSERT_GT(Expected.size(), 4 * TBlockWriter::BufferSize);

    const auto Library = LibraryOf(Lines);
    TTempDir Dir;
    const std::string Path = Dir.Path("list.txt");
    {
        TFileHandle File = CreateForWriting(Path);
        TBlockWriter Writer(File, Path);
        WriteDecodedList(Library->LibList, Writer);
        File.Close(Path);
    }
    EXPECT_TRUE(Dir.Read("list.txt") == Expected);
}

} // namespace

// What the core asks of the operating system, checked the same way on
// Linux and on Windows.

#include "EntryLine.h"
#include "platform/Files.h"
#include "InOutError.h"
#include "LibraryOf.h"
#include "LineReader.h"
#include "Save.h"
#include "SparseFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

using namespace quenteb;

namespace {

namespace fs = std::filesystem;

// Collects what the reader delivers without parsing it, so line ends can be checked on text that
// holds no entries.
std::vector<std::string> LinesOf(const std::string& Path)
{
    std::vector<std::string> Lines;
    TLineFileReader Reader;
    // Each line is copied into a string of its own, and returning true asks for the next line.
    Reader.Read(Path, TOpenRule::RegularFilesOnly, TEncoding::ShiftJis, 1000, [&](const TReadLine& Line) {
        Lines.emplace_back(Line.AsRead);
        return true;
    });
    return Lines;
}

TEST(PlatformFiles, ReadsLineEndsAndCtrlZByteForByte)
{
    // Text mode would take CR LF as one LF and stop at the first Ctrl-Z.
    TTempDir Dir;
    // CR LF, a lone CR and a lone LF each end one line, and Ctrl-Z ends the text, so E is not
    // delivered. The size still counts all 12 bytes. The literal is split because E would
    // otherwise be read as another hex digit of \x1A.
    const std::string Path = Dir.Write("ends.txt", std::string("A\r\nB\rC\nD\x1A" "E\r\n"));
    EXPECT_EQ(LinesOf(Path), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(RegularFileSize(Path), 12u);
}

TEST(PlatformFiles, SavingReplacesAnExistingFileWithCrLfLines)
{
    TTempDir Dir;
    // The old text is longer than a single new entry line, so that overwriting in place without
    // shortening is more likely to show.
    const std::string Path = Dir.Write("list.txt", "old listing, longer than the new one ....................................\r\n");
    const auto Library = LibraryOf({EntryLine(1, "A", 10, 1), EntryLine(2, "B", 20, 2)});
    Save(Library->LibList, Path);
    EXPECT_EQ(Dir.Read("list.txt"), Crlf({EntryLine(1, "A", 10, 1), EntryLine(2, "B", 20, 2)}));
    // One entry in the folder means that no temporary file was left beside the target.
    EXPECT_EQ(Dir.EntryCount(), 1u);
}

// Root is not bound by permission bits, so the refusal expected below would not happen for it.
bool MayWriteAnyFile()
{
#ifdef _WIN32
    return false;
#else
    return ::geteuid() == 0;
#endif
}

TEST(PlatformFiles, AReadOnlyTargetIsRefusedAndKeepsItsContent)
{
    if (MayWriteAnyFile()) GTEST_SKIP() << "root may replace read-only files";
    TTempDir Dir;
    const std::string Path = Dir.Write("read-only.txt", "keep me");
    // Only the write bits are removed, so the content can still be read back afterwards.
    fs::permissions(FromUtf8(Path), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const auto Library = LibraryOf({EntryLine(1, "A", 10, 1)});
    try {
        // On Linux, renaming over a file asks for write access to its folder and not to the file,
        // so the refusal has to come from the target's own permissions.
        Save(Library->LibList, Path);
        ADD_FAILURE() << "saved over a read-only file";
    } catch (const EInOutError& Error) {
        EXPECT_EQ(Error.Code(), TInOutCode::AccessDenied);
        EXPECT_EQ(Error.Path(), Path);
    }
    // Windows does not delete a file marked read-only, so the permission returns before Dir goes
    // out of scope.
    fs::permissions(FromUtf8(Path), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Dir.Read("read-only.txt"), "keep me");
    EXPECT_EQ(Dir.EntryCount(), 1u);
}

TEST(PlatformFiles, NamesOutsideTheAnsiCodePageOpenAndSave)
{
    TTempDir Dir;
    // Hangul has no place in Shift-JIS, so a name converted to that code page on its way to the
    // system could not be found again.
    const std::string Path = Dir.Write("Ω한ｶﾅ.txt", Crlf({EntryLine(1, "A", 10, 1)}));
    const TLoadResult Loaded = LoadLibrary({Path});
    ASSERT_EQ(Loaded.Library->Count(), 1);
    Save(Loaded.Library->LibList, Dir.Path("保存 Ω한.txt"));
    EXPECT_EQ(Dir.Read("保存 Ω한.txt"), Crlf({EntryLine(1, "A", 10, 1)}));
}

// Sizes and positions are 64-bit: a 32-bit one would wrap past 4 GiB.
TEST(PlatformFiles, SizesAndPositionsReachPastFourGibibytes)
{
    TTempDir Dir;
    const std::string Path = Dir.Path("huge.txt");
    const std::string Head = Crlf({EntryLine(1, "FIRST", 10, 1)});
    const std::string Tail = Crlf({EntryLine(2, "LAST", 20, 2)});
    // Cut to 32 bits, this gap would shrink to 4096, so a wrapped size or position cannot pass for
    // the right one.
    const std::uint64_t Gap = (std::uint64_t{1} << 32) + 4096;
    WriteSparseFile(Path, Head, Gap, Tail);
    const std::uint64_t TailStart = Head.size() + Gap;
    EXPECT_EQ(RegularFileSize(Path), TailStart + Tail.size());

    const TFileHandle File = OpenForReading(Path, false);
    EXPECT_EQ(KindOf(File, Path), TFileKind::Regular);
    SeekTo(File, TailStart, Path);
    EXPECT_EQ(ReadPosition(File, Path), TailStart);
    // The buffer is 10 bytes longer than the tail, so the read has to stop at the end of the file.
    // Resizing to the returned count makes any extra or missing byte show in the comparison.
    std::string Read(Tail.size() + 10, '\0');
    Read.resize(ReadSome(File, Read.data(), Read.size(), Path));
    EXPECT_EQ(Read, Tail);
    EXPECT_EQ(ReadPosition(File, Path), TailStart + Tail.size());
}

// The temporary file's name is shortened to fit as the target's does, the
// same way on both platforms.
TEST(PlatformFiles, AnyNameTheFileSystemTakesCanBeSaved)
{
    // Each of the 85 characters takes three bytes, which makes 255, the longest name common Linux
    // file systems take.
    std::string Kanas;  // 255 bytes of UTF-8, which wine stores as they are
    for (int i = 0; i < 85; ++i) Kanas += "ｶ";
    std::string Shifted(1, 'x');  // cut at another place in a character
    // Leaving out the first character and putting one byte in front gives 253 bytes, with each
    // character boundary moved by one byte. Shortening by a fixed number of bytes would then meet
    // a different part of a character.
    Shifted.append(Kanas, 3);
    for (const std::string& Name : {std::string(233, 'n'), std::string(234, 'n'), std::string(240, 'n'), std::string(255, 'n'),
                                    Kanas, Shifted}) {
        TTempDir Dir;
        const auto Library = LibraryOf({EntryLine(1, "A", 10, 1)});
        Save(Library->LibList, Dir.Path(Name));
        EXPECT_EQ(Dir.Read(Name), Crlf({EntryLine(1, "A", 10, 1)})) << Name.size();
        // The second save replaces an existing file, and the count shows that neither save left a
        // temporary one behind.
        Save(Library->LibList, Dir.Path(Name));
        EXPECT_EQ(Dir.EntryCount(), 1u) << Name.size();
    }
}

#ifdef _WIN32
// A file cannot take a device's name; saving there would reach the device
// or fail with a code that says nothing.
TEST(PlatformFiles, DeviceNamesAreRefusedAsDevices)
{
    TTempDir Dir;
    const auto Library = LibraryOf({EntryLine(1, "A", 10, 1)});
    // Case, anything after the first dot and a trailing space do not hide a device name, and a
    // folder in front of it does not help either.
    for (const std::string& Path :
         {Dir.Path("nul.txt"), Dir.Path("con"), Dir.Path("Aux.tar.gz"), Dir.Path("PRN "), Dir.Path("com1"), Dir.Path("COM9.txt"),
          Dir.Path("lpt1.txt"), Dir.Path("LPT5"), Dir.Path("conin$"), Dir.Path("CONOUT$.txt"), std::string("CONOUT$"),
          std::string("lpt1.txt"), std::string("NUL")}) {
        try {
            Save(Library->LibList, Path);
            ADD_FAILURE() << "saved " << Path;
        } catch (const EInOutError& Error) {
            EXPECT_EQ(Error.Code(), TInOutCode::DeviceName) << Path;
            EXPECT_EQ(Error.Path(), Path);
            EXPECT_STREQ(Error.what(), "ﾃﾞﾊﾞｲｽの名前なので、ﾌｧｲﾙとして保存できません") << Path;
        }
    }
    // The refusal must come before anything is created, so not even a temporary file may be in the
    // folder.
    EXPECT_EQ(Dir.EntryCount(), 0u);
    // Names that only start like a device's are files.
    for (const char* Name : {"com10.txt", "lpt.txt", "console.txt", "nul-list.txt", "auxiliary", "CONOUT"}) {
        Save(Library->LibList, Dir.Path(Name));
        EXPECT_EQ(Dir.Read(Name), Crlf({EntryLine(1, "A", 10, 1)})) << Name;
    }
}
#endif

} // namespace

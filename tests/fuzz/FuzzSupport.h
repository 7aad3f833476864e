#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace quenteb {

// A failed check must stop the run where libFuzzer sees it: abort, with the
// condition named.
#define FUZZ_REQUIRE(Condition)                                                              \
    do {                                                                                     \
        if (!(Condition)) {                                                                  \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #Condition); \
            std::abort();                                                                    \
        }                                                                                    \
    } while (false)

inline std::string_view AsText(const std::uint8_t* Data, std::size_t Size)
{
    return {reinterpret_cast<const char*>(Data), Size};
}

// The fuzz input as a file that the core opens by path. A memfd is made once
// and rewritten for every run, so a run costs a few system calls and never
// touches a disk.
class TInputFile {
public:
    TInputFile() : Fd(::memfd_create("quenteb-fuzz-input", MFD_CLOEXEC))
    {
        FUZZ_REQUIRE(Fd >= 0);
        FilePath = "/proc/self/fd/" + std::to_string(Fd);
    }
    ~TInputFile() { ::close(Fd); }
    TInputFile(const TInputFile&) = delete;
    TInputFile& operator=(const TInputFile&) = delete;

    void Write(std::string_view Bytes)
    {
        FUZZ_REQUIRE(::ftruncate(Fd, 0) == 0);
        std::size_t Done = 0;
        while (Done < Bytes.size()) {
            const ssize_t Put = ::pwrite(Fd, Bytes.data() + Done, Bytes.size() - Done, static_cast<off_t>(Done));
            FUZZ_REQUIRE(Put > 0);
            Done += static_cast<std::size_t>(Put);
        }
    }

    const std::string& Path() const { return FilePath; }

private:
    int Fd;
    std::string FilePath;
};

// A folder of its own for the files a target saves, in memory when /dev/shm
// is there; $TMPDIR wins, so a script can gather and remove what a crashed
// run leaves behind.
class TScratchFolder {
public:
    TScratchFolder()
    {
        const char* Tmp = std::getenv("TMPDIR");
        const std::filesystem::path Base = Tmp && *Tmp                              ? std::filesystem::path(Tmp)
                                           : std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                                      : std::filesystem::temp_directory_path();
        std::string Pattern = (Base / "quenteb-fuzz-XXXXXX").string();
        FUZZ_REQUIRE(::mkdtemp(Pattern.data()) != nullptr);
        Root = Pattern;
    }
    ~TScratchFolder()
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Root, Ignored);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    std::string Path(std::string_view Name) const { return (Root / Name).string(); }

private:
    std::filesystem::path Root;
};

// The whole content of a file.
inline std::string ReadFile(const std::string& Path)
{
    std::FILE* File = std::fopen(Path.c_str(), "rb");
    FUZZ_REQUIRE(File != nullptr);
    std::string Text;
    char Buffer[65536];
    for (std::size_t Got; (Got = std::fread(Buffer, 1, sizeof Buffer, File)) > 0;) Text.append(Buffer, Got);
    FUZZ_REQUIRE(!std::ferror(File));
    std::fclose(File);
    return Text;
}

} // namespace quenteb

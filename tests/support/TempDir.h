#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quenteb {

// Paths in tests are UTF-8 strings, as the core takes them; on Windows a
// std::string path would be read in the ANSI code page instead.
inline std::filesystem::path FromUtf8(std::string_view Utf8)
{
    return std::filesystem::path(std::u8string(Utf8.begin(), Utf8.end()));
}

inline std::string ToUtf8(const std::filesystem::path& Path)
{
    const std::u8string Text = Path.u8string();
    return {Text.begin(), Text.end()};
}

// A fresh folder for one test, removed with everything in it afterwards.
class TTempDir {
public:
    TTempDir()
    {
        std::random_device Seed;
        std::mt19937_64 Random(Seed());
        for (int Attempt = 0; Attempt < 100; ++Attempt) {
            Root = std::filesystem::temp_directory_path() / ("quenteb-test-" + std::to_string(Random() % 1000000000));
            if (std::filesystem::create_directory(Root)) return;
        }
        throw std::runtime_error("no fresh temporary folder");
    }
    ~TTempDir()
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Root, Ignored);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    std::string Path(std::string_view Name) const { return ToUtf8(Root / FromUtf8(Name)); }

    std::string Write(std::string_view Name, std::string_view Bytes) const
    {
        std::ofstream(FromUtf8(Path(Name)), std::ios::binary) << Bytes;
        return Path(Name);
    }

    std::string Read(std::string_view Name) const { return ReadFile(Path(Name)); }

    static std::string ReadFile(const std::string& FilePath)
    {
        std::ifstream In(FromUtf8(FilePath), std::ios::binary);
        return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
    }

    // The names in the folder, to see that nothing was left behind.
    std::size_t EntryCount() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(Root), {}));
    }

private:
    std::filesystem::path Root;
};

} // namespace quenteb

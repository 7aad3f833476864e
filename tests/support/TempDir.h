#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <fstream>
#include <string>
#include <string_view>

// A fresh folder for one test, removed with everything in it afterwards.
class TTempDir {
public:
    TTempDir()
    {
        std::string Pattern = (std::filesystem::temp_directory_path() / "quenteb-test-XXXXXX").string();
        if (!::mkdtemp(Pattern.data())) throw std::runtime_error("mkdtemp failed");
        Root = Pattern;
    }
    ~TTempDir() { std::filesystem::remove_all(Root); }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;

    std::string Path(std::string_view Name) const { return (Root / Name).string(); }

    std::string Write(std::string_view Name, std::string_view Bytes) const
    {
        std::ofstream(Path(Name), std::ios::binary) << Bytes;
        return Path(Name);
    }

    std::string Read(std::string_view Name) const { return ReadFile(Path(Name)); }

    static std::string ReadFile(const std::string& FilePath)
    {
        std::ifstream In(FilePath, std::ios::binary);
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

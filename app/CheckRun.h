#pragma once

#include "CollectionCheck.h"
#include "WindowView.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace quenteb {

// A collection check on a thread of its own, so that the window answers
// while a large tree is walked: the view watches it and may cancel it.
class TCheckRun final : public TProgressWatch {
public:
    // The entries are copied: the library's order may change meanwhile.
    TCheckRun(TLibList Entries, std::vector<std::string> Folders, std::string Separator);
    ~TCheckRun() override;
    TCheckRun(const TCheckRun&) = delete;
    TCheckRun& operator=(const TCheckRun&) = delete;

    std::string Text() const override;
    bool Done() const override { return Finished.load(); }
    void Cancel() override { Cancelled.store(true); }

    // Waits for the walk to end: the result, nothing when cancelled (even
    // as it ended); an error of the walk (a folder gone) is thrown here.
    std::optional<TCheckResult> Result();

private:
    void Run();

    const TLibList Entries;
    const std::vector<std::string> Folders;
    const std::string Separator;
    std::atomic<bool> Cancelled{false};
    std::atomic<bool> Finished{false};
    mutable std::mutex Seen;
    std::string Folder;
    std::uint64_t FilesSeen = 0;
    std::optional<TCheckResult> Checked;
    std::exception_ptr Error;
    std::thread Walker;
};

} // namespace quenteb

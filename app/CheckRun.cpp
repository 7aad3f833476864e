/*
 * Runs a collection check on a worker thread that starts with the object. The worker reports its
 * progress under a mutex, leaves a result or an exception behind, and raises the finished flag
 * last. Result joins the thread before it reads either, so these two need no lock.
 */
#include "CheckRun.h"

#include "Listing.h"
#include "Messages.h"
#include "Translation.h"

#include <utility>

namespace quenteb {

TCheckRun::TCheckRun(TLibList Entries, std::vector<std::string> Folders, std::string Separator)
    : Entries(std::move(Entries)), Folders(std::move(Folders)), Separator(std::move(Separator)),
      Walker([this] { Run(); })
{
}

TCheckRun::~TCheckRun()
{
    // Destroying a joinable thread would end the program; after Result there is nothing left to
    // join.
    if (Walker.joinable()) {
        Cancel();
        Walker.join();
    }
}

void TCheckRun::Run()
{
    try {
        TCheckWatch Watch;
        Watch.Cancel = &Cancelled;
        Watch.Progress = [this](std::string_view Entered, std::uint64_t Files) {
            const std::lock_guard Lock(Seen);
            Folder.assign(Entered);
            FilesSeen = Files;
        };
        Checked = CheckCollection(Entries, Folders, Watch);
    } catch (...) {
        Error = std::current_exception();
    }
    // Set after a failure too, or whoever polls Done would wait forever.
    Finished.store(true);
}

std::string TCheckRun::Text() const
{
    const std::lock_guard Lock(Seen);
    return Tr("{0} ﾌｧｲﾙ  {1}", {FormatNumber(static_cast<std::int64_t>(FilesSeen), Separator), DisplayPath(Folder)});
}

// A cancel that came as the walk ended still cancels: the user asked for
// the list as it was.
std::optional<TCheckResult> TCheckRun::Result()
{
    if (Walker.joinable()) Walker.join();
    if (Cancelled.load()) return std::nullopt;
    if (Error) std::rethrow_exception(Error);
    // Moved out, so the result can be taken only once.
    return std::move(Checked);
}

} // namespace quenteb

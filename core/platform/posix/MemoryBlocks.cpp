#include "platform/MemoryBlocks.h"

#include "platform/SpareBlocks.h"

#include <cstdint>
#include <fstream>
#include <mutex>
#include <new>
#include <string>
#include <sys/mman.h>

namespace quenteb {

namespace {

constexpr std::size_t HugePage = 2 * 1024 * 1024;

std::mutex Lock;
TSpareBlocks Spare;
char* HugeNext = nullptr;  // what is left of the huge page
char* HugeEnd = nullptr;
bool HugeTried = false;

// "always" or "madvise": huge pages are given where asked for.
bool HugePagesOnRequest()
{
    std::string Setting;
    std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), Setting);
    return Setting.find("[always]") != std::string::npos || Setting.find("[madvise]") != std::string::npos;
}

// One huge page, aligned to its size, asked to be backed by a huge page.
void MapHugePage()
{
    HugeTried = true;
    if (!HugePagesOnRequest()) return;
    void* Memory = ::mmap(nullptr, 2 * HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (Memory == MAP_FAILED) return;
    char* const Start = static_cast<char*>(Memory);
    char* const Aligned = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(Start) + HugePage - 1) & ~(HugePage - 1));
    if (Aligned > Start) ::munmap(Start, static_cast<std::size_t>(Aligned - Start));
    ::munmap(Aligned + HugePage, static_cast<std::size_t>(Start + 2 * HugePage - (Aligned + HugePage)));
    if (::madvise(Aligned, HugePage, MADV_HUGEPAGE) != 0) {
        ::munmap(Aligned, HugePage);
        return;
    }
    HugeNext = Aligned;
    HugeEnd = Aligned + HugePage;
}

} // namespace

void* TakeMemoryBlock(std::size_t Bytes, bool LargeLibrary)
{
    const std::lock_guard Guard(Lock);
    if (void* Block = Spare.Take(Bytes)) return Block;
    if (LargeLibrary && !HugeTried) MapHugePage();
    if (HugeNext && HugeEnd - HugeNext >= static_cast<std::ptrdiff_t>(Bytes)) {
        void* Block = HugeNext;
        HugeNext += Bytes;
        return Block;
    }
    // A small library's pages, asked for in one call: half the cost of
    // faulting them in one by one.
    void* Memory = ::mmap(nullptr, Bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (Memory == MAP_FAILED) throw std::bad_alloc();
    return Memory;
}

void GiveBackMemoryBlock(void* Block, std::size_t Bytes) noexcept
{
    const std::lock_guard Guard(Lock);
    try {
        Spare.Keep(Block, Bytes);
    } catch (const std::bad_alloc&) {
        // Kept in use rather than unmapped: it may lie inside the huge page.
    }
}

} // namespace quenteb

/*
 * Hands out raw storage for RecordBlockSize records and keeps returned blocks for reuse, under one
 * lock.
 */
#include "RecordBlocks.h"

#include <mutex>
#include <new>
#include <vector>

// Plain allocation, where the system offers no huge pages on request.

namespace {

std::mutex Lock;
std::vector<TLibRecord*> Spare;

} // namespace

TLibRecord* TakeRecordBlock(bool)
{
    const std::lock_guard Guard(Lock);
    if (Spare.empty()) return static_cast<TLibRecord*>(::operator new(RecordBlockSize * sizeof(TLibRecord)));
    TLibRecord* Block = Spare.back();
    Spare.pop_back();
    return Block;
}

void GiveBackRecordBlock(TLibRecord* Block) noexcept
{
    const std::lock_guard Guard(Lock);
    try {
        // Growing the vector can throw, which would end the program in a noexcept function; the
        // block is then freed instead.
        Spare.push_back(Block);
    } catch (const std::bad_alloc&) {
        ::operator delete(Block);
    }
}

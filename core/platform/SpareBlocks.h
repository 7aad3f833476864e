#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace quenteb {

// Blocks given back, kept for the next that asks for as many bytes. The
// caller holds the lock.
class TSpareBlocks {
public:
    // A kept block of Bytes, or nullptr.
    void* Take(std::size_t Bytes)
    {
        const auto Found = std::find_if(Blocks.rbegin(), Blocks.rend(), [Bytes](const auto& Kept) { return Kept.second == Bytes; });
        if (Found == Blocks.rend()) return nullptr;
        void* const Block = Found->first;
        Blocks.erase(std::next(Found).base());
        return Block;
    }
    // Throws std::bad_alloc when the block cannot be kept.
    void Keep(void* Block, std::size_t Bytes) { Blocks.emplace_back(Block, Bytes); }

private:
    std::vector<std::pair<void*, std::size_t>> Blocks;
};

} // namespace quenteb

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quenteb {

// A byte string of fixed capacity, as the listing record stores its line.
// Longer text is cut to the capacity; bytes are kept exactly as read. It
// has no initialiser of its own, so that records can be allocated in bulk
// without touching their memory; Assign or Clear before use.
template <std::size_t Capacity>
class TFixedText {
    static_assert(Capacity <= 255, "the length is kept in one byte");

public:
    void Assign(std::string_view Text)
    {
        Length = static_cast<std::uint8_t>(Text.size() < Capacity ? Text.size() : Capacity);
        std::memcpy(Bytes.data(), Text.data(), Length);
    }

    void Clear() { Length = 0; }

    std::string_view View() const { return {Bytes.data(), Length}; }

private:
    std::uint8_t Length;
    std::array<char, Capacity> Bytes;
};

} // namespace quenteb

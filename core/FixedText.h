#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// A byte string of fixed capacity, as the listing record stores its columns.
// Longer text is cut to the capacity; bytes are kept exactly as read.
template <std::size_t Capacity>
class TFixedText {
    static_assert(Capacity <= 255, "the length is kept in one byte");

public:
    void Assign(std::string_view Text)
    {
        Length = static_cast<std::uint8_t>(Text.size() < Capacity ? Text.size() : Capacity);
        for (std::size_t i = 0; i < Length; ++i) Bytes[i] = Text[i];
    }

    void Clear() { Length = 0; }

    std::string_view View() const { return {Bytes.data(), Length}; }

    // The first byte as 0..255; an empty text counts as byte 0.
    unsigned FirstByte() const { return Length == 0 ? 0u : static_cast<unsigned char>(Bytes[0]); }

private:
    std::uint8_t Length = 0;
    std::array<char, Capacity> Bytes{};
};

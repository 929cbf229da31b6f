// A constant set of key or character codes 0..255.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace toolkit {

// One bit for each code, spread over four 64-bit words, so a lookup takes one shift and sets can
// be built at compile time.
struct CodeSet {
    std::array<std::uint64_t, 4> bits{};

    constexpr CodeSet() = default;
    constexpr CodeSet(std::initializer_list<int> codes) {
        for (const int code : codes) {
            Add(code);
        }
    }
    constexpr void Add(int code) {
        if (code >= 0 && code <= 255) {
            // Code 65 sets bit 1 of word 1. Codes outside the range are ignored.
            bits[static_cast<unsigned>(code) / 64] |= std::uint64_t{1} << (code % 64);
        }
    }
    constexpr bool Contains(int code) const {
        // The range test must come first, since it stops the array being indexed out of bounds.
        return code >= 0 && code <= 255 &&
               (bits[static_cast<unsigned>(code) / 64] >> (code % 64) & 1) != 0;
    }
};

// The codes first..last.
constexpr CodeSet CodeRange(int first, int last) {
    CodeSet set;
    // A first above last gives the empty set.
    for (int code = first; code <= last; ++code) {
        set.Add(code);
    }
    return set;
}

constexpr CodeSet operator|(CodeSet a, const CodeSet& b) {
    for (std::size_t i = 0; i < a.bits.size(); ++i) {
        a.bits[i] |= b.bits[i];
    }
    return a;
}

} // namespace toolkit

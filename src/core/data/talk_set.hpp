/*
 * Holds a set of talks as a plain bitmap of fixed size, in which numbers outside 1-256 are never
 * members: test answers false for them and set ignores them.
 */
#pragma once
// A set of talk numbers 1-256 in 32 bytes: talk n is bit (n-1) mod 8 of byte (n-1) div 8.
#include <array>
#include <cstdint>

namespace zelvo::data {

struct TalkSet {
    static constexpr std::size_t kSize = 32;
    std::array<std::uint8_t, kSize> bits{};

    bool test(int n) const {
        return n >= 1 && n <= 256 &&
               (bits[static_cast<std::size_t>(n - 1) / 8] >> ((n - 1) % 8)) & 1;
    }
    void set(int n, bool on = true) {
        if (n < 1 || n > 256) {
            return;
        }
        // Talk 10 gives byte 9 / 8 = 1 and mask 1 << 1 = 2; the other seven bits of that byte keep
        // their value.
        auto& byte = bits[static_cast<std::size_t>(n - 1) / 8];
        const auto mask = static_cast<std::uint8_t>(1u << ((n - 1) % 8));
        byte =
            on ? static_cast<std::uint8_t>(byte | mask) : static_cast<std::uint8_t>(byte & ~mask);
    }
    int count() const {
        int c = 0;
        for (auto b : bits) {
            c += __builtin_popcount(b);
        }
        return c;
    }
    bool any() const {
        for (auto b : bits) {
            if (b != 0) {
                return true;
            }
        }
        return false;
    }
    bool operator==(const TalkSet&) const = default;
};

} // namespace zelvo::data

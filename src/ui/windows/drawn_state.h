// SDrawnState sums up what a window tree's drawing reads, so that a pass can tell whether it would draw
// the picture of the pass before. Equal sums stand for equal pictures only as far as every window adds
// all that its Draw and Update look at; a window that cannot tell says so, and then the tree is drawn.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <type_traits>

class SDrawnState {
public:
    template <class Value>
    requires std::is_arithmetic_v<Value> || std::is_enum_v<Value>
    void Add(Value value) { Mix(static_cast<uint64_t>(value)); }
    void Add(const void* pointer) { Mix(std::bit_cast<uintptr_t>(pointer)); }
    void Add(std::string_view text)
    {
        Mix(text.size());
        for (const char c : text)
            Mix(static_cast<unsigned char>(c));
    }

    uint64_t Sum() const { return m_uSum; }

private:
    void Mix(uint64_t value)
    {
        m_uSum ^= value;
        m_uSum *= kPrime;
    }

    // FNV-1a's, over whole values in place of bytes.
    static constexpr uint64_t kPrime = 0x100000001b3;
    uint64_t m_uSum = 0xcbf29ce484222325;
};

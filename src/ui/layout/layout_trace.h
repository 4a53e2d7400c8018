// SLayoutTrace, what one pass of a layout evaluated, in order: each expression with its block and its
// answer. Whoever keeps a layout's picture asks it later whether the same expressions still give the
// same answers, and so whether the pass would draw the same again. The layout writes into it only while
// it is set (SLayout::SetTrace). It points at the items' own texts, so it is good as long as the items
// are (SLayout::GetItemSerial).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SDC;
class SLayout;
class SLayoutGroup;

class SLayoutTrace {
public:
    // Keeps the room, so that a pass like the last one allocates nothing.
    void Clear();
    void Add(const std::string& expression, const SLayoutGroup* block, int32_t value);
    void Add(const std::string& expression, const SLayoutGroup* block, float value);
    void Add(const std::string& expression, std::string_view value);

    // Evaluates each expression again on the target, and stops at the first whose answer differs. Floats
    // are compared bit for bit.
    bool GivesTheSame(SLayout& layout, SDC& target) const;
    size_t GetCount() const { return m_aEntries.size(); }

private:
    enum class Form : uint8_t { Integer, Real, Text };
    struct Entry {
        const std::string* expression;
        const SLayoutGroup* block;
        Form form;
        uint32_t value;  // a number's bits, or where a text begins in m_sTexts
        uint32_t length; // of a text
    };

    std::vector<Entry> m_aEntries;
    std::string m_sTexts;
};

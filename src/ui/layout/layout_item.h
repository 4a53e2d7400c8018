// SLayoutItem, one keyword of a layout script with its arguments. The arguments stay text until the item
// is first drawn: Prepare then evaluates them, once or, for a keyword that ends in "r", at every draw.
// Its block owns it.
#pragma once

#include "core/archive/object.h"
#include "core/math/geometry.h"
#include "platform/surface/pixel_format.h"
#include "platform/system/clock.h"

#include <string>
#include <string_view>
#include <vector>

class SDC;
class SFont;
class SLayout;
class SLayoutGroup;

// An item's arguments, evaluated on demand. One that is missing is 0, or empty.
class SLayoutArguments {
public:
    // Red, green and blue.
    static constexpr int kColourParts = 3;

    SLayoutArguments(const std::vector<std::string>& texts, SLayout& layout, SDC& target, const SLayoutGroup* block)
        : m_rTexts(texts), m_rLayout(layout), m_rTarget(target), m_pBlock(block)
    {
    }

    int Count() const { return static_cast<int>(m_rTexts.size()); }
    bool Has(int index) const { return index < Count(); }
    // Sizes in expressions are then the target's.
    SLayoutArguments WithoutBlock() const { return {m_rTexts, m_rLayout, m_rTarget, nullptr}; }

    int32_t Int(int index, int32_t fallback = 0) const;
    bool Flag(int index, bool fallback = false) const { return Int(index, fallback) != 0; }
    float Float(int index, float fallback = 0.0f) const;
    // Lasts until the next text is evaluated.
    std::string_view Text(int index) const;
    // Null when it is missing or names no font.
    SFont* Font(int index) const;
    // Cut to a range beyond every display, in which sums cannot overflow.
    int Pixels(int index, int fallback = 0) const;
    // These take as many arguments as they have parts. A colour needs all three.
    SPoint Point(int first) const { return {Pixels(first), Pixels(first + 1)}; }
    SRect Rect(int first) const { return {Pixels(first), Pixels(first + 1), Pixels(first + 2), Pixels(first + 3)}; }
    platform::ColorRef Colour(int first, platform::ColorRef fallback) const;

private:
    template <class Value, class Evaluate>
    Value Traced(int index, Value fallback, const Evaluate& evaluate) const;

    const std::vector<std::string>& m_rTexts;
    SLayout& m_rLayout;
    SDC& m_rTarget;
    const SLayoutGroup* m_pBlock;
};

// Where a block puts its items.
struct SLayoutPlace {
    SRect bounds;  // most items are drawn only while they lie inside
    SPoint origin; // its corner, moved by the block's scrolling
};

// Adds the milliseconds of a scope to a counter.
class SScopeTime {
public:
    explicit SScopeTime(int32_t& counter) : m_rCounter(counter) {}
    ~SScopeTime() { m_rCounter += static_cast<int32_t>(platform::Ticks() - m_uStart); }
    SScopeTime(const SScopeTime&) = delete;
    SScopeTime& operator=(const SScopeTime&) = delete;

private:
    int32_t& m_rCounter;
    uint32_t m_uStart = platform::Ticks();
};

class SLayoutItem : public SObject {
    DECLARE_CLASS_RECORD;

    static constexpr int32_t kNoId = -1;
    static constexpr int kMaxPixels = 32767;

    SLayoutItem() = default;
    SLayoutItem(const SLayoutItem&) = delete;
    SLayoutItem& operator=(const SLayoutItem&) = delete;

    // Prepares the item if that is due, and paints it.
    virtual void Draw(SDC& target);
    virtual void Prepare(SDC&) {}
    // It lets go of what it has from the cache, and is prepared again before it is next painted.
    virtual void Reset();
    // In place of Draw, inside an "if" that is false.
    virtual void Hide() {}
    // Whether what it paints follows from its evaluated arguments, what it prepared and the layout's cache
    // alone, and not from the clock, the world or a window.
    virtual bool IsStill() const { return false; }

    // For the parser. The parent is null for a root block.
    void Link(SLayout& layout, SLayoutGroup* parent, int32_t id);
    void AddArgument(std::string_view text) { m_aArguments.emplace_back(text); }
    void SetReevaluated(bool reevaluated) { m_bReevaluated = reevaluated; }

    // The script's, or else the one that the cache gave it along with a control.
    int32_t GetId() const { return m_iId; }
    int32_t GetScriptId() const { return m_iScriptId; }
    void AssignId(int32_t id) { m_iId = id; }
    const std::vector<std::string>& GetArguments() const { return m_aArguments; }
    SLayoutGroup* GetParent() const { return m_pParent; }
    SLayout* GetLayout() const { return m_pLayout; }
    bool IsReevaluated() const { return m_bReevaluated; }
    bool IsPrepared() const { return m_bPrepared; }
    // Of its last draw, in milliseconds.
    int32_t GetTime() const { return m_iTime; }

protected:
    virtual void Paint(SDC&) {}
    // The one of the layout's times to which this kind of item adds, if any.
    virtual int32_t* GetTimeCounter() const { return nullptr; }

    SLayoutArguments Arguments(SDC& target) const { return {m_aArguments, *m_pLayout, target, m_pParent}; }
    SLayoutPlace GetPlace(SDC& target) const;

private:
    int32_t m_iId = kNoId;
    int32_t m_iScriptId = kNoId;
    std::vector<std::string> m_aArguments;
    SLayoutGroup* m_pParent = nullptr;
    SLayout* m_pLayout = nullptr;
    bool m_bReevaluated = false;
    bool m_bPrepared = false;
    int32_t m_iTime = 0;
};

// SLayoutGroup, a block of a layout script. It owns the items between its keyword and its end, and
// decides where, whether and in which font they are drawn.
#pragma once

#include "ui/layout/layout_item.h"

#include <array>
#include <memory>

namespace platform {
class NativeFont;
}

// In the order of SLayoutGroup::Operator.
inline constexpr std::array<std::string_view, 10> kIfOperators{"<", ">", "==", "!=", ">=", "<=", "&&", "||", "&", "|"};

class SLayoutGroup : public SLayoutItem {
public:
    enum class Kind { Group, If, Depth, Cache, Font, NativeFont };
    enum class Entry { Hide, Draw, LeaveAlone };
    enum class Operator {
        Less,
        Greater,
        Equal,
        NotEqual,
        GreaterOrEqual,
        LessOrEqual,
        And,
        Or,
        BitAnd,
        BitOr,
        None,
    };
    using Items = std::vector<std::unique_ptr<SLayoutItem>>;

    // The argument slots of each block's keyword.
    struct GroupSlot {
        enum : int { Left, Top, Right, Bottom, ScrollX, ScrollY };
    };
    // A condition is a value alone, or a comparison.
    struct IfSlot {
        enum : int { A, Comparison, B, ValueCount = 1, ComparisonCount = 3 };
    };
    struct DepthSlot {
        enum : int { Level };
    };
    struct CacheSlot {
        enum : int { Name, Key };
    };
    struct FontSlot {
        enum : int { Font, Spacing };
    };
    struct NativeFontSlot {
        enum : int { Face, TenthsOfPoint, Colour };
    };

    explicit SLayoutGroup(Kind kind);
    ~SLayoutGroup() override;

    void Prepare(SDC& target) override;
    void Reset() override;
    void Hide() override;
    // When all its items are.
    bool IsStill() const override;

    // What is to become of its items in this pass.
    virtual Entry Enter(SDC& target);
    virtual void Clear();
    // On the target. Only a "group" has a rectangle of its own; a root block has the layout's.
    virtual SRect GetGroupRect(SDC& target) const;

    Kind GetKind() const { return m_eKind; }
    const Items& GetItems() const { return m_aItems; }
    void AddItem(std::unique_ptr<SLayoutItem> item) { m_aItems.push_back(std::move(item)); }
    // Moves its direct items, but not the blocks among them.
    SPoint GetScroll() const { return m_ptScroll; }

protected:
    void Paint(SDC& target) override;
    int32_t* GetTimeCounter() const override;

private:
    void PrepareNativeFont(const SLayoutArguments& arguments);
    bool IsConditionTrue(const SLayoutArguments& arguments) const;
    void DrawItems(SDC& target);
    void DrawInNativeFont(SDC& target);
    void DrawThroughCache(SDC& target);

    SRect m_rcGroup; // relative to the parent's
    SRect m_rcCache;
    bool m_bDrawingIntoCache = false;
    SPoint m_ptScroll;
    Kind m_eKind;
    Items m_aItems;
    Operator m_eOperator = Operator::None;
    std::string m_sName;                             // of the cached picture, or the native font's face
    platform::ColorRef m_uColour = platform::kBlack; // the picture's key, or the colour of native text
    SFont* m_pFont = nullptr;
    std::unique_ptr<platform::NativeFont> m_pNativeFont;
    int32_t m_iSpacing = 0;
    int32_t m_iTenthsOfPoint = 0;
};

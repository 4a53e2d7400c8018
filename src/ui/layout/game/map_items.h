// The layers of a map in a layout. A layer shows a square window of the area around the player, north up.
#pragma once

#include "core/math/vector.h"
#include "ui/layout/layout_item.h"
#include "ui/layout/painting.h"

#include <optional>

class SActorWorld;
class SParser;

// An icon for each of a set of actors or map objects.
class SAppLayoutItemMapIcon : public SLayoutItem {
public:
    enum class Mode { HuntActors, StaticActors, ObjectsByName, ObjectsByFlag };

    // The part of the area that is shown, in world units, with y running south from its northern edge.
    struct MapWindow {
        SRect rect;
        int areaDepth = 0;
    };

    // The argument slots of "mapicongame" and its kin; "mapiconmodelflag" has its mask in the name's place.
    struct Slot {
        enum : int {
            Image,
            Name,
            Mask = Name,
            Left,
            Top,
            Right,
            Bottom,
            Scale,
            Key,
            LabelFont = Key + SLayoutArguments::kColourParts,
            Index,
        };
    };

    explicit SAppLayoutItemMapIcon(Mode mode) : m_eMode(mode) {}

    void Prepare(SDC& target) override;

    virtual void DrawIcon(SDC& target, const SVector& position, const MapWindow& window, const SLayoutPlace& place,
                          std::string_view name);
    // The scale is its side as a share of the area's depth. It stays inside the area.
    virtual MapWindow GetMapWindow(SSize area, const SVector& centre, float scale) const;

protected:
    void Paint(SDC& target) override;

private:
    static constexpr int32_t kAnyIndex = -1;

    void PaintActors(SDC& target, const SActorWorld& world, const MapWindow& window);
    void PaintMapObjects(SDC& target, SParser& renderer, const MapWindow& window);
    bool IsActorShown(std::string_view name) const;
    // The same, remembered by the actor's index for as long as its name and the filter stay. The verdicts are made
    // with m_sVerdictFilter, which the caller sets to the filter first.
    bool IsActorShown(int index, std::string_view name);
    void ListMapObjects(SParser& renderer);
    void PaintLabel(SDC& target, const SRect& icon, std::string_view name) const;

    Mode m_eMode;
    SLayoutImage m_Icon;
    std::string m_sFilter;
    SRect m_rcItem;
    int32_t m_iFlagMask = 0;
    SFont* m_pLabelFont = nullptr;
    int32_t m_iOnlyIndex = kAnyIndex;
    std::vector<int16_t> m_aObjects;   // those that pass the filter
    std::optional<int> m_oObjectCount; // of the map that they were listed from
    struct Verdict {
        std::string name;
        bool shown = false;
    };
    std::vector<std::optional<Verdict>> m_aVerdicts; // by actor index
    std::string m_sVerdictFilter;                    // the filter they were made with
};

// The ground's layer. It has a name and a place, and draws nothing.
class SAppLayoutItemMapTerrain : public SLayoutItem {
public:
    // The argument slots of "mapterrain".
    struct Slot {
        enum : int { Left, Top, Right, Bottom };
    };

    void Prepare(SDC& target) override;

private:
    SRect m_rcItem;
    std::string m_sName;
};

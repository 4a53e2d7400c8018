// SConsoleLayouts, the layouts that the console's LAYOUT command shows over whichever screen is current.
// The display manager owns them.
#pragma once

#include "app/graphics/active_layout.h"
#include "core/math/geometry.h"

#include <list>
#include <string_view>

class SWindow;

class SConsoleLayouts {
public:
    explicit SConsoleLayouts(SSurfaceRegistry& registry) : m_rRegistry(registry) {}

    // One that is shown already gets the new script.
    void Show(int id, std::string_view script, const SRect& area);
    void Hide(int id);
    void Clear();
    // As its last children, so that they are drawn over all else.
    void AttachTo(SWindow* content);

private:
    SSurfaceRegistry& m_rRegistry;
    std::list<SActiveLayout> m_lLayouts;
};

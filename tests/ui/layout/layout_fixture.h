// A layout that fills a screen, with a session, a keyboard and a few resources for scripts to name.
#pragma once

#include "actors/session/game_items.h"
#include "core/values/data_collection.h"
#include "input/input_object.h"
#include "tests/support/test_ui_host.h"
#include "tests/support/window_fixture.h"
#include "ui/layout/game/app_layout.h"

using Lines = std::vector<std::string>;

class LayoutTest : public WindowTest {
protected:
    LayoutTest()
    {
        m_Host.catalog = &m_Catalog;
        m_Host.display = &m_Display;
        m_Host.items = &m_Session;
        m_Host.input = &m_Input;
        m_Target.SelectSFont(m_pFont);
        SAppLayout::Shared() = {};

        AddCatalogImage("Art", "red", Solid('R', {20, 10}));
        AddCatalogImage("Art", "green", Solid('G', {20, 10}));
        AddCatalogImage("Art", "quad", "RG|Bm");
        AddCatalogFont("Font", "yellow", 'Y');

        m_pLayout->SetRect(m_Screen.GetRect());
        m_pLayout->SetParent(&m_Screen);
    }

    ~LayoutTest() override { SLayout::DeletePending(); }

    void Show(std::string_view script)
    {
        m_pLayout->SetScript(script);
        DrawFrame();
    }

    // What a script reads as `str index`.
    void SetString(int index, std::string_view value) { m_Session.m_pStrings->SetAt(index, {}, value); }
    Lines TakeLines() { return std::exchange(m_Host.lines, {}); }

    // Around all pixels of that colour.
    SRect BoundsOf(char colour) const
    {
        const SRect area{0, 0, 200, 200};
        const std::string sketch = Shown(area);
        const int pitch = area.Width() + 1;
        SRect bounds;
        for (int at = 0; at < std::ssize(sketch); ++at) {
            if (sketch[at] == colour)
                bounds = bounds.Union(SRect::At({at % pitch, at / pitch}, {1, 1}));
        }
        return bounds;
    }

    // Where a text in one of the fixture's fonts leaves ink.
    static SRect Ink(SPoint corner, int characters)
    {
        return {corner.x + 1, corner.y, corner.x + characters * kGlyphSize.width, corner.y + kGlyphSize.height - 1};
    }

    TestUiHost m_Host;
    SGameItems m_Session;
    SInputObj m_Input;
    std::unique_ptr<SAppLayout> m_pLayout = std::make_unique<SAppLayout>();
};

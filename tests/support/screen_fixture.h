// The window fixture with a host around it, for game screens and the program's dialogs: settings, a
// session container whose sounds play into a loopback, and the game library's object list.
#pragma once

#include "actors/session/game_items.h"
#include "audio/manager/sound.h"
#include "core/settings/config_data.h"
#include "core/values/object_def.h"
#include "platform/sound/test_output.h"
#include "sample/authoring/wave_writer.h"
#include "tests/support/test_ui_host.h"
#include "tests/support/window_fixture.h"

class HostedWindowTest : public WindowTest {
protected:
    HostedWindowTest()
    {
        m_Host.catalog = &m_Catalog;
        m_Host.config = &m_Config;
        m_Host.items = &m_Items;
        m_Host.objects = &m_Objects;
        m_Host.display = &m_Display;
        m_Host.globalFont = m_pFont;
        m_Host.frameDC = &m_Target;
        Sound().Init(&m_Catalog, &m_Config.sound, m_Items.m_pSoundNames.get());
    }

    // An empty window of that class, which the catalog owns.
    template <class Window>
    Window& AddCatalogWindow(SResourceKind kind, std::string_view group, std::string_view name, const SRect& rect)
    {
        auto window = std::make_unique<Window>();
        Window& made = *window;
        made.SetRect(rect);
        m_Catalog.AddItem(std::make_unique<SCatalogItem>(kind, group, "", name)).SetResourceObject(std::move(window));
        return made;
    }

    // Each is "Group:name". They play until they are stopped, as the loopback's time stands still.
    void AddCatalogSounds(std::initializer_list<std::string_view> references)
    {
        for (const std::string_view reference : references) {
            const std::string_view name = reference.substr(reference.find(':') + 1);
            const std::string_view group = reference.substr(0, reference.find(':'));
            WriteWave(std::string(name) + ".wav", std::vector(8000, 0.25f));
            m_Catalog.AddItem(std::make_unique<SCatalogItem>(SResourceKind::Sound, group, "", name));
        }
    }

    SSound& Sound() { return *m_Items.m_pSound; }
    SDXSoundBuffer& BufferOf(std::string_view reference)
    {
        return *Sound().FindAppBuffer(Sound().RegisterSound(reference));
    }
    bool IsPlaying(std::string_view reference) { return BufferOf(reference).IsPlaying(); }

    platform::LoopbackOutput m_Output;
    CConfigData m_Config;
    SGameItems m_Items;
    SOwningObjectDefList m_Objects;
    TestUiHost m_Host;
};

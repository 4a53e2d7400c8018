// SGameItems, the session container: the one object that the game library is handed, and through which
// it reaches the renderer, the sounds, the worlds and the client. The hub owns it for the life of the
// program. The game library relies on the order of the virtual operations and of the fields.
#pragma once

#include "core/archive/object.h"
#include "core/text/string.h"

#include <array>
#include <ctime>

class CConfigData;
class SActorWorld;
class SCatalog;
class SClientInfo;
class SDataCollection;
class SParser;
class SSound;

class SGameItems : public SObject {
public:
    SGameItems();
    ~SGameItems() override;
    SGameItems(const SGameItems&) = delete;
    SGameItems& operator=(const SGameItems&) = delete;

    // Shuts the renderer down and deletes it. The worlds keep their actors, whose model instances are
    // empty from then on. False when there was no renderer.
    virtual bool ReleaseRenderer();
    virtual void EndRendererSession();
    virtual void ResetClientInfo();

    // The lines between "section {" and a line that begins with "}", joined without a separator, cut to
    // fit and terminated. Returns the length: 0 for a missing file or section.
    static int LoadScriptText(std::string_view fileName, std::string_view section, char* buffer, int size);
    // "name, state" of the loaded map, or "???".
    std::string GetMapDescription() const;

    std::time_t m_tGameTime; // inside the hunt; at first, the time of construction
    std::array<int32_t, 2> m_aiUser{};
    void* m_pUser = nullptr;
    CConfigData* m_pConfig = nullptr;
    SCatalog* m_pCatalog = nullptr;
    std::unique_ptr<SParser> m_pRenderer; // null without a display; drop it only by ReleaseRenderer

    // These are never null.
    std::unique_ptr<SSound> m_pSound;
    std::unique_ptr<SActorWorld> m_pHuntWorld;
    std::unique_ptr<SActorWorld> m_pSecondWorld;
    std::unique_ptr<SActorWorld> m_pViewModelWorld;
    std::unique_ptr<SDataCollection> m_pStrings;    // a layout's `str`
    std::unique_ptr<SDataCollection> m_pActions;    // the game library's actions, for the console
    std::unique_ptr<SDataCollection> m_pVariables;  // the game library's; a layout's `setting`
    std::unique_ptr<SDataCollection> m_pSoundNames; // and view models' names; a layout's `path`
    std::unique_ptr<SClientInfo> m_pClientInfo;

    SString m_sBasePath;
    SString m_sHunterPath;
    bool m_bObjectCommands = true; // the console's OBJECT works
    bool m_bUser = false;
};

// The program around the hunter's rules, for tests without a hub: a game folder, a session, one current
// hunter, and a record of what the player and the game library were told. It is the host while it lives.
#pragma once

#include "actors/session/game_items.h"
#include "core/settings/config_data.h"
#include "hunter/host.h"
#include "hunter/records/hunter_list.h"
#include "platform/files/installation.h"
#include "platform/files/path.h"
#include "tests/support/temp_folder.h"

#include <string>
#include <vector>

class TestHunterHost : public SHunterHost {
public:
    TestHunterHost() : m_pFormer(SetHunterHost(this)) {}
    virtual ~TestHunterHost() { SetHunterHost(m_pFormer); }
    TestHunterHost(const TestHunterHost&) = delete;
    TestHunterHost& operator=(const TestHunterHost&) = delete;

    SGameType GetGameType() override { return gameType; }
    SHunterInfo* GetCurrentHunter() override { return hunter; }
    void SetCurrentHunter(SHunterInfo* current) override { hunter = current; }
    SHunterInfoList* LoadHunterFile(bool) override { return &hunters; }
    CConfigData* GetConfig() override { return &config; }
    SGameItems* GetGameItems() override { return &items; }
    const platform::Installation& GetInstallation() override { return installation; }
    std::string GetBasePath() override { return platform::CurrentFolder(); }
    void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
    void ShowFatalMessage(std::string_view text) override { fatalMessage = text; }

    SObjectDefList* GetObjectList() override { return &objects; }
    void SetProperty(std::string_view name, std::string_view value) override
    {
        properties.push_back(std::string(name) + '=' + std::string(value));
    }
    void SaveWorld(SArchive&) override {}
    void LoadWorld(SArchive&) override {}
    void ClearWorld() override {}
    void SaveVSDeer(SArchive&) override {}
    void LoadVSDeer(SArchive&) override {}

    TempFolder folder;
    platform::Installation installation;
    CConfigData config;
    SGameItems items;
    SOwningObjectDefList objects;
    SGameType gameType = SGameType::Daily;
    SHunterInfoList hunters;
    SHunterInfo* hunter = hunters.AddTail(std::make_unique<SHunterInfo>("Ann"));

    std::vector<std::string> messages;
    std::string fatalMessage;
    std::vector<std::string> properties; // "name=value", in the order in which they were set

private:
    SHunterHost* m_pFormer;
};

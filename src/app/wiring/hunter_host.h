// What the hunter's rules reach of the program, through the hub, which owns this. It is their host for as
// long as it lives.
#pragma once

#include "hunter/host.h"

class SGameObjects;

class SHubHunterHost final : public SHunterHost {
public:
    // The hub is only bound here, not called. Members are initialised in the order of their
    // declaration, so m_rHub is already set when SetHunterHost makes this object reachable.
    explicit SHubHunterHost(SGameObjects& hub) : m_rHub(hub), m_pFormer(SetHunterHost(this)) {}
    // Puts back the host that construction replaced. Hosts that overlap must therefore be
    // destroyed in reverse order, or a dead one could be reinstated.
    ~SHubHunterHost() { SetHunterHost(m_pFormer); }
    // A copy would never have been registered, yet its destructor would still replace the current
    // host.
    SHubHunterHost(const SHubHunterHost&) = delete;
    SHubHunterHost& operator=(const SHubHunterHost&) = delete;

    SGameType GetGameType() override;
    SHunterInfo* GetCurrentHunter() override;
    void SetCurrentHunter(SHunterInfo* hunter) override;
    SHunterInfoList* LoadHunterFile(bool reset) override;
    CConfigData* GetConfig() override;
    SGameItems* GetGameItems() override;
    const platform::Installation& GetInstallation() override;
    std::string GetBasePath() override;
    void ShowMessage(std::string_view text) override;
    void ShowFatalMessage(std::string_view text) override;
    SObjectDefList* GetObjectList() override;
    void SetProperty(std::string_view name, std::string_view value) override;
    void SaveWorld(SArchive& archive) override;
    void LoadWorld(SArchive& archive) override;
    void ClearWorld() override;
    void SaveVSDeer(SArchive& archive) override;
    void LoadVSDeer(SArchive& archive) override;

private:
    SGameObjects& m_rHub;
    SHunterHost* m_pFormer;
};

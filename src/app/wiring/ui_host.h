// What layouts, screens and dialogs reach of the program, through the hub, which owns this. It is the
// interface's host for as long as it lives.
#pragma once

#include "ui/host.h"

class SGameObjects;

class SHubUiHost final : public SUiHost {
public:
    // Registers itself as the interface's host while being constructed. m_rHub is declared before
    // m_pFormer and so is bound first, which means that the host can already reach the hub when
    // SetUiHost receives it.
    explicit SHubUiHost(SGameObjects& hub) : m_rHub(hub), m_pFormer(SetUiHost(this)) {}
    // Reinstates the host found at construction, so hosts with overlapping lives have to end in
    // reverse order.
    ~SHubUiHost() { SetUiHost(m_pFormer); }
    // Copying is barred because the destructor changes the registration: destroying a copy would
    // displace the original while it was still in use.
    SHubUiHost(const SHubUiHost&) = delete;
    SHubUiHost& operator=(const SHubUiHost&) = delete;

    SCatalog* GetCatalog() override;
    CConfigData* GetConfig() override;
    SGameItems* GetGameItems() override;
    SInputObj* GetInput() override;
    SString ExecuteLine(std::string_view line) override;
    SString ExecuteConsoleLine(std::string_view line) override;
    SObjectDefList* GetObjectList() override;
    int GetPropertyInt(std::string_view name) override;
    SNetTraffic TakeNetTraffic() override;
    SDXDraw* GetDisplay() override;
    SSize GetDisplaySize() override;
    void SetDisplaySize(SSize size) override;
    bool IsFullScreen() override;
    bool InitDisplay() override;
    void SetViewport(const SRect& view) override;
    void SetWorldPass(bool on) override;
    void RegisterResource(SResource* resource) override;
    void UnregisterResource(SResource* resource) override;
    void RegisterWindow(SResource* font) override;
    void UnregisterWindow(SResource* font) override;
    SFont* GetGlobalFont() override;
    SDC* GetFrameDC() override;
    void RenderWithoutCursor() override;
    void IdleCallback() override;
    void DrawCurrentScreen() override;
    void SendMousePosition() override;

private:
    SGameObjects& m_rHub;
    // Held only to be given back on destruction. It is not owned, and must outlive this object if
    // it is not null.
    SUiHost* m_pFormer;
};

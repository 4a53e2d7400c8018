// The program around layouts, screens and dialogs, as plain values. It is the UI's host while it lives.
// A test points it at whichever real objects it needs.
#pragma once

#include "ui/host.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Answers the UI's questions from public fields and records what the UI tells it, so a test sets
// the first and checks the second. The constructor installs the object as host and keeps the one
// before it, which the destructor puts back; nested hosts must therefore end in reverse order. The
// pointers are not owned, start as null and must stay valid while the UI uses them.
class TestUiHost : public SUiHost {
public:
    TestUiHost() : m_pFormer(SetUiHost(this)) {}
    virtual ~TestUiHost() { SetUiHost(m_pFormer); }
    TestUiHost(const TestUiHost&) = delete;
    TestUiHost& operator=(const TestUiHost&) = delete;

    SCatalog* GetCatalog() override { return catalog; }
    CConfigData* GetConfig() override { return config; }
    SGameItems* GetGameItems() override { return items; }
    SInputObj* GetInput() override { return input; }
    SString ExecuteLine(std::string_view line) override
    {
        // The line is stored as a copy before the hook runs, so it is recorded even if the hook
        // throws. Without a hook the result is an empty string.
        lines.emplace_back(line);
        return onLine ? onLine(line) : SString();
    }
    SString ExecuteConsoleLine(std::string_view line) override { return ExecuteLine(line); }

    SObjectDefList* GetObjectList() override { return objects; }
    // A name that was never set reads as 0, and asking for it adds it to the map.
    int GetPropertyInt(std::string_view name) override { return properties[std::string(name)]; }
    // Hands the traffic over and resets it, so a second call gets an empty record until the test
    // fills it again.
    SNetTraffic TakeNetTraffic() override { return std::exchange(traffic, {}); }

    SDXDraw* GetDisplay() override { return display; }
    SSize GetDisplaySize() override { return displaySize; }
    void SetDisplaySize(SSize size) override { displaySize = size; }
    bool IsFullScreen() override { return fullScreen; }
    // Counts the call and reports success, as the count is already at least 1.
    bool InitDisplay() override { return ++displayRestarts > 0; }
    void SetViewport(const SRect& view) override { viewport = view; }
    void SetWorldPass(bool on) override { worldPass = on; }
    // The sets hold what is registered at the moment: a repeated registration leaves one entry,
    // and unregistering removes it.
    void RegisterResource(SResource* resource) override { resources.insert(resource); }
    void UnregisterResource(SResource* resource) override { resources.erase(resource); }
    void RegisterWindow(SResource* font) override { fonts.insert(font); }
    void UnregisterWindow(SResource* font) override { fonts.erase(font); }
    SFont* GetGlobalFont() override { return globalFont; }
    SDC* GetFrameDC() override { return frameDC; }
    void RenderWithoutCursor() override { Call(onRender); }
    void IdleCallback() override { Call(onIdle); }

    void DrawCurrentScreen() override { ++screenRedraws; }
    void SendMousePosition() override { ++mousePositionsSent; }

    // What it hands out.
    SCatalog* catalog = nullptr;
    CConfigData* config = nullptr;
    SGameItems* items = nullptr;
    SInputObj* input = nullptr;
    SObjectDefList* objects = nullptr;
    SDXDraw* display = nullptr;
    SFont* globalFont = nullptr;
    SDC* frameDC = nullptr;
    std::map<std::string, int> properties;
    SNetTraffic traffic;
    SSize displaySize{640, 480};
    bool fullScreen = false;
    std::function<SString(std::string_view line)> onLine;
    std::function<void()> onRender;
    std::function<void()> onIdle;

    // What it was told.
    std::vector<std::string> lines;
    std::set<SResource*> resources;
    std::set<SResource*> fonts;
    SRect viewport;
    bool worldPass = false;
    int displayRestarts = 0;
    int screenRedraws = 0;
    int mousePositionsSent = 0;

private:
    static void Call(const std::function<void()>& hook)
    {
        // Calling an empty std::function would throw, so an unset hook does nothing.
        if (hook)
            hook();
    }

    // Declared last, so the fields above are already built when SetUiHost publishes this object.
    SUiHost* m_pFormer;
};

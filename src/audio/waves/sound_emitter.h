// SSoundEmitter, a catalog resource: a list of wave files with a record of parameters. The program
// only stores it and finds its folder; the game library gives the parameters their meaning.
#pragma once

#include "core/resources/resource.h"

#include <array>
#include <string>

class SSoundEmitterInfo : public SObject {
    DECLARE_CLASS_RECORD;

    void Serialize(SArchive& archive) override;
    void Init() { *this = {}; }
    void CopyFrom(const SSoundEmitterInfo& other) { *this = other; }

    // In their stored order.
    uint32_t m_uLeadingWord = 0;
    std::array<float, 2> m_afAngles = {360.0f, 360.0f};
    std::array<uint32_t, 8> m_auWords = {};
    std::array<float, 2> m_afRange = {5.0f, 200.0f};
};

// Unlike other resources, it owns its children.
class SSoundEmitter : public SResource {
    DECLARE_CLASS_RECORD;

    SSoundEmitter() = default;
    explicit SSoundEmitter(std::string_view waveName, const SSoundEmitterInfo& info = {});
    ~SSoundEmitter() override;

    void Serialize(SArchive& archive) override;
    // These look for the first wave, and remember its folder.
    bool LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext context) override;
    bool LoadFromDirectory(std::string_view directory, SLoadContext context) override;
    int Accept(SResourceVisitor& visitor) override;

    // The folder and the parameters, not the waves.
    void CopyFrom(const SSoundEmitter& other);

    // Empty out of range.
    std::string GetWaveName(int index) const;
    const std::string& GetFolder() const { return m_sFolder; }
    const SSoundEmitterInfo& GetInfo() const { return m_info; }
    SResource* GetFirstChild() const { return m_aResources.empty() ? nullptr : m_aResources.front(); }

private:
    std::vector<std::string> m_aWaveNames;
    std::string m_sFolder;
    SSoundEmitterInfo m_info;
};

// SModel, the catalog's "Models": a list of named frames. The renderer reads them as file entries, of
// which those whose name begins with "QFM:" lead to the models of a map object.
#pragma once

#include "core/resources/resource.h"

#include <array>
#include <string>

class SModelFrame : public SObject {
    DECLARE_CLASS_RECORD;

    SModelFrame() = default;
    SModelFrame(std::string_view handlerKey, std::string_view name) : m_sHandlerKey(handlerKey), m_sName(name) {}

    void Serialize(SArchive& archive) override;

    // The catalog key of a file handler, which has a path stored under the frame's name.
    const std::string& GetHandlerKey() const { return m_sHandlerKey; }
    const std::string& GetName() const { return m_sName; }

private:
    std::string m_sHandlerKey;
    std::string m_sName;
    // Only carried through the archive.
    float m_fValue = 1.0f;
    std::array<uint32_t, 3> m_aWords{};
    uint32_t m_uLastWord = 0;
};

class SModel : public SResource {
    DECLARE_CLASS_RECORD;

    void Serialize(SArchive& archive) override;
    int Accept(SResourceVisitor& visitor) override;

    const std::string& GetName() const { return m_sName; }
    void SetName(std::string_view name) { m_sName = name; }

    // None of them is null.
    const std::vector<std::unique_ptr<SModelFrame>>& GetFrames() const { return m_aFrames; }
    void AddFrame(std::string_view handlerKey, std::string_view name);
    // By exact name.
    const SModelFrame* FindFrame(std::string_view name) const;

private:
    std::vector<std::unique_ptr<SModelFrame>> m_aFrames;
    std::array<int32_t, 4> m_aValues{}; // these and the bytes are only carried through the archive
    std::string m_sName;
    std::array<uint8_t, 3> m_aBytes{};
};

// SFileHandler, a catalog object that maps keys to file names. The renderer finds models and textures
// through it. Its second stage only learns where the files lie.
#pragma once

#include "core/resources/resource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One file of a handler. The three values are only carried.
class SFileFinder : public SObject {
    DECLARE_CLASS_RECORD;

    void Serialize(SArchive& archive) override;

    std::string m_sFileName;
    std::string m_sKey;
    int32_t m_iFirstValue = 0;
    int32_t m_iSecondValue = -1;
    int32_t m_iThirdValue = 0;
};

using SFileFinderArray = std::vector<std::unique_ptr<SFileFinder>>;

// Out of range, a getter answers empty or 0 and a setter does nothing.
class SFileHandler : public SResource {
    DECLARE_CLASS_RECORD;

    // A bit of the flags: the models lean with the ground under them.
    static constexpr uint32_t kAlignedToGround = 0x1;

    void Serialize(SArchive& archive) override;
    bool LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext context) override;
    bool LoadFromDirectory(std::string_view directory, SLoadContext context) override;
    int Accept(SResourceVisitor& visitor) override;

    // For a file that no search path has, the result is false and `path` the bare file name. Under a
    // directory the file is not looked for.
    bool GetFilePath(int index, std::string& path) const;
    bool FindFile(std::string_view key, std::string& path) const;

    uint32_t GetFlags() const { return m_uFlags; }
    void SetFlags(uint32_t flags) { m_uFlags = flags; }

    int GetCount() const { return static_cast<int>(m_aFinders.size()); }
    void AddFinder(std::string_view fileName, std::string_view key, int firstValue = 0, int secondValue = -1);
    void RemoveFinder(int index);
    std::string GetKey(int index) const;
    void SetKey(int index, std::string_view key);
    void SetFileName(int index, std::string_view fileName);
    int GetThirdValue(int index) const;
    void SetThirdValue(int index, int value);

private:
    SFileFinder* GetFinder(int index) const;

    std::string m_sDirectory;
    const SStringArray* m_pSearchPaths = nullptr;
    SFileFinderArray m_aFinders;
    uint32_t m_uFlags = 0;
};

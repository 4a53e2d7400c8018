// A texture list of the catalog: texture files that stand for one thing at different times of the
// year, plus named properties. The renderer asks it for paths and dates and loads the files itself;
// tools edit the textures through it. It always has an entry. An index of -1 is the current entry.
#pragma once

#include "core/resources/resource.h"
#include "core/values/data_collection.h"
#include "display/textures/texture.h"

class STextureData : public SObject {
    DECLARE_CLASS_RECORD;

    void Serialize(SArchive& archive) override;

    std::unique_ptr<STexture2> texture; // made on demand
    std::string fileName;               // inside the list's folder
    int32_t firstDay = 1;
    int32_t lastDay = 365;
    float firstScale = 1.0f;
    float secondScale = 1.0f;
};

using STextureDataArray = std::vector<std::unique_ptr<STextureData>>;

class STextureHandler : public SResource {
    DECLARE_CLASS_RECORD;

    static constexpr int kCurrentEntry = -1;

    STextureHandler();

    void Serialize(SArchive& archive) override;
    // False when the current entry's file is not there. With the context set, that texture is loaded
    // too; a file that does not load is reported to the player and raises SUserException.
    bool LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext context) override;
    bool LoadFromDirectory(std::string_view directory, SLoadContext context) override;
    int Accept(SResourceVisitor& visitor) override;

    // For an index outside the list, getters give nothing and setters do nothing.
    int GetCount() const { return int(m_apEntries.size()); }
    std::string GetFilePath(int index = kCurrentEntry) const;
    void GetDayRange(int& first, int& last, int index = kCurrentEntry) const;
    void GetScale(float& first, float& second, int index = kCurrentEntry) const;
    STexture2* GetTexture(int index = kCurrentEntry) const;
    void SetFileName(std::string_view fileName, int index = kCurrentEntry);
    void SetDayRange(int first, int last, int index = kCurrentEntry);
    void SetScale(float first, float second, int index = kCurrentEntry);

    // The new entry becomes the current one.
    void AddEntry();
    // The last entry is selected afterwards.
    void RemoveEntry(int index);
    void SetCurrent(int index);
    // Makes the entry current and loads its texture.
    void Select(int index);

    int GetPropertyCount() const { return m_oProperties.GetCount(); }
    std::string GetProperty(std::string_view name) const;
    void GetPropertyAt(int index, std::string& name, std::string& value) const;
    void SetProperty(std::string_view name, std::string_view value);
    void RemoveProperty(int index);

    // These work on the current entry's texture.
    STexFormat* FindFormat(std::string_view name) const;
    STexFormat* GetCurrentFormat() const;
    bool ImportImage(std::string_view imagePath, std::string_view formatDefinition);
    // Fills every level of the new format from the current one.
    bool AddConvertedFormat(std::unique_ptr<STexFormat> format);

    // Raises SUserException when there is no texture or it cannot be saved.
    void SaveTexture(int index = kCurrentEntry);

private:
    STextureData* FindEntry(int index) const;

    SDataCollection m_oProperties{0, 1};
    STextureDataArray m_apEntries;
    int m_iCurrentEntry = 0;
    std::string m_sDirectory;
    int m_iCurrentFormat = -1;
};

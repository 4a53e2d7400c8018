// QFMLoader, a catalog object that names one model file and knows where to look for it.
#pragma once

#include "core/resources/resource.h"

#include <string>
#include <string_view>

class QFMLoader : public SResource {
    DECLARE_CLASS_RECORD;

    void Serialize(SArchive& archive) override;
    bool LoadFromSearchPaths(const SStringArray& searchPaths, SLoadContext context) override;
    bool LoadFromDirectory(std::string_view directory, SLoadContext context) override;
    int Accept(SResourceVisitor& visitor) override;

    // The bare file name while no folder is known. `resolve` looks for one on the search paths.
    std::string GetFilePath(bool resolve = true);
    void SetFileName(std::string_view fileName) { m_sFileName = fileName; }

private:
    const SStringArray* m_pSearchPaths = nullptr;
    std::string m_sDirectory;
    std::string m_sFileName;
};

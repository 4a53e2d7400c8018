// A fresh folder for one test: the working folder while the object lives, and removed with it.
#pragma once

#include <string>
#include <string_view>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // As the program sees it, "C:\tmp\...\name". Without a name it ends in a backslash.
    std::string Path(std::string_view name = {}) const;
    // As other programs see it. Here and below a name is the host's: exact in case, with slashes.
    std::string HostPath(std::string_view name = {}) const;

    // Makes the folders on the way.
    void Write(std::string_view name, std::string_view bytes) const;
    // Empty for a missing file.
    std::string Read(std::string_view name) const;
    bool Has(std::string_view name) const;

private:
    std::string m_sHostPath;
    std::string m_sFormerFolder;
};

// What a publisher of updates has: real HTTP and FTP servers on loopback, and certificates.
#pragma once

#include "platform/network/download.h"

#include <cstdio>
#include <optional>
#include <string>

// Serves a host folder under both names. file_server.py tells how to make it misbehave.
class FileServers {
public:
    static constexpr const char* kHttpHost = "www.update.test";
    static constexpr const char* kFtpHost = "ftp.update.test";

    explicit FileServers(const std::string& hostFolder);
    ~FileServers();
    FileServers(const FileServers&) = delete;
    FileServers& operator=(const FileServers&) = delete;

private:
    FILE* m_pServerInput = nullptr;
    std::optional<platform::ScopedLoopbackHost> m_http;
    std::optional<platform::ScopedLoopbackHost> m_ftp;
};

// A root certificate with an intermediate one, made in a new host folder.
class CertificateAuthority {
public:
    explicit CertificateAuthority(std::string hostFolder);

    // As the program sees it.
    std::string AnchorPath() const;
    // Issues a certificate to the publisher, and signs the file with tools/sign-patch.
    void Sign(const std::string& hostFile, const std::string& publisher) const;

private:
    void Issue(const std::string& file, const std::string& name, const std::string& options) const;

    std::string m_sFolder;
};

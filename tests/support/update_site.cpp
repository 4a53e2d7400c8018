/*
 * Runs shell commands to give a test live HTTP and FTP servers and a chain of certificates. The
 * servers run in a child process that reports its two ports through a pipe, and it is waited for
 * when its owner is destroyed. The certificates and keys are files in one folder, where later
 * steps read what earlier ones wrote.
 */
#include "tests/support/update_site.h"

#include "platform/files/path.h"
#include "tests/support/source_tree.h"

#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

namespace {

void Run(const std::string& command)
{
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

} // namespace

FileServers::FileServers(const std::string& hostFolder)
{
    int ports[2];
    if (pipe(ports) != 0)
        throw std::runtime_error("no pipe");
    // Debian's own interpreter is the one that has Debian's modules.
    m_pServerInput = popen(("/usr/bin/python3 -W ignore '" + SourceFile("tests/support/file_server.py") + "' '" +
                            hostFolder + "' >/dev/fd/" + std::to_string(ports[1]))
                               .c_str(),
                           "we");
    // The child holds its own copy of this end. Were ours left open, the read below would wait for
    // ever if the server died before it printed its ports.
    close(ports[1]);

    FILE* output = fdopen(ports[0], "r");
    int httpPort = 0, ftpPort = 0;
    const int found = std::fscanf(output, "%d %d", &httpPort, &ftpPort);
    std::fclose(output);
    if (found != 2)
        throw std::runtime_error("the file servers did not start");
    m_http.emplace(kHttpHost, httpPort);
    m_ftp.emplace(kFtpHost, ftpPort);
}

FileServers::~FileServers()
{
    // Closes the server's input, then waits for the process to exit, so the server has to end when
    // its input does.
    pclose(m_pServerInput);
}

CertificateAuthority::CertificateAuthority(std::string hostFolder) : m_sFolder(std::move(hostFolder))
{
    std::filesystem::create_directories(m_sFolder);
    Issue("root", "Root", "-addext basicConstraints=critical,CA:TRUE");
    // Signed with root.pem and root.key, so the root has to be issued first.
    Issue("middle", "Middle", "-addext basicConstraints=critical,CA:TRUE -CA root.pem -CAkey root.key");
}

std::string CertificateAuthority::AnchorPath() const
{
    return platform::FromHostPath(m_sFolder + "/root.pem");
}

void CertificateAuthority::Sign(const std::string& hostFile, const std::string& publisher) const
{
    // A later call writes over signer.pem and signer.key.
    Issue("signer", publisher, "-addext extendedKeyUsage=codeSigning -CA middle.pem -CAkey middle.key");
    Run("cd '" + m_sFolder + "' && '" + SourceFile("tools/sign-patch") + "' '" + hostFile +
        "' signer.pem signer.key middle.pem");
}

void CertificateAuthority::Issue(const std::string& file, const std::string& name, const std::string& options) const
{
    Run("cd '" + m_sFolder + "' && openssl req -config /dev/null -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 " +
        "-noenc -subj '/CN=" + name + "' -keyout " + file + ".key -out " + file + ".pem " + options + " 2>/dev/null");
}

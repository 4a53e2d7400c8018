// One file fetched over HTTP or anonymous FTP, without a proxy. Nothing happens between calls of
// Step, and no call holds up a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class Protocol { Http, Ftp };

class Download {
public:
    enum class State {
        Connecting,
        Requesting,  // the server is reached, and its answer is awaited
        Receiving,   // the length is known now, if it ever is
        Complete,    // all of the file has arrived; some of it may still wait in TakeData
        Unreachable, // the three ways to fail: no connection,
        Refused,     // an answer that is not the file,
        Broken,      // or a file that stopped short
    };

    // Whether the host's library can fetch anything at all.
    static bool IsAvailable();

    // `host` is a bare name or address, and `path` what follows its slash. Both may come from a stranger.
    Download(Protocol protocol, std::string_view host, std::string_view path, std::string_view agent);
    ~Download();
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    // Does what can be done now. Several states can pass in one step.
    State Step();
    State GetState() const;

    // As the server announced it: over FTP, its answer to SIZE. A file that ends short of it is Broken.
    std::optional<int64_t> Length() const;
    // What has arrived since the last call. Nothing is not the end of the file: the state tells that.
    std::string TakeData();

    // After a failure: the library's number and words for it, and the server's last status line.
    int ErrorCode() const;
    std::string ErrorText() const;
    std::string LastResponse() const;

private:
    class Transfer;
    std::unique_ptr<Transfer> m_pTransfer;
};

// For tests: while it lives, downloads from `host` go to that port on the loopback address.
class ScopedLoopbackHost {
public:
    ScopedLoopbackHost(std::string_view host, int port);
    ~ScopedLoopbackHost();
    ScopedLoopbackHost(const ScopedLoopbackHost&) = delete;
    ScopedLoopbackHost& operator=(const ScopedLoopbackHost&) = delete;

private:
    std::string m_sHost;
};

} // namespace platform

// The reporting side of the server-list kit: a hosted game answers questions about itself.
//
// A question is one packet: "\basic\", "\info\", "\rules\" or "\players\", or "\status\" for all four. The
// answer is one packet of pairs, "\key\value\key\value".
#pragma once

#include "platform/network/datagram.h"

#include <functional>
#include <memory>

class SDataCollection;

// Builds a reply. Only whole pairs that fit go in.
class SKitReply {
public:
    // Bytes, without a terminator: the reply then fits one packet on any usual network.
    static constexpr size_t kMaxLength = 1399;

    // A backslash in either text becomes a slash, so that a name cannot bring keys of its own.
    void Add(std::string_view key, std::string_view value);
    void Add(std::string_view key, int value) { Add(key, std::to_string(value)); }
    const std::string& GetText() const { return m_strText; }

private:
    std::string m_strText;
};

// Sets the reply's pairs in the collection, such as an SKitServer's values. Any bytes may come.
void ReadKitReply(std::string_view reply, SDataCollection& values);

class SKitReporter {
public:
    static constexpr std::string_view kStatusQuery = "\\status\\";

    using ReplyRoutine = std::function<void(SKitReply& reply)>;
    struct Routines {
        ReplyRoutine basic;
        ReplyRoutine info;
        ReplyRoutine rules;
        ReplyRoutine players;
    };

    // Listens on the first free port from that one on, so that a machine can host several games. 0 is any.
    SKitReporter(int basePort, Routines routines);

    bool IsListening() const { return m_pSocket->IsOpen(); }
    int GetPort() const { return m_pSocket->Port(); }

    // Empty for what is no question.
    std::string Answer(std::string_view query) const;
    // Answers the packets that are waiting.
    void ProcessQueries();
    // With no master server to tell, the new status goes to whoever asked last.
    void SendStateChanged();

private:
    Routines m_Routines;
    std::unique_ptr<platform::DatagramSocket> m_pSocket;
    std::optional<platform::Endpoint> m_oLastAsker;
};

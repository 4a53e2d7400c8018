/*
 * Answers question packets with text that the owner's routines write. ProcessQueries takes packets
 * from the socket, Answer runs the routines whose topic matches into one SKitReply, and the text
 * goes back to the sender. The last sender to get an answer is remembered for SendStateChanged.
 * ReadKitReply is the reverse step, from text to values.
 */
#include "app/online/server_reporter.h"

#include "core/values/data_collection.h"

#include <algorithm>

namespace {

constexpr char kSeparator = '\\';
constexpr int kPortsToTry = 100;
// A flood of questions must not hold up the hunt.
constexpr int kMaxQueriesAtOnce = 32;

std::string AsField(std::string_view text)
{
    std::string field(text);
    std::ranges::replace(field, kSeparator, '/');
    return kSeparator + field;
}

std::unique_ptr<platform::DatagramSocket> OpenFirstFreePort(int basePort)
{
    auto socket = std::make_unique<platform::DatagramSocket>(basePort);
    // The first attempt counts, so a base of 7000 tries 7000 to 7099. If none opens, the last
    // closed socket is returned, never null, and IsListening tells.
    for (int step = 1; !socket->IsOpen() && std::in_range<uint16_t>(basePort) && step < kPortsToTry; ++step)
        socket = std::make_unique<platform::DatagramSocket>(basePort + step);
    return socket;
}

} // namespace

void SKitReply::Add(std::string_view key, std::string_view value)
{
    const std::string pair = AsField(key) + AsField(value);
    // A pair that is too long is dropped alone; a shorter one after it may still fit.
    if (m_strText.size() + pair.size() <= kMaxLength)
        m_strText += pair;
}

void ReadKitReply(std::string_view reply, SDataCollection& values)
{
    const std::vector<std::string_view> fields = SplitText(reply, kSeparator);
    // The leading backslash makes field 0 empty: "\a\1\b\2" has its keys at 1 and 3. A last key
    // without a value is left out.
    for (size_t key = 1; key + 1 < fields.size(); key += 2)
        if (!fields[key].empty())
            values.Set(fields[key], fields[key + 1]);
}

SKitReporter::SKitReporter(int basePort, Routines routines)
    : m_Routines(std::move(routines)), m_pSocket(OpenFirstFreePort(basePort))
{
}

std::string SKitReporter::Answer(std::string_view query) const
{
    const std::pair<std::string_view, const ReplyRoutine&> topics[] = {
        {"\\basic\\", m_Routines.basic},
        {"\\info\\", m_Routines.info},
        {"\\rules\\", m_Routines.rules},
        {"\\players\\", m_Routines.players},
    };
    SKitReply reply;
    // A status reply is filled in this order, so when space runs out it is the later topics that
    // lose pairs.
    for (const auto& [topic, routine] : topics)
        if (routine && (query == topic || query == kStatusQuery))
            routine(reply);
    return reply.GetText();
}

void SKitReporter::ProcessQueries()
{
    for (int count = 0; count < kMaxQueriesAtOnce; ++count) {
        const std::optional<platform::Datagram> query = m_pSocket->Receive();
        if (!query)
            return;
        // A packet that gets no answer does not replace the last asker either.
        if (const std::string reply = Answer(query->bytes); !reply.empty()) {
            m_pSocket->Send(query->sender, reply);
            m_oLastAsker = query->sender;
        }
    }
}

void SKitReporter::SendStateChanged()
{
    if (m_oLastAsker)
        m_pSocket->Send(*m_oLastAsker, Answer(kStatusQuery));
}

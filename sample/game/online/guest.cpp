/*
 * Joins a hunt on another machine and keeps this side in step with it. The constructor connects,
 * says Hello and blocks until a Welcome comes or a SessionError ends the attempt. After that each
 * Update takes in what the host sent, shows the other hunters, and at intervals reports this
 * hunter's own state. The herd, the daylight and the time left follow the host's snapshots.
 */
#include "sample/game/online/guest.h"

#include <utility>

namespace game {
namespace {

using Kind = Endpoint::Event::Kind;

constexpr Endpoint::Peer kHost = 0;
constexpr uint32_t kPatience = 8000, kPollTime = 50; // milliseconds
constexpr float kReportInterval = 0.1f;
constexpr const char* kNoGame = "No game answered at that address.";

} // namespace

Guest::Guest(Program& program, const Setup& setup, const Address& host)
    : m_rProgram(program), m_Endpoint({}, 1, program.traffic), m_Party(program)
{
    const Hello hello{.password = program.properties.GetText("Password"), .hunter = setup.GetHunter()};
    m_Endpoint.Connect(host);
    bool welcome = false;
    // The difference of unsigned times stays right when the clock wraps: from 4294967000 to 704 is
    // 1000 ms.
    for (const uint32_t start = NetworkTime(); !welcome;) {
        if (NetworkTime() - start > kPatience)
            throw SessionError(m_bConnected ? "The host does not answer." : kNoGame);
        for (Endpoint::Event& event : m_Endpoint.Poll(kPollTime)) {
            // One Poll may bring more than the Welcome. The rest waits for the first Update, since
            // Take needs the scene.
            if (welcome)
                m_aEarlyEvents.push_back(std::move(event));
            else
                welcome = TakeAnswer(event, hello, host);
        }
    }
}

bool Guest::TakeAnswer(const Endpoint::Event& event, const Hello& hello, const Address& host)
{
    if (event.kind == Kind::Connected) {
        m_bConnected = true;
        Send(hello);
    }
    if (event.kind == Kind::Left)
        throw SessionError(m_bConnected ? "The host has hung up." : kNoGame);
    // A host with no line free says so beside the connection.
    const bool fromHost = event.from.host == host.host && event.from.port == host.port;
    // A datagram that cannot be decoded, or that comes from another address, is passed over; a
    // packet that cannot be decoded ends the attempt below.
    if (event.kind == Kind::Datagram && fromHost) {
        const std::optional<Message> message = Decode(event.bytes);
        if (const auto* refusal = message ? std::get_if<Refusal>(&*message) : nullptr)
            throw SessionError(refusal->text);
    }
    if (event.kind != Kind::Packet)
        return false;

    const std::optional<Message> message = Decode(event.bytes);
    if (!message)
        throw SessionError("The host's answer cannot be understood.");
    if (const auto* refusal = std::get_if<Refusal>(&*message))
        throw SessionError(refusal->text);
    if (const auto* welcome = std::get_if<Welcome>(&*message))
        m_Welcome = *welcome;
    return std::holds_alternative<Welcome>(*message);
}

void Guest::Update(float seconds)
{
    // The events set aside are older, so they go first. The exchange leaves the list empty for
    // later steps.
    for (const auto& events : {std::exchange(m_aEarlyEvents, {}), m_Endpoint.Poll()}) {
        for (const Endpoint::Event& event : events)
            Take(event);
    }
    m_Party.Show(m_pScene->land, m_pScene->me, m_aOthers, seconds);
    // With steps of 0.03 s the fourth reaches 0.12 and reports; the surplus is dropped, not
    // carried over.
    if ((m_fSinceReport += seconds) >= kReportInterval) {
        m_fSinceReport = 0;
        m_rProgram.Client().AddSample(m_Endpoint.GetPing(kHost));
        Send(m_pScene->me, Endpoint::Delivery::Latest);
    }
}

void Guest::Take(const Endpoint::Event& event)
{
    // An Ending that came before the host hung up stays the reason.
    if (event.kind == Kind::Left && m_strEnding.empty())
        m_strEnding = "The host has left.";
    const std::optional<Message> message = event.kind == Kind::Packet ? Decode(event.bytes) : std::nullopt;
    if (!message)
        return;
    if (const auto* snapshot = std::get_if<Snapshot>(&*message))
        TakeSnapshot(*snapshot);
    else if (const auto* line = std::get_if<Line>(&*message))
        m_pScene->headsUp.Notify(line->text);
    else if (const auto* noise = std::get_if<Noise>(&*message))
        m_Party.Hear(*noise);
    else if (const auto* ending = std::get_if<Ending>(&*message))
        m_strEnding = ending->text;
}

void Guest::TakeSnapshot(const Snapshot& snapshot)
{
    m_pScene->daylight.SetTime(snapshot.time);
    m_pScene->herd.Follow(snapshot.deer);
    m_oTimeLeft = snapshot.secondsLeft < 0 ? std::nullopt : std::optional<double>(snapshot.secondsLeft);
    m_aOthers = snapshot.hunters;
    // The host lists this guest too. Left in, the player would get a figure of its own in m_Party.
    std::erase_if(m_aOthers, [this](const HunterState& hunter) { return hunter.number == GetOwnNumber(); });
}

void Guest::Send(const Message& message, Endpoint::Delivery delivery)
{
    m_Endpoint.Send(kHost, Encode(message), delivery);
}

} // namespace game

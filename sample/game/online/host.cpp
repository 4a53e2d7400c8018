/*
 * Runs the shared hunt for its guests. A peer that connects waits in m_Callers until its Hello,
 * through Admit, gets it into m_Guests or refused. Each Update takes in events, lets the herd
 * live, counts kills and shows the guests, then at intervals broadcasts a Snapshot and checks the
 * limits. Deeds and chat, the host's own as well as the guests', go through Pass and Relay. Once
 * m_strEnding is set it stays, and from then on deeds are ignored and newcomers refused.
 */
#include "sample/game/online/host.h"

#include "core/files/text_file.h"
#include "core/utilities/calendar.h"
#include "platform/files/file.h"
#include "platform/system/clock.h"
#include "sample/game/hunt/trophy.h"

#include <algorithm>
#include <cstdio>

namespace game {
namespace {

using Delivery = Endpoint::Delivery;

constexpr float kSnapshotInterval = 0.1f;
constexpr uint32_t kTimeToSayHello = 4'000;
// Milliseconds of each step that a dedicated server which nobody has called spends waiting for the first
// caller, so that it takes about twelve steps a second instead of the program's sixty. A caller ends the wait
// at once. A step stays below the longest that the hunt takes in one, a tenth of a second.
constexpr uint32_t kRestTime = 80;
// There is always a line free on which to tell a caller that the game is full.
constexpr size_t kPeers = kMostPlayers + 4;
// What the chat filter masks when the settings name no words.
constexpr std::string_view kUsualCurses = "fuck shit bitch bastard asshole damn";

Address OwnAddress(const Program& program)
{
    const auto address = Address::Parse(program.GetVariable("net_listen"), ParseInt(program.GetVariable("net_port")));
    if (!address)
        throw SessionError("The settings net_listen and net_port give no address.");
    return *address;
}

// Each limit is the first day of the next tag: day 293 gives (EF), day 294 (LF), and day 335 or
// later (LW).
const char* SeasonTag(std::time_t time)
{
    constexpr int kLateFall = 294, kEarlyWinter = 320, kLateWinter = 335;
    const int day = GetDayOfYear(time);
    return day < kLateFall ? "(EF)" : day < kEarlyWinter ? "(LF)" : day < kLateWinter ? "(EW)" : "(LW)";
}

// The property is a text, or the name of a file with one.
std::string MessageOfTheDay(const Program& program)
{
    const std::string text = program.properties.GetText("MOTD");
    // Admit reads this anew for each guest, so a changed file shows from the next one on. A file
    // that cannot be loaded gives an empty greeting.
    return EndsWithNoCase(text, ".txt") ? LoadTextFile(text).value_or("") : text;
}

// Each hunter goes by a name of its own: a second Bob is "Bob (2)".
std::string FreeName(const std::string& wanted, std::span<const HunterState> hunters)
{
    // The wanted name is cut to leave room for the suffix, so a numbered name keeps within
    // kLongestName. With Bob and Bob (2) present, the loop tries 2, finds it taken and returns Bob
    // (3). It ends because each count gives another name.
    std::string name = wanted;
    for (int count = 2; std::ranges::count(hunters, name, &HunterState::name) > 0; ++count) {
        const std::string suffix = FormatText(" (%d)", count);
        name = wanted.substr(0, HunterState::kLongestName - suffix.size()) + suffix;
    }
    return name;
}

std::string Masked(std::string line, std::string_view words)
{
    // A match is replaced by as many asterisks, so the line keeps its length. The search starts
    // over from the front until nothing matches, which is why an empty word or one of asterisks
    // alone is skipped: it would match its own mask forever.
    for (const std::string_view word : SplitText(words, ' ')) {
        for (size_t at = 0; word.find_first_not_of('*') != word.npos && (at = FindNoCase(line, word)) != line.npos;)
            line.replace(at, word.size(), word.size(), '*');
    }
    return line;
}

} // namespace

Host::Host(Program& program, const Setup& setup)
    : m_rProgram(program), m_Conditions(setup.conditions), m_Limits{program.properties.GetInt("ServerTimeLimit"),
                                                                    program.properties.GetInt("ServerKillLimit")},
      m_iMostPlayers(program.properties.GetInt("MaxPlayers")), m_Endpoint(OwnAddress(program), kPeers, program.traffic),
      m_Party(program), m_uIdentity(std::random_device()())
{
    // A setting outside 1 to 16 means the most: 0 and 40 both become 16, while 8 stays.
    if (m_iMostPlayers < 1 || m_iMostPlayers > kMostPlayers)
        m_iMostPlayers = kMostPlayers;
    m_Endpoint.TurnAwayWhenFull(Encode(Refusal{"The game is full."}));
}

void Host::Enter(Scene& scene)
{
    Company::Enter(scene);
    // With a configured port of 0 any may be taken, so the one in use is written back.
    m_rProgram.properties.Set("ServerPort", m_Endpoint.GetPort());
    Announce(FormatText("The hunt is open on port %d.", m_Endpoint.GetPort()));
    // A dedicated server has no other way to tell whoever started it where it can be found.
    if (m_rProgram.IsDedicated()) {
        std::printf("Server \"%s\" is listening on port %d.\n",
                    CleanText(m_rProgram.properties.GetText("Host"), kLongestLine).c_str(), m_Endpoint.GetPort());
        std::fflush(stdout);
    }
}

void Host::Update(float seconds)
{
    if (m_rProgram.IsDedicated() && m_Endpoint.IsQuiet())
        m_Endpoint.AwaitTraffic(kRestTime);
    for (const Endpoint::Event& event : m_Endpoint.Poll())
        Take(event);
    // This comes after the events, so that a Hello which arrived in this step still counts.
    DropSilentCallers();

    const std::vector<HunterState> hunters = GetHunters();
    m_pScene->herd.Live(hunters, seconds);
    CountKills();
    m_Party.Show(m_pScene->land, m_pScene->me, GetOthers(), seconds);

    if ((m_fSinceSnapshot += seconds) < kSnapshotInterval)
        return;
    m_fSinceSnapshot = 0;
    // FindClient cannot give null here: Show above has just made an entry for each guest.
    for (const auto& [peer, guest] : m_Guests)
        m_Party.FindClient(guest.number)->AddSample(m_Endpoint.GetPing(peer));
    Broadcast(Snapshot{m_pScene->daylight.GetTime(), FloatToInt(GetTimeLeft().value_or(-1)), GetHunters(),
                       m_pScene->herd.GetStates()},
              Delivery::Latest);
    // The ending is fixed and sent once. Later callers need no copy, since Admit refuses them.
    if (m_strEnding.empty() && !(m_strEnding = m_Limits.GetEnding(m_pScene->daylight, GetHunters())).empty())
        Broadcast(Ending{m_strEnding});
}

// What comes in -----------------------------------------------------------------------------------

void Host::Take(const Endpoint::Event& event)
{
    const std::optional<Message> message = Decode(event.bytes);
    switch (event.kind) {
    case Endpoint::Event::Kind::Datagram:
        if (message && std::holds_alternative<Query>(*message))
            m_Endpoint.SendDatagram(event.from, Encode(MakeAdvert()));
        break;
    case Endpoint::Event::Kind::Connected: m_Callers[event.peer] = NetworkTime(); break;
    case Endpoint::Event::Kind::Left:
        m_Callers.erase(event.peer);
        // The guest is out of m_Guests before the others are told, so nothing is sent to the peer
        // that left. A caller that was never admitted goes without a word.
        if (const auto guest = m_Guests.extract(event.peer))
            Announce(guest.mapped().name + " has left.");
        break;
    case Endpoint::Event::Kind::Packet:
        // A caller gets one message, and it must be a Hello. Erasing the caller decides this: a
        // peer in neither map, such as one already refused, is disconnected, and so is a guest
        // whose packet does not decode.
        if (message && m_Guests.contains(event.peer))
            TakeFromGuest(event.peer, *message);
        else if (message && std::holds_alternative<Hello>(*message) && m_Callers.erase(event.peer))
            Admit(event.peer, std::get<Hello>(*message));
        else
            m_Endpoint.Disconnect(event.peer);
        break;
    }
}

void Host::Admit(Peer peer, const Hello& hello)
{
    if (const std::string objection = FindObjection(hello); !objection.empty()) {
        m_Endpoint.Send(peer, Encode(Refusal{objection}), Delivery::Sure);
        return m_Endpoint.Disconnect(peer);
    }
    // Peer 0 becomes number 1; CountKills subtracts the 1 again to find the guest. Only the name
    // and the sex are taken from the Hello.
    const HunterState guest{.number = static_cast<HunterNumber>(peer + 1),
                            .name = FreeName(hello.hunter.name, GetHunters()),
                            .male = hello.hunter.male};
    // The others are told before the guest is entered, so that it does not hear of its own
    // arrival.
    Announce(guest.name + " joins the hunt.");
    m_Guests[peer] = guest;
    m_Endpoint.Trust(peer);
    m_Endpoint.SetPatience(peer, Endpoint::Patience::Loading); // until it reports from the field

    Welcome welcome{guest.number, m_Conditions};
    welcome.conditions.time = m_pScene->daylight.GetTime();
    // The Welcome has to lead: a guest drops Lines that come before it.
    m_Endpoint.Send(peer, Encode(welcome), Delivery::Sure);
    const std::string greeting = MessageOfTheDay(m_rProgram);
    for (const std::string_view line : platform::SplitLines(greeting))
        m_Endpoint.Send(peer, Encode(Line{CleanText(line, kLongestLine)}), Delivery::Sure);
}

// An empty text means no objection. The caller is not among the hunters yet: with MaxPlayers 4, a
// playing host and 3 guests make 4 and the next is refused, while a dedicated server takes a
// fourth guest.
std::string Host::FindObjection(const Hello& hello) const
{
    const std::string password = m_rProgram.properties.GetText("Password");
    if (hello.version != kProtocolVersion)
        return "The host plays another version of the game.";
    if (!password.empty() && hello.password != password)
        return "The password is wrong.";
    if (std::ssize(GetHunters()) >= m_iMostPlayers)
        return "The game is full.";
    return m_strEnding.empty() ? "" : "The hunt is over.";
}

void Host::TakeFromGuest(Peer peer, const Message& message)
{
    HunterState& guest = m_Guests.at(peer);
    if (const auto* news = std::get_if<HunterState>(&message)) {
        m_Endpoint.SetPatience(peer, Endpoint::Patience::Short);
        MoveGuest(guest, *news);
    } else if (const auto* deed = std::get_if<Deed>(&message)) {
        Pass(guest, *deed);
    } else if (const auto* line = std::get_if<Line>(&message)) {
        // This is null until Show has run for the guest, and a line that comes before that is
        // dropped. A flood limit of 0 or less switches the limiter off.
        SClientInfo* client = m_Party.FindClient(guest.number);
        const int floodLimit = m_rProgram.properties.GetInt("ServerFloodLimit");
        if (client && (floodLimit <= 0 || !client->RateLimit(floodLimit)))
            Relay(guest, line->text);
    }
}

// Its number, its name and its score are not the guest's to change.
void Host::MoveGuest(HunterState& guest, const HunterState& news)
{
    // A guest arrives just once: its presence goes from 0 to, say, 0.6, and afterwards a report of
    // 0 is raised to 0.01, so no later report brings another band. The position is stored first
    // because BringBand is given it.
    const bool arrives = guest.presence == 0 && news.presence > 0;
    guest.position = news.position;
    guest.heading = news.heading;
    guest.walking = news.walking;
    guest.presence = std::max(news.presence, guest.presence > 0 ? 0.01f : 0.0f);
    if (arrives)
        m_pScene->herd.BringBand({guest.position, guest.heading}, GetHunters());
}

void Host::DropSilentCallers()
{
    std::erase_if(m_Callers, [this](const auto& caller) {
        const bool silent = NetworkTime() - caller.second > kTimeToSayHello;
        if (silent)
            m_Endpoint.Disconnect(caller.first);
        return silent;
    });
}

// What goes out -----------------------------------------------------------------------------------

void Host::Pass(const HunterState& hunter, const Deed& deed)
{
    constexpr float kLeastLoudShot = 30;
    if (!m_strEnding.empty())
        return;
    m_pScene->herd.Answer(hunter, deed);
    if (deed.lure > 0 || deed.fright > kLeastLoudShot) {
        // A deed with neither a lure nor a fright above 30 makes no noise. The broadcast also
        // reaches the guest that made it, whose Party has no entry under its own number and so
        // plays nothing.
        const Noise noise{hunter.number, deed.lure == 0};
        m_Party.Hear(noise);
        Broadcast(noise);
    }
}

void Host::Relay(const HunterState& speaker, std::string_view line)
{
    const bool clean = m_rProgram.properties.GetInt("ServerCleanMode") != 0;
    std::string curses = clean ? m_rProgram.GetVariable("srv_curse") : "";
    if (clean && Trim(curses).empty())
        curses = kUsualCurses;
    Announce(speaker.name + ": " + Masked(std::string(line), curses));
}

// The host's own are counted where the trophy is made.
void Host::CountKills()
{
    // A dead deer may stay in the herd's states for many steps, so m_Counted keeps those already
    // seen. Replacing it with this step's dead, instead of adding to it, frees the number of a
    // deer that is gone.
    std::set<DeerNumber> dead;
    for (const DeerState& deer : m_pScene->herd.GetStates()) {
        if (deer.doing != DeerState::Doing::Dead)
            continue;
        dead.insert(deer.number);
        if (m_Counted.contains(deer.number))
            continue;
        const std::string deed = " took " + Describe(deer.traits) + ".";
        // A guest that has left gets neither credit nor announcement. For a shooter of 0 the
        // subtraction below wraps to the largest Peer, which no guest has.
        if (deer.shooter == m_pScene->me.number) {
            Announce(m_pScene->me.name + deed, deer.shooter);
        } else if (const auto guest = m_Guests.find(Peer{deer.shooter} - 1); guest != m_Guests.end()) {
            Credit(guest->second, deer.traits);
            Announce(guest->second.name + deed, deer.shooter);
        }
    }
    m_Counted = dead;
}

void Host::Announce(const std::string& text, std::optional<HunterNumber> whoKnows)
{
    const Line line{CleanText(text, kLongestLine)};
    // Without whoKnows the comparison holds for every number, so all are told.
    if (whoKnows != m_pScene->me.number)
        m_pScene->headsUp.Notify(line.text);
    for (const auto& [peer, guest] : m_Guests) {
        if (whoKnows != guest.number)
            m_Endpoint.Send(peer, Encode(line), Delivery::Sure);
    }
    if (const std::string log = m_rProgram.properties.GetText("ServerLogFile"); !log.empty())
        AppendTextFile(log, FormatClock(platform::CalendarTime()) + " " + line.text + "\n");
}

void Host::Broadcast(const Message& message, Delivery delivery)
{
    const Bytes bytes = Encode(message);
    for (const auto& [peer, guest] : m_Guests)
        m_Endpoint.Send(peer, bytes, delivery);
}

std::vector<HunterState> Host::GetOthers() const
{
    std::vector<HunterState> guests;
    for (const auto& [peer, guest] : m_Guests)
        guests.push_back(guest);
    return guests;
}

std::vector<HunterState> Host::GetHunters() const
{
    std::vector<HunterState> hunters = GetOthers();
    if (!m_rProgram.IsDedicated())
        hunters.push_back(m_pScene->me);
    return hunters;
}

Advert Host::MakeAdvert() const
{
    const Properties& properties = m_rProgram.properties;
    const auto flagIf = [&](const char* property, uint32_t flag) { return properties.GetInt(property) ? flag : 0; };
    // A negative setting becomes 0; cast as it is, -1 would read 65535.
    const auto word = [&](const char* property) {
        return static_cast<uint16_t>(std::max(properties.GetInt(property), 0));
    };
    // Bits outside the mask are dropped, and if none remain gameFlags gets the whole mask below.
    const uint32_t arms = static_cast<uint32_t>(properties.GetInt("ServerValidArms")) & SSessionEntry::kArmsMask;
    // A dedicated server counts itself as a player in both figures: MaxPlayers 8 with 3 guests is
    // shown as 4 of 9.
    const int server = m_rProgram.IsDedicated();
    return {m_uIdentity,
            {.sessionFlags = properties.GetText("Password").empty() ? 0 : SSessionEntry::kPasswordRequired,
             .maxPlayers = m_iMostPlayers + server,
             .players = static_cast<int>(GetHunters().size()) + server,
             .name = CleanText(properties.GetText("Host"), kLongestLine) + SSessionEntry::kNameSeparator +
                     m_pScene->land.GetName() + " " + SeasonTag(m_Conditions.time),
             .gameType = static_cast<SOnlineGameType>(word("ServerGameType")),
             .floodLimit = word("ServerFloodLimit"),
             .timeLimit = word("ServerTimeLimit"),
             .killLimit = word("ServerKillLimit"),
             .date = static_cast<int32_t>(m_pScene->daylight.GetTime()),
             .gameFlags = (arms ? arms : SSessionEntry::kArmsMask) |
                          flagIf("ServerCleanMode", SSessionEntry::kNoSwearing) |
                          flagIf("ServerShootHunters", SSessionEntry::kSafetyWarning) |
                          flagIf("ServerDedicated", SSessionEntry::kDedicated) |
                          flagIf("ServerAmbientAnimals", SSessionEntry::kAmbientAnimals) |
                          flagIf("ServerDangerousAnimals", SSessionEntry::kDangerousAnimals) |
                          (properties.GetText("ServerLogFile").empty() ? 0u : SSessionEntry::kEventLog)}};
}

} // namespace game

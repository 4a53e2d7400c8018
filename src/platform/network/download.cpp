/*
 * Fetches a file through libcurl, which is loaded at run time and called through a table of
 * function pointers. A Transfer sets up one request, and Step then drives it in short slices.
 * During a slice the library calls back into the Transfer: the connection moves it to Requesting,
 * the first accepted body bytes to Receiving, and End picks the final state from how far it had
 * come. Body bytes gather in a buffer that the owner empties with TakeData, between steps or after
 * the end.
 */
#include "platform/network/download.h"

#include "platform/programs/module.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <utility>

namespace platform {
namespace {

constexpr long kConnectSeconds = 20;
constexpr long kStallSeconds = 60;
constexpr long kMaxRedirects = 5;
// Replies from 300 up are not the file. Redirects that the library follows itself do not count,
// since only the last reply's body is delivered.
constexpr long kFirstHttpNonSuccess = 300;
// A step goes on for this long while the server keeps answering; the caller's timer is much slower.
constexpr std::chrono::milliseconds kStepTime{5};

// Filled by ScopedLoopbackHost and read once, when a Transfer is constructed, so a later change
// does not touch a download already made. The transparent comparison allows a lookup by
// string_view.
std::map<std::string, int, std::less<>> g_loopbackPorts;

// Each function called through Curl() must be listed here, since the list creates both its pointer
// and its lookup. One name that cannot be found makes the whole table unavailable.
#define CURL_FUNCTIONS(F)                                                                                              \
    F(curl_easy_cleanup)                                                                                               \
    F(curl_easy_escape)                                                                                                \
    F(curl_easy_getinfo)                                                                                               \
    F(curl_easy_init)                                                                                                  \
    F(curl_easy_setopt)                                                                                                \
    F(curl_easy_strerror)                                                                                              \
    F(curl_free)                                                                                                       \
    F(curl_global_init)                                                                                                \
    F(curl_multi_add_handle)                                                                                           \
    F(curl_multi_cleanup)                                                                                              \
    F(curl_multi_info_read)                                                                                            \
    F(curl_multi_init)                                                                                                 \
    F(curl_multi_perform)                                                                                              \
    F(curl_multi_poll)                                                                                                 \
    F(curl_multi_remove_handle)                                                                                        \
    F(curl_slist_append)                                                                                               \
    F(curl_slist_free_all)

// The transfer library brings along a few dozen others, for protocols and logins that a start never needs.
// It is loaded when the first download is asked for.
struct CurlLibrary {
    HOST_FUNCTION_TABLE(CURL_FUNCTIONS)
};

// Null when it is missing, or lacks a function.
const CurlLibrary* LoadCurl()
{
    // Static, so the library is opened once and outlasts the call. LoadFunctions also keeps its
    // first result, so a failed load is not tried again.
    static const Module module(Module::OfTheHost{"libcurl.so.4"});
    return LoadFunctions<CurlLibrary>(std::span(&module, 1), "downloads");
}

#undef CURL_FUNCTIONS

// Only once Download::IsAvailable has said yes.
const CurlLibrary& Curl()
{
    return *LoadCurl();
}

// Frees an object through a member of the table, as the library's functions have no address at
// link time. unique_ptr skips null pointers, so without the library this never reaches Curl().
template <auto Free>
struct FreedBy {
    void operator()(auto* object) const { (Curl().*Free)(object); }
};

bool IsHostName(std::string_view host)
{
    return !host.empty() &&
           std::ranges::all_of(host, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

// Expects an unescaped path, for a percent sign is escaped as well. Going character by character
// lets the slashes stay as separators: "my maps/a?b" becomes "my%20maps/a%3Fb", so the question
// mark does not start a query.
std::string EscapedPath(std::string_view path)
{
    std::string escaped;
    for (const char& character : path) {
        const std::unique_ptr<char, FreedBy<&CurlLibrary::curl_free>> code(
            Curl().curl_easy_escape(nullptr, &character, 1));
        escaped += character == '/' || !code ? "/" : code.get();
    }
    return escaped;
}

} // namespace

class Download::Transfer {
public:
    Transfer(Protocol protocol, std::string_view host, std::string_view path, std::string_view agent)
        : m_eProtocol(protocol)
    {
        if (!m_pMulti || !m_pEasy || !IsHostName(host)) {
            // The state is still Connecting, so this ends as Unreachable. A failing code also
            // keeps End from calling into a library that may not be there.
            End(CURLE_COULDNT_RESOLVE_HOST);
            return;
        }
        const bool isFtp = protocol == Protocol::Ftp;
        // The library copies string options, so these temporaries may go at the end of the
        // statement.
        Set(CURLOPT_URL, ((isFtp ? "ftp://" : "http://") + std::string(host) + "/" + EscapedPath(path)).c_str());
        // An HTTP server may redirect to https, but not to another kind of address such as ftp or
        // file.
        Set(CURLOPT_PROTOCOLS_STR, isFtp ? "ftp" : "http,https");
        Set(CURLOPT_USERAGENT, std::string(agent).c_str());
        SetPolicy();
        SetCallbacks();
        if (const auto mapped = g_loopbackPorts.find(host); mapped != g_loopbackPorts.end()) {
            m_pRoute.reset(
                Curl().curl_slist_append(nullptr, ("::127.0.0.1:" + std::to_string(mapped->second)).c_str()));
            // Unlike strings, a list is not copied, so m_pRoute has to live as long as the handle.
            Set(CURLOPT_CONNECT_TO, m_pRoute.get());
        }
        Curl().curl_multi_add_handle(m_pMulti.get(), m_pEasy.get());
    }

    ~Transfer()
    {
        // The library wants the request taken out of the multi handle before either is cleaned up,
        // and the members are destroyed only after this body.
        if (m_pMulti && m_pEasy)
            Curl().curl_multi_remove_handle(m_pMulti.get(), m_pEasy.get());
    }

    void Step()
    {
        const auto deadline = std::chrono::steady_clock::now() + kStepTime;
        // Relies on the order of State: the values before Complete are still under way, the rest
        // are final. A finished download therefore returns at once.
        while (state < State::Complete && std::chrono::steady_clock::now() < deadline) {
            int count = 0;
            Curl().curl_multi_perform(m_pMulti.get(), &count);
            // A message appears once, when the transfer is over. End always sets a final state,
            // which stops the loop.
            if (const CURLMsg* done = Curl().curl_multi_info_read(m_pMulti.get(), &count))
                End(done->data.result);
            else
                Curl().curl_multi_poll(m_pMulti.get(), nullptr, 0, 1, nullptr);
        }
    }

    State state = State::Connecting;
    CURLcode result = CURLE_OK;
    std::optional<int64_t> length;
    std::string data;
    std::string lastResponse;

private:
    // setopt is a variadic C function and converts nothing: a numeric option must arrive as a
    // long. That is why the constants are long and the literals end in L.
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        Curl().curl_easy_setopt(m_pEasy.get(), option, value);
    }

    void SetPolicy()
    {
        Set(CURLOPT_PROXY, "");
        // Selects active FTP, in which the server opens the data connection back to this machine.
        Set(CURLOPT_FTPPORT, "-");
        // Keeps the library from using signals for its timeouts, as those would affect the whole
        // process.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Makes replies from 400 up fail without delivering their error page as data.
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, kStallSeconds);
        // Together with the next option, gives up when less than one byte a second arrives over 60
        // seconds.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    }

    void SetCallbacks()
    {
        Set(CURLOPT_PREREQFUNCTION, &OnConnected);
        Set(CURLOPT_PREREQDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &OnData);
        Set(CURLOPT_WRITEDATA, this);
    }

    // Called once a connection stands and before the request goes out. A failure earlier than this
    // leaves Connecting, which End reports as Unreachable.
    static int OnConnected(void* self, char*, char*, int, int)
    {
        static_cast<Transfer*>(self)->state = State::Requesting;
        return CURL_PREREQFUNC_OK;
    }

    static size_t OnHeader(char* bytes, size_t, size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::string_view line(bytes, count);
        // HTTP keeps only status lines, so after redirects the last one stands; over FTP every
        // line of the server's answers counts. "HTTP/1.1 404 Not Found" is stored without its line
        // break.
        if (transfer.m_eProtocol == Protocol::Ftp || line.starts_with("HTTP/"))
            transfer.lastResponse = line.substr(0, line.find_first_of("\r\n"));
        return count;
    }

    static size_t OnData(char* bytes, size_t, size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes the library abort. The state is then still
        // Requesting, so End turns it into Refused.
        if (transfer.state != State::Receiving && !transfer.BeginReceiving())
            return 0;
        transfer.data.append(bytes, count);
        return count;
    }

    // False for a reply whose body is not the file.
    bool BeginReceiving()
    {
        long status = 0;
        Curl().curl_easy_getinfo(m_pEasy.get(), CURLINFO_RESPONSE_CODE, &status);
        // FTP has reply codes of its own, so the limit applies to HTTP alone.
        if (m_eProtocol == Protocol::Http && status >= kFirstHttpNonSuccess)
            return false;

        curl_off_t announced = -1;
        Curl().curl_easy_getinfo(m_pEasy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        // The library reports -1 for an unknown length, which leaves the optional empty; 0 is a
        // real length.
        if (announced >= 0)
            length = announced;
        state = State::Receiving;
        return true;
    }

    void End(CURLcode code)
    {
        result = code;
        // An empty file never reaches OnData, so BeginReceiving is made up for here and still
        // checks the status and notes the length.
        if (code == CURLE_OK && (state == State::Receiving || BeginReceiving()))
            state = State::Complete;
        else if (state == State::Receiving || code == CURLE_PARTIAL_FILE)
            state = State::Broken;
        else
            state = state == State::Connecting ? State::Unreachable : State::Refused;
    }

    Protocol m_eProtocol;
    // Members are destroyed in reverse order: the easy handle, the multi handle, then the route
    // that the easy handle points to.
    std::unique_ptr<curl_slist, FreedBy<&CurlLibrary::curl_slist_free_all>> m_pRoute;
    std::unique_ptr<CURLM, FreedBy<&CurlLibrary::curl_multi_cleanup>> m_pMulti{
        Download::IsAvailable() ? Curl().curl_multi_init() : nullptr};
    std::unique_ptr<CURL, FreedBy<&CurlLibrary::curl_easy_cleanup>> m_pEasy{
        Download::IsAvailable() ? Curl().curl_easy_init() : nullptr};
};

bool Download::IsAvailable()
{
    // The library's global setup runs once, before any handle is made. Transfer asks here first,
    // so Curl() is not dereferenced when loading failed.
    static const bool available = LoadCurl() && LoadCurl()->curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return available;
}

Download::Download(Protocol protocol, std::string_view host, std::string_view path, std::string_view agent)
{
    // Only prepares the request; the first Step starts it.
    m_pTransfer = std::make_unique<Transfer>(protocol, host, path, agent);
}

Download::~Download() = default;

Download::State Download::Step()
{
    m_pTransfer->Step();
    return GetState();
}

Download::State Download::GetState() const
{
    return m_pTransfer->state;
}

std::optional<int64_t> Download::Length() const
{
    return m_pTransfer->length;
}

std::string Download::TakeData()
{
    return std::exchange(m_pTransfer->data, {});
}

int Download::ErrorCode() const
{
    return m_pTransfer->result;
}

std::string Download::ErrorText() const
{
    if (m_pTransfer->result == CURLE_OK)
        return "";
    // Without the library its error texts cannot be asked for either, so the words come from here.
    return IsAvailable() ? Curl().curl_easy_strerror(m_pTransfer->result) : "No library for downloads was found";
}

std::string Download::LastResponse() const
{
    return m_pTransfer->lastResponse;
}

ScopedLoopbackHost::ScopedLoopbackHost(std::string_view host, int port) : m_sHost(host)
{
    g_loopbackPorts[m_sHost] = port;
}

ScopedLoopbackHost::~ScopedLoopbackHost()
{
    g_loopbackPorts.erase(m_sHost);
}

} // namespace platform

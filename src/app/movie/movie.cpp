/*
 * Drives a movie player through a small state machine and presents its pictures from Update.
 * Running is entered only with a player in place, which lets Pause and Update use it without a
 * null test. At the end Update sets a flag and posts a message, and the rewind waits until
 * HandleGraphEvents is called for it.
 */
#include "app/movie/movie.h"

#include "core/text/text.h"
#include "platform/files/path.h"
#include "platform/gpu/present.h"
#include "platform/movie/movie_player.h"
#include "platform/surface/surface.h"
#include "platform/system/message_box.h"
#include "platform/window/message_queue.h"
#include "platform/window/window.h"

namespace {

constexpr int32_t kNothingOpen = -1;

void Report(const std::string& text)
{
    platform::ShowMessageBox(text, "PlayWnd Sample");
}

// Results are shown as 32 bits.
unsigned long Shown(int32_t result)
{
    // Where long has 64 bits, -1 would otherwise print as sixteen digits; by way of 32 bits it
    // prints as ffffffff.
    return static_cast<uint32_t>(result);
}

} // namespace

cMovie::cMovie() = default;

cMovie::~cMovie()
{
    if (m_bFullScreen)
        platform::Window::Main()->SetFullScreen(false);
}

int32_t cMovie::Open(std::string_view fileName)
{
    // Reset before anything can fail: a failed open leaves no player, and a state of Running would
    // then lead Update to a null pointer.
    m_eState = State::Stopped;
    m_bCompleted = false;
    m_pPlayer = std::make_unique<platform::MoviePlayer>();
    const int32_t result = m_pPlayer->Open(fileName);
    if (result < 0) {
        m_pPlayer.reset();
        Report(FormatText("*** Failed(%08lx) in RenderFile(%s)!\r\n", Shown(result),
                          platform::ShownPath(fileName).c_str()));
    } else if (platform::Window* window = platform::Window::Main(); window && !IsAudioOnly()) {
        window->SetPictureSize(m_pPlayer->Picture()->GetSize());
    }
    return result;
}

bool cMovie::IsAudioOnly() const
{
    return !m_pPlayer || !m_pPlayer->Picture();
}

int32_t cMovie::ToggleFullScreen()
{
    if (platform::Window* window = platform::Window::Main(); window && !IsAudioOnly()) {
        m_bFullScreen = !m_bFullScreen;
        window->SetFullScreen(m_bFullScreen);
    }
    return 0;
}

int32_t cMovie::Run()
{
    if (!m_pPlayer) {
        Report(FormatText("\r\n*** Failed(%08lx) in Run()!\r\n", Shown(kNothingOpen)));
        return kNothingOpen;
    }
    m_pPlayer->Run();
    m_eState = State::Running;
    return 0;
}

int32_t cMovie::Stop()
{
    // Keeps the position; StopAndRewind is what goes back to the start.
    if (m_pPlayer)
        m_pPlayer->Pause();
    m_eState = State::Stopped;
    return 0;
}

int32_t cMovie::Pause()
{
    if (m_eState == State::Running) {
        m_pPlayer->Pause();
        m_eState = State::Paused;
    }
    return 0;
}

void cMovie::StopAndRewind()
{
    Stop();
    m_bCompleted = false;
    if (const int32_t result = m_pPlayer ? m_pPlayer->Rewind() : 0; result < 0)
        Report(FormatText("Failed to seek to beginning of media!  hr=0x%x\r\n", static_cast<uint32_t>(result)));
}

void cMovie::Update()
{
    // The state stays Running after the end, so the flag is what keeps the message from being
    // posted again in each pass.
    if (m_eState != State::Running || m_bCompleted)
        return;
    m_bCompleted = !m_pPlayer->Advance();
    if (m_bCompleted)
        platform::Messages().Post({kEventMessage});
    else if (!IsAudioOnly())
        platform::Present(*m_pPlayer->Picture());
}

int32_t cMovie::HandleGraphEvents()
{
    // If Open or StopAndRewind came between the post and this call, the flag is already clear and
    // the late message does nothing.
    if (m_bCompleted)
        StopAndRewind();
    return 0;
}

#include "app/update/update_engine.h"

#include "app/update/patch_files.h"
#include "core/files/text_file.h"
#include "core/files/try_file.h"
#include "core/text/text.h"
#include "platform/files/folder.h"
#include "platform/files/path.h"
#include "platform/network/download.h"
#include "platform/window/message_queue.h"

#include <utility>

using State = platform::Download::State;

namespace {

constexpr uint32_t kFirstStepDelay = 500;
constexpr uint32_t kStepPeriod = 100;
// Time to read the status before the next one comes.
constexpr int kWaitTicks = 10;
constexpr size_t kBlockSize = 64000;

constexpr const char* kAgentName = "Quillfen Application Update";
// Where a patch waits for its check. No index can name it.
constexpr const char* kUnverifiedName = "~update.tmp";

} // namespace

SUpdateEngine::SUpdateEngine() = default;

SUpdateEngine::~SUpdateEngine()
{
    CloseTransfer();
}

// From one file to the next ------------------------------------------------------------------------

void SUpdateEngine::StartUpdate()
{
    CloseTransfer();
    m_iSourceIndex = 0;
    m_bIndexPhase = true;
    m_bRefusalShowing = false;
    StartTransfer();
}

bool SUpdateEngine::StartTransfer()
{
    if (m_iSourceIndex >= std::ssize(GetCandidates())) {
        ReportPatchNotAvailable();
        return true;
    }
    SetUpdateTitle(m_UpdateSettings.productName + " Update");
    // A refused copy's text stays until the line after it has something of its own to say.
    if (m_iSourceIndex == 0)
        SetStatusText(m_bIndexPhase ? "Requesting Patch Information" : "Downloading Patch");
    else if (!std::exchange(m_bRefusalShowing, false))
        SetStatusText("Patch not available, trying another server...");

    const std::string& candidate = GetCandidates()[m_iSourceIndex];
    m_strRemoteLocation = m_bIndexPhase ? candidate + '/' + m_UpdateSettings.shortName + "_autoupdate.dat" : candidate;
    const size_t slash = m_strRemoteLocation.rfind('/');
    m_strFileName = slash == std::string::npos ? "" : m_strRemoteLocation.substr(slash + 1);
    m_strSource = slash == std::string::npos ? "" : m_strRemoteLocation.substr(0, slash);

    m_eStep = Step::OpenSession;
    m_iWaitTicks = kWaitTicks;
    platform::Messages().SetTimer(kTimerId, kFirstStepDelay);
    return true;
}

bool SUpdateEngine::NextSource()
{
    CloseTransfer();
    ++m_iSourceIndex;
    return StartTransfer();
}

void SUpdateEngine::TransferComplete()
{
    if (!m_pLocalFile || !TryFileOperation([this] { m_pLocalFile->Commit(); }))
        return FailToStore();
    CloseTransfer();
    if (!m_bIndexPhase)
        return AcceptPatch();

    m_iSourceIndex = -1;
    m_bIndexPhase = false;
    if (ParsePatchIndex())
        NextSource();
    else
        OnUpdateFailed(Failure::IndexUnreadable);
}

bool SUpdateEngine::ParsePatchIndex()
{
    const std::optional<std::string> index = LoadTextFile(GetLocalFilePath());
    m_astrPatchLocations =
        FindPatchLocations(index.value_or(""), m_UpdateSettings.programVersion, m_UpdateSettings.installType);
    return index.has_value();
}

void SUpdateEngine::AcceptPatch()
{
    const std::string unverified = GetDownloadPath();
    const bool verified = platform::VerifySignature(unverified, m_UpdateSettings.trust);
    const std::optional<std::string> path =
        verified ? KeepPatch(unverified, m_UpdateSettings.folder, m_strFileName) : std::nullopt;
    if (path)
        return OnPatchReady(*path);

    platform::RemoveFile(unverified);
    if (verified)
        FailToStore();
    else
        RefuseCopy(Failure::NotVerified, "Quillfen Update: The patch is not signed by its publisher, and was deleted.");
}

// Another of the index's locations may have a good copy. Only the last one's failure ends the update.
void SUpdateEngine::RefuseCopy(Failure failure, std::string text)
{
    if (IsLastCandidate())
        return Fail(failure, std::move(text));
    ShowError(std::move(text));
    m_bRefusalShowing = true;
    NextSource();
}

// The line's failure is showing. What the player reads at the end is the last location's own failure;
// the sources of the index have only the one text for all of them.
void SUpdateEngine::SkipCandidate()
{
    if (!m_bIndexPhase && IsLastCandidate())
        return CloseTransfer();
    NextSource();
}

void SUpdateEngine::CloseTransfer()
{
    if (IsUpdating())
        platform::Messages().KillTimer(kTimerId);
    m_eStep = Step::Idle;
    m_pLocalFile.reset();
    m_pDownload.reset();
    m_oLength.reset();
    m_iReceived = 0;
}

// The steps of one file ----------------------------------------------------------------------------

void SUpdateEngine::StepUpdate(int timerId)
{
    if (timerId != kTimerId || !IsUpdating())
        return;
    // A step that ends the transfer stops the timer, or sets it for the next one.
    platform::Messages().SetTimer(kTimerId, kStepPeriod);
    if (m_iWaitTicks > 0)
        --m_iWaitTicks;
    else if (!m_pDownload || PollDownload())
        RunStep();
}

void SUpdateEngine::RunStep()
{
    switch (m_eStep) {
    case Step::Idle: break;
    case Step::OpenSession: OpenSession(); break;
    case Step::Connect: Connect(); break;
    case Step::OpenRequest: OpenRequest(); break;
    case Step::LearnLength: LearnLength(); break;
    case Step::OpenLocalFile: OpenLocalFile(); break;
    case Step::TransferData: TransferData(); break;
    }
}

// False when this source has failed.
bool SUpdateEngine::PollDownload()
{
    const State state = m_pDownload->Step();
    if (state == State::Broken) {
        RefuseCopy(Failure::Incomplete,
                   FormatText("Quillfen Update: Incomplete download of %s", m_strRemoteLocation.c_str()));
        return false;
    }
    if (state == State::Unreachable)
        ShowError(FormatText("Unable to connect to update server: %s", GetHost().c_str()));
    else if (state == State::Refused)
        ReportError();
    else
        return true;
    SkipCandidate();
    return false;
}

void SUpdateEngine::OpenSession()
{
    SetStatusText("Initializing Internet Connection");
    if (platform::Download::IsAvailable())
        m_eStep = Step::Connect;
    else
        Fail(Failure::NoSession,
             "Quillfen Update: Cannot open internet session.\nMake sure your network connection is working.");
}

void SUpdateEngine::Connect()
{
    if (!IsPlainFileName(m_strFileName)) {
        ShowError("Error: The patch has no valid file name");
        SkipCandidate();
        return;
    }
    const std::string host = GetHost();
    SetUpdateTitle(FormatText("%s Update: %s", m_UpdateSettings.shortName.c_str(), host.c_str()));
    SetStatusText(FormatText("Connecting to server: %s", host.c_str()));
    m_pDownload =
        std::make_unique<platform::Download>(IsFtpSource() ? platform::Protocol::Ftp : platform::Protocol::Http, host,
                                             m_strRemoteLocation.substr(host.size() + 1), kAgentName);
    m_eStep = Step::OpenRequest;
}

void SUpdateEngine::OpenRequest()
{
    if (m_pDownload->GetState() == State::Connecting)
        return;
    SetStatusText(FormatText("Checking for patch file: %s", m_strRemoteLocation.c_str()));
    m_eStep = Step::LearnLength;
}

// Over HTTP only the length tells a whole file from one that was cut off.
void SUpdateEngine::LearnLength()
{
    if (m_pDownload->GetState() == State::Requesting)
        return;
    m_oLength = IsFtpSource() ? std::nullopt : m_pDownload->Length();
    m_eStep = Step::OpenLocalFile;
    if (!m_oLength && !IsFtpSource()) {
        ReportError();
        SkipCandidate();
    }
}

void SUpdateEngine::OpenLocalFile()
{
    if (TryFileOperation([this] { m_pLocalFile = std::make_unique<platform::SafeFile>(GetDownloadPath()); }))
        m_eStep = Step::TransferData;
    else
        FailToStore();
}

void SUpdateEngine::TransferData()
{
    if (m_iReceived == 0)
        SetStatusText(FormatText("Downloading file: %s", m_strRemoteLocation.c_str()));
    const std::string data = m_pDownload->TakeData();
    if (data.empty() && m_pDownload->GetState() == State::Complete)
        return TransferComplete();

    for (size_t start = 0; start < data.size(); start += kBlockSize) {
        const std::string_view block = std::string_view(data).substr(start, kBlockSize);
        if (!TryFileOperation([&] { m_pLocalFile->Write(block); }))
            return FailToStore();
        m_iReceived += std::ssize(block);
        ShowProgress(m_iReceived, m_oLength);
    }
}

// Failures -----------------------------------------------------------------------------------------

void SUpdateEngine::ShowError(std::string text)
{
    m_strLastError = std::move(text);
    SetStatusText(m_strLastError);
}

// The server's own words where it gave no file of a known length, and else the host's.
void SUpdateEngine::ReportError()
{
    const std::string response = m_pDownload->LastResponse();
    const std::string message = m_pDownload->ErrorText();
    if (m_pDownload->GetState() != State::Broken && !response.empty())
        ShowError(FormatText("Cannot get file length\n%s", response.c_str()));
    else
        ShowError(message.empty() ? FormatText("Error: %x", m_pDownload->ErrorCode())
                                  : FormatText("Error: %s", message.c_str()));
}

void SUpdateEngine::ReportPatchNotAvailable()
{
    SetStatusText(FormatText("%s patch not available.\nPlease check ", m_UpdateSettings.productName.c_str()) +
                  m_UpdateSettings.webAddress + " for more information.");
}

void SUpdateEngine::Fail(Failure failure, std::string text)
{
    CloseTransfer();
    ShowError(std::move(text));
    OnUpdateFailed(failure);
}

void SUpdateEngine::FailToStore()
{
    Fail(Failure::NoLocalFile, FormatText("Quillfen Update: Cannot create destination file: %s",
                                          platform::ShownPath(GetLocalFilePath()).c_str()));
}

// Names --------------------------------------------------------------------------------------------

const std::vector<std::string>& SUpdateEngine::GetCandidates() const
{
    return m_bIndexPhase ? m_UpdateSettings.sources : m_astrPatchLocations;
}

bool SUpdateEngine::IsLastCandidate() const
{
    return m_iSourceIndex + 1 >= std::ssize(GetCandidates());
}

// Without a folder after it there is none. A source whose host is not set stands for it whole, and reaches nobody.
std::string SUpdateEngine::GetHost() const
{
    const size_t slash = m_strSource.find('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? m_strSource : m_strSource.substr(0, slash);
}

bool SUpdateEngine::IsFtpSource() const
{
    return StartsWithNoCase(m_strSource, "ftp");
}

std::string SUpdateEngine::GetLocalFilePath() const
{
    return m_UpdateSettings.folder + '\\' + m_strFileName;
}

std::string SUpdateEngine::GetDownloadPath() const
{
    return m_bIndexPhase ? GetLocalFilePath() : m_UpdateSettings.folder + '\\' + kUnverifiedName;
}

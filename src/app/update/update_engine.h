// SUpdateEngine fetches a patch for this very program: first the index, from the first source that has one,
// then the patch, from the first of the index's locations that has it. The window that shows an update
// derives from it, and passes its timer events to StepUpdate. No step waits for the network.
//
// A patch reaches the game's folder under its name only once its signature holds.
#pragma once

#include "app/update/update_settings.h"

#include <memory>
#include <optional>

namespace platform {
class Download;
class SafeFile;
} // namespace platform

class SUpdateEngine {
public:
    // Of the main window. The list of LAN games uses the same one.
    static constexpr int kTimerId = 12;

    SUpdateEngine();
    virtual ~SUpdateEngine();

    // From the first source on, whatever was under way.
    void StartUpdate();
    // Other timers are ignored.
    void StepUpdate(int timerId);
    bool IsUpdating() const { return m_eStep != Step::Idle; }
    // The status line moves on from a failure that is only one server's when the next one starts,
    // and from a copy's refusal when the next line has something to say.
    const std::string& GetLastError() const { return m_strLastError; }
    // Of the index until that is read, and then of the patch.
    std::string GetLocalFilePath() const;

    // Those that return a truth value only fail when the index cannot be read.
    virtual bool NextSource();
    virtual bool ParsePatchIndex();
    virtual bool StartTransfer();
    virtual void TransferComplete();

    // The owner fills this before the start.
    SUpdateSettings m_UpdateSettings;

protected:
    // The ends after which no other server is tried, and which are not the servers' doing; and the two ways
    // in which the last of the copies can be bad.
    enum class Failure { NoSession, NoLocalFile, IndexUnreadable, NotVerified, Incomplete };

    virtual void SetStatusText(std::string_view text) = 0;
    virtual void SetUpdateTitle(std::string_view text) = 0;
    // In bytes. The length is not known over FTP.
    virtual void ShowProgress(int64_t received, std::optional<int64_t> length) = 0;
    virtual void OnPatchReady(const std::string& path) = 0;
    // Its text, if it has one, is showing.
    virtual void OnUpdateFailed(Failure) {}

    // What was only partly fetched is deleted.
    void CloseTransfer();
    void ShowError(std::string text);

private:
    enum class Step { Idle, OpenSession, Connect, OpenRequest, LearnLength, OpenLocalFile, TransferData };

    void RunStep();
    void OpenSession();
    void Connect();
    void OpenRequest();
    void LearnLength();
    void OpenLocalFile();
    void TransferData();
    void AcceptPatch();

    bool PollDownload();
    void ReportError();
    void ReportPatchNotAvailable();
    void Fail(Failure failure, std::string text);
    void RefuseCopy(Failure failure, std::string text);
    void SkipCandidate();
    void FailToStore();

    const std::vector<std::string>& GetCandidates() const;
    bool IsLastCandidate() const;
    std::string GetHost() const;
    bool IsFtpSource() const;
    std::string GetDownloadPath() const;

    std::vector<std::string> m_astrPatchLocations;
    bool m_bIndexPhase = true;
    int m_iSourceIndex = 0;
    std::string m_strFileName;
    std::string m_strRemoteLocation; // host, folder and file name
    std::string m_strSource;         // the same without the file name
    std::string m_strLastError;
    // A refused copy's text, which the next line does not cover with its first.
    bool m_bRefusalShowing = false;

    Step m_eStep = Step::Idle;
    int m_iWaitTicks = 0;
    std::unique_ptr<platform::Download> m_pDownload;
    std::unique_ptr<platform::SafeFile> m_pLocalFile;
    int64_t m_iReceived = 0;
    std::optional<int64_t> m_oLength;
};

// SDialog, a screen that runs modally over its parent. DoModal has a message loop of its own, which draws
// the parent and the dialog in every pass; presenting the picture and keeping the game alive are left to
// the idle callback. By its class record it is a plain window, not a screen.
#pragma once

#include "ui/windows/screen.h"

// The usual results, which are also the ids of the controls that give them.
inline constexpr int kDialogOk = 1;
inline constexpr int kDialogCancel = 2;

class SDialog : public SScreen {
    DECLARE_CLASS_RECORD;

    // Called at most once in 2 ms. The number is always 0.
    using IdleCallback = std::function<void(SDialog* dialog, int32_t)>;

    void Unload() override;
    int Accept(SResourceVisitor& visitor) override;
    int Draw(SDC* target) override;
    // Enter and Escape end the dialog. No key goes on to the parent.
    void OnKeyDown(platform::Key key, int repeatCount, uint32_t keyData) override;
    int OnNotify(int id, int code) override;
    void DrawBackground(SDC& target) override;
    bool PassesKeysUp() const override { return false; }

    // Returns what EndDialog was given. Afterwards no window has the focus.
    virtual int DoModal(SDC* target);
    // The dialog's own atlas, borrowed: the screen's is still in use underneath.
    virtual void SetSurface(SDC* surface) { m_pSurface = surface; }

    SDC* GetSurface() const { return m_pSurface; }
    // Returns the result.
    int EndDialog(int result);
    bool IsDone() const { return m_bDone; }
    int GetResult() const { return m_iResult; }
    // Draws the first image into that surface, from which it is then copied with its colour key.
    bool SetBackgroundTarget(SDC* surface);
    void SetIdleCallback(IdleCallback callback) { m_IdleCallback = std::move(callback); }
    void SetUpdateParent(bool update) { m_bUpdateParent = update; }
    void SetDrawParent(bool draw) { m_bDrawParent = draw; }
    // Moves the dialog only while it draws.
    void SetDrawOffset(SPoint offset) { m_ptDrawOffset = offset; }

    // The one whose modal loop is the innermost, or null.
    static SDialog* GetRunning();
    // Whether the modal loop keeps the message for the dialog. The others go to the window procedure.
    static bool IsDialogMessage(const platform::Message& message);

protected:
    // The loop alone, for a DoModal that packs and tidies up in its own way. It runs until this dialog or
    // `content`, a dialog inside it, is ended, and returns the content's result when there is a content.
    // The keys go to the content, or to the dialog, unless one of its controls has the focus. A quit
    // message cancels it and is posted again. The framework's atlas is left as it was found.
    int RunModalLoop(SDC* target, SDialog* content = nullptr);

private:
    static constexpr int kNoResult = -1;

    // What a loop sets up for its content before it runs.
    struct SContentSetting {
        SWindowRef parent;
        SDC* surface;
        SDC* backgroundTarget;
        SRect rect;
    };

    SContentSetting GetContentSetting() const;
    void RestoreContentSetting(const SContentSetting& setting);
    bool PumpMessages(SDialog& inner);
    void DeliverKey(const platform::Message& message, SDialog& inner);
    void DrawModalFrame(SDC* target, SDC* parentAtlas);
    void Idle();

    int m_iResult = 0;
    bool m_bDone = false;
    SDC* m_pSurface = nullptr;
    IdleCallback m_IdleCallback;
    SDC* m_pBackgroundTarget = nullptr;
    bool m_bUpdateParent = true;
    bool m_bDrawParent = true;
    SPoint m_ptDrawOffset;
};

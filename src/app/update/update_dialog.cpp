#include "app/update/update_dialog.h"

#include "core/text/text.h"

namespace {

constexpr int kTextControl = 100;

double ToKilobytes(int64_t bytes)
{
    return static_cast<double>(bytes) / 1024;
}

} // namespace

SUpdateDlg::SUpdateDlg() : STransparantDialog("Generic", "OK") {}

void SUpdateDlg::SetStatusText(std::string_view text)
{
    SetControlText(kTextControl, text);
}

void SUpdateDlg::ShowProgress(int64_t received, std::optional<int64_t> length)
{
    SetProgressText(length ? FormatText("Recieved: %.2fKb of %.2fKb", ToKilobytes(received), ToKilobytes(*length))
                           : FormatText("Recieved: %.2fKb of ???", ToKilobytes(received)));
}

void SUpdateDlg::OnPatchReady(const std::string& path)
{
    m_strPatchPath = path;
    End(kFinished);
}

void SUpdateDlg::OnUpdateFailed(Failure failure)
{
    if (failure != Failure::NotVerified && failure != Failure::Incomplete)
        End(failure == Failure::IndexUnreadable ? kFinished : kCannotFetch);
}

// The modal run returns the content's result.
void SUpdateDlg::End(int result)
{
    if (SDialog* content = GetContent())
        content->EndDialog(result);
}

// SProgress, the box with a progress bar that the first start shows while it tests the system. It is in
// view for as long as it lives, and takes no input.
#pragma once

#include "app/dialogs/system_dialog.h"
#include "app/dialogs/updatable_object.h"

class SProgress : public SUpdatableObject {
public:
    SProgress();

    void SetProgress(int position) override;

private:
    SSystemDialog m_Dialog;
};

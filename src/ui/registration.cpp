/*
 * Registers the user interface's window classes in one call, which has to come before an archive
 * or the resource factory is asked to make one of them.
 */
#include "ui/registration.h"

#include "core/resources/resource_factory.h"
#include "ui/controls/animation.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/font_button.h"
#include "ui/controls/list_box.h"
#include "ui/controls/list_ctrl.h"
#include "ui/controls/multi_image.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/slider.h"
#include "ui/controls/text_ctrl.h"
#include "ui/screen_bases/app_screen.h"
#include "ui/windows/dialog.h"

namespace {

// Does both registrations for a class that is also a resource kind. The kind passed must belong to
// the class, since nothing here checks the pairing.
template <class Window>
void RegisterKind(SResourceKind kind)
{
    RegisterClasses<Window>();
    SResourceFactory::Register<Window>(kind);
}

} // namespace

void RegisterUiClasses()
{
    // These four get a class record only; no resource kind is tied to them here.
    RegisterClasses<SWindow, SFontButton, SColumn, SAppScreen>();

    RegisterKind<SAnimation>(SResourceKind::Animation);
    RegisterKind<SButton>(SResourceKind::Button);
    RegisterKind<SComboBox>(SResourceKind::ComboBox);
    RegisterKind<SDialog>(SResourceKind::Dialog);
    RegisterKind<SEditBox>(SResourceKind::EditBox);
    RegisterKind<SListBox>(SResourceKind::ListBox);
    RegisterKind<SScreen>(SResourceKind::Screen);
    RegisterKind<STextCtrl>(SResourceKind::Text);
    RegisterKind<SMultiImage>(SResourceKind::MultiImage);
    RegisterKind<SListCtrl>(SResourceKind::ListCtrl);
    RegisterKind<SSlider>(SResourceKind::Slider);
    RegisterKind<SScrollBar>(SResourceKind::ScrollBar);
}

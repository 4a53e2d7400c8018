// Reaches a resource by its class: SResource::Accept calls the one operation that fits and returns
// its answer. A visitor overrides the few that it cares about.
#pragma once

#include "core/archive/object.h"

// Names alone are enough here, because the operations take references. An override that uses its
// argument needs the full class.
class QFMLoader;
class SAnimation;
class SButton;
class SComboBox;
class SDIB;
class SDialog;
class SEditBox;
class SFileHandler;
class SFont;
class SFrame;
class SListBox;
class SListCtrl;
class SMesh;
class SModel;
class SMultiImage;
class SResource;
class SScreen;
class SScrollBar;
class SSlider;
class SSoundEmitter;
class SSprite;
class STextCtrl;
class STextureHandler;
class SWave;

// Each operation has a body that answers 0, so a derived visitor need not mention the classes it
// ignores. A visitor whose own answers must be told from "not handled" should therefore keep 0 out
// of them.
class SResourceVisitor : public SObject {
public:
    virtual int VisitFileHandler(SFileHandler&) { return 0; }
    virtual int VisitQFMLoader(QFMLoader&) { return 0; }
    virtual int VisitMesh(SMesh&) { return 0; }
    virtual int VisitWave(SWave&) { return 0; }
    virtual int VisitModel(SModel&) { return 0; }
    virtual int VisitFrame(SFrame&) { return 0; }
    virtual int VisitAnimation(SAnimation&) { return 0; }
    virtual int VisitButton(SButton&) { return 0; }
    // Takes the base class, as Reserved21 and Reserved22 do. Virtual functions usually take their
    // table slots in order of declaration, so removing or moving one shifts those after it, and
    // all code built against this class must then be rebuilt together.
    virtual int Reserved11(SResource&) { return 0; }
    virtual int VisitComboBox(SComboBox&) { return 0; }
    virtual int VisitDialog(SDialog&) { return 0; }
    virtual int VisitDIB(SDIB&) { return 0; }
    virtual int VisitEditBox(SEditBox&) { return 0; }
    virtual int VisitListBox(SListBox&) { return 0; }
    virtual int VisitMultiImage(SMultiImage&) { return 0; }
    virtual int VisitScreen(SScreen&) { return 0; }
    virtual int VisitSprite(SSprite&) { return 0; }
    virtual int VisitTextCtrl(STextCtrl&) { return 0; }
    virtual int Reserved21(SResource&) { return 0; }
    virtual int Reserved22(SResource&) { return 0; }
    virtual int VisitSoundEmitter(SSoundEmitter&) { return 0; }
    virtual int VisitFont(SFont&) { return 0; }
    virtual int VisitSlider(SSlider&) { return 0; }
    virtual int VisitScrollBar(SScrollBar&) { return 0; }
    virtual int VisitListCtrl(SListCtrl&) { return 0; }
    virtual int VisitTextureHandler(STextureHandler&) { return 0; }
};

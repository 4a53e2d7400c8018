// SUpdatableObject, something that shows how far a lengthy job has come.
#pragma once

#include "core/archive/object.h"

class SUpdatableObject : public SObject {
public:
    // From 0 to 100.
    virtual void SetProgress(int /*position*/) {}
    // Whether it is drawn among a screen's windows.
    virtual bool IsInGame() const { return false; }
};

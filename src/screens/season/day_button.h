// SVSDayButton draws one day of the season's calendar over a button that has no pictures of its own.
#pragma once

#include "core/resources/catalog.h"

#include <string>

class SDC;
class SDIB;
class SDXSurface;
class SWindow;

class SVSDayButton {
public:
    static constexpr std::string_view kImageGroup = "tq4virtualseason";

    // `day` counts from 0 within its period. The window's caption fonts are used.
    SVSDayButton(SWindow& window, int day);
    SVSDayButton(SVSDayButton&&) noexcept;
    ~SVSDayButton();

    int GetId() const;
    void SetState(bool used, bool harvested);
    // The highlight goes over the chosen day; null for any other.
    void Draw(SDC& target, SDXSurface* highlight) const;

private:
    SWindow& m_rWindow;
    int m_iDay;
    SResourceRef<SDIB> m_pNormal;
    // Only a used day has these two, and its pictures say which day it is.
    SResourceRef<SDIB> m_pFocus;
    SResourceRef<SDIB> m_pPushed;
};

// SCalender, a control that shows one month as a grid of days and lets the player pick one. Ranges of
// dates colour the days and bar some of them. The month's name stands above the control's rectangle.
#pragma once

#include "core/resources/catalog.h"
#include "platform/surface/pixel_format.h"
#include "ui/windows/window.h"

#include <ctime>

class SSprite;

struct SCalenderRange {
    // Any mark but kOrdinary shows the day grey and crossed out.
    static constexpr int kBarred = 0; // and it cannot be picked
    static constexpr int kOrdinary = 1;

    std::time_t start = 0; // it covers the days whose midnight lies from here to the end
    std::time_t end = 0;
    platform::ColorRef colour = 0;
    int mark = kOrdinary;
};

class SCalender : public SWindow {
public:
    // To the parent, when the month, the year or the day has been set.
    static constexpr int kNotifyDateChanged = 1;

    // Today.
    SCalender();
    ~SCalender() override;

    int Draw(SDC* target) override;
    void OnLButtonDown(uint32_t flags, SPoint point) override;
    bool ReleaseSurface() override;

    // The first range that covers a day gives its mark. These three act on those with just these ends.
    void AddRange(std::time_t start, std::time_t end, int mark, platform::ColorRef colour);
    void RemoveRanges(std::time_t start, std::time_t end);
    void SetRangeColour(std::time_t start, std::time_t end, platform::ColorRef colour);
    void SetRangeMark(std::time_t start, std::time_t end, int mark);
    void RemoveAllRanges();

    // The day always stays within its month.
    void NextMonth();
    void PreviousMonth();
    void SetYear(int year) { Select(year, m_iMonth, m_iDay); }
    void SetMonth(int month) { Select(m_iYear, month, m_iDay); }
    void SetDay(int day) { Select(m_iYear, m_iMonth, day); }
    void SetDate(std::time_t date);
    // At midnight.
    std::time_t GetDate() const { return GetDateOfDay(m_iDay); }
    int GetYear() const { return m_iYear; }
    int GetMonth() const { return m_iMonth; }
    int GetDay() const { return m_iDay; }

    void SetTitleFont(SFont* font) { m_pTitleFont = font; }
    SFont* GetTitleFont() const { return m_pTitleFont; }
    // Three colours kept for the owner.
    void SetColour(size_t slot, platform::ColorRef colour) { m_aColours.at(slot) = colour; }
    platform::ColorRef GetColour(size_t slot) const { return m_aColours.at(slot); }

    // Relative to the control.
    SRect GetCellRect(int day) const;

private:
    void Select(int year, int month, int day);
    std::time_t GetDateOfDay(int day) const;
    int GetDayCount() const;
    int GetMark(int day) const;
    std::vector<platform::ColorRef> GetColours(int day) const;

    void DrawTitle(SDC& target) const;
    void DrawGrid(SDC& target);
    void DrawCell(SDC& grid, int day) const;

    int m_iYear = 0;
    int m_iMonth = 1;
    int m_iDay = 1;
    std::vector<SCalenderRange> m_aRanges;
    SResourceRef<SSprite> m_pMarkSprite;
    std::unique_ptr<SSurfaceDC> m_pGrid;
    SSize m_GridSize;
    bool m_bRedraw = true;
    SFont* m_pTitleFont = nullptr;
    std::array<platform::ColorRef, 3> m_aColours{0xFF0000, 0x0000FF, 0x00FF00};
};

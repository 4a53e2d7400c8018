// SAreaViewScreen, the base of the screens that show a hunting area as a relief model, with its description.
#pragma once

#include "screens/common/menu_screen.h"
#include "ui/screen_bases/view_screen.h"

struct SMapData;

class SAreaViewScreen : public SMenuScreen<S3DViewScreen> {
public:
    static constexpr int kViewControl = 5; // only its rectangle counts
    static constexpr int kDescription = 100;

    // Lights the view. The model of an earlier entry is gone.
    void OnEnter() override;
    S3DViewSettings& GetViewSettings() override { return m_ViewSettings; }
    // Puts the model back to its first angles.
    void ResetZoom() override;

    // Null until an area is shown.
    SActor* GetAreaModel() const { return m_ViewSettings.model; }
    // Of that actor, or else of the area's model.
    virtual void SetAreaSeason(bool winter, SActor* actor = nullptr);

protected:
    // The view keeps `margin` pixels from its control's edges. The model stands at `distance`.
    SAreaViewScreen(int margin, float distance);

    // What the hunter says when he is asked for an area.
    static VoiceList GetLocationVoices(bool male);
    // The area's own file with that extension, or else the one that stands in for all.
    static std::string FindAreaFile(const SMapData& area, std::string_view extension);
    // With its description, in the look of the hunt's date. Nothing for an index that is no area's.
    void LoadArea(int index);
    // By one degree.
    void SpinArea();

    S3DViewSettings m_ViewSettings;

private:
    int m_iMargin;
    float m_fDistance;
};

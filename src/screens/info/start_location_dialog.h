// SStartLocationDialog shows the current area as a map with a button on each of its start points, and
// lets the player pick one. It loads the area for that, and so ends the renderer's session.
#pragma once

#include "app/dialogs/transparant_dialog.h"

class SAppLayout;
class SButton;
class SParser;

class SStartLocationDialog : public STransparantDialog {
public:
    // Within the content.
    static constexpr SRect kMapView{35, 35, 291, 291};

    explicit SStartLocationDialog(std::string_view group = "Location", std::string_view name = "StartLocation");
    ~SStartLocationDialog() override;

    int DoModal(SDC* target) override;
    virtual void EndRendererSession();

    // The start point that was checked when the dialog closed, counted in the area's order.
    int GetSelection() const { return m_iSelection; }
    const std::vector<std::unique_ptr<SButton>>& GetStartButtons() const { return m_aStartButtons; }

private:
    void LoadArea(SParser& renderer);
    void AddStartButtons(SParser& renderer, const SRect& map);
    void CheckStartButton(int index);

    std::vector<std::unique_ptr<SButton>> m_aStartButtons;
    int m_iSelection = 0;
};

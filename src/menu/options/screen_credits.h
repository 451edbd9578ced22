#pragma once

#include "ui/layer_scroller.h"
#include "ui/screen.h"

/// The credits, as a list that is dragged up and down and fades out at its edges.
class Screen_Credits : public ui::Screen {
public:
    ui::TextButton::InspectorParams2 _ButtonContinue;
    // These four scroll.
    ui::TextButton::InspectorParams2 _ButtonBrashmoorUrl;
    ui::StaticText::InspectorParams _Version;
    std::vector<ui::StaticText::InspectorParams> _CreditsTexts;
    std::vector<UI_ImageGroup> _CreditsImageGroups;
    ui::InspectorRect _CreditsScrollRect;
    float _FadeHeight = 0;
    AUTHORED_FIELDS_AFTER(ui::Screen, _ButtonContinue, _ButtonBrashmoorUrl, _Version, _CreditsTexts,
                          _CreditsImageGroups, _CreditsScrollRect, _FadeHeight)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    bool OnBackButton() override;

private:
    void CreateCredits(ui::Layer& list);

    ui::LayerScroller m_creditsLayerScroller;
};

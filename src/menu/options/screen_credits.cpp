/*
 * Lays out the credits on three layers and scrolls the middle one. Init creates the fixed parts,
 * then CreateCredits fills the list, measures it and sets up the scroller that ManualUpdate
 * drives. The site button is handled here, and other events go on to the base screen.
 */
#include "menu/options/screen_credits.h"

#include "core/app.h"
#include "core/constants.h"
#include "core/url.h"

namespace {

constexpr float GLIDE_SECONDS = 0.4F;

}  // namespace

void Screen_Credits::Init(ui::LayerManager& layers, const ui::Param& param) {
    Screen::Init(layers, param);
    const bool hasFront = CreateLayer("credits_screen", ui::RenderLayer::Layer2);
    const engine::Ref<ui::Layer> list = CreateLayer("creditsCredits_screen", ui::RenderLayer::Layer1);
    const engine::Ref<ui::Layer> back = CreateLayer("creditsBack_screen");
    if (!hasFront || !list || !back) return;

    On(back).CreateImage(_Background);
    On(back).CreateImages(_Images);
    CreateImageGroups(_ImageGroups);
    CreateTexts(_Texts);
    CreateButton(_ButtonContinue, "screen_options");
    CreateCredits(*list);
}

void Screen_Credits::OnEvent(const ui::Event& e) {
    if (e.name() == "openSite_creditsScreen") return bmor::Url::Open(ks::Constants::brashmoor_SiteUrl());
    Screen::OnEvent(e);
}

void Screen_Credits::ManualUpdate() {
    Screen::ManualUpdate();
    m_creditsLayerScroller.ManualUpdate();
}

// Reports the press as handled only if the screen has a layer.
bool Screen_Credits::OnBackButton() {
    if (layer()) FireEvent("screen_options");
    return layer();
}

void Screen_Credits::CreateCredits(ui::Layer& list) {
    list.SetShader("Hollowmire/gui_fade");
    const ui::RectHelper page = On(&list);
    page.CreateTexts(_CreditsTexts);
    page.CreateImageGroups(_CreditsImageGroups);
    page.CreateButton(_ButtonBrashmoorUrl, "openSite_creditsScreen");
    page.CreateText("v" + App::bundleVersion(), _Version);

    float height = 0;
    // The scroll height is the lowest bottom edge among the controls: edges at 300 and 950 give
    // 950, an empty list 0. Controls added after this loop would not count towards it.
    for (const auto& control : list.baseControls()) height = std::max(height, control->rect().yMax());
    const ui::Rect visible = ui::UI::CalcRect(_CreditsScrollRect);
    // The fade height is scaled by the same factor as the scroll rectangle, so the two keep their
    // proportion.
    list.SetFadeEdges(visible, _FadeHeight * ui::UI::GetScaleV(_CreditsScrollRect._Scale));
    m_creditsLayerScroller.Init({0, 0, ui::UI::screenRect().width, height}, visible, GLIDE_SECONDS, &list);
}

/*
 * Lesson hints slow the game to a stop and let it go again, while tips wait in a queue and leave
 * its speed alone. ShowHint puts up a banner and a hidden hand; UpdateHint then moves the slide,
 * sets the time scale from its phase and pauses the game once the banner is in. When the banner is
 * on its way out, the same method brings the speed back and then moves the script on by one entry.
 * UpdateTips takes tips from m_newTips and shows one at a time.
 */
#include <array>

#include "core/ksi_app.h"
#include "engine/host/time.h"
#include "hud/tutorial/tutorial.h"

namespace hud {
namespace {

using enum Hand::HandMove;

constexpr const char* HAND_LAYER = "@tutorial_hand";
constexpr int HAND_ORDER = 1;  // over the banners

// TurnButton leaves the switch for the last return, so a value outside the enum gets a picture
// too.
const ui::Image::InspectorParams2& PictureOf(Hand::HandMove move, const Tutorial::InspectorParams& settings) {
    switch (move) {
        case Swipe_Left:
        case Swipe_Right: return settings._HandSwipeHorizontal;
        case Swipe_Up:
        case Swipe_Down: return settings._HandSwipeVertical;
        case Tap: return settings._HandTap;
        case Button: return settings._HandButton;
        case TurnButton: break;
    }
    return settings._HandTurnButton;
}

}  // namespace

Banner::Motion Tutorial::motion() const {
    return {m_settings._SlowdownTime, m_settings._ShowHintSound, m_settings._HideHintSound};
}

void Tutorial::ShowLessonHint(State state) {
    switch (state) {
        case State::OnTrigger_SwitchLineLeft: return ShowHint(m_settings._LineLeft, Swipe_Left);
        case State::OnTrigger_SwitchLineRight: return ShowHint(m_settings._LineRight, Swipe_Right);
        case State::OnTrigger_Jump: return ShowHint(m_settings._Jump, Swipe_Up);
        case State::OnTurn_Left: return ShowHint(m_settings._TurnLeft, TurnButton, m_params.leftTurnButtonRect);
        case State::OnTurn_Right: return ShowHint(m_settings._TurnRight, TurnButton, m_params.rightTurnButtonRect);
        case State::OnTrigger_Fire: return ShowHint(m_settings._Fire, Tap);
        case State::OnTrigger_Reload: return ShowHint(m_settings._Reload, Swipe_Down);
        case State::OnTrigger_Grenade: return ShowHint(m_settings._Grenade, Button, m_params.grenadeButtonRect);
        default: return;
    }
}

void Tutorial::ShowHint(const Banner::InspectorParams& hint, Hand::HandMove move, std::optional<ui::Rect> handArea) {
    // Set before anything can fail. AwaitsAnswer looks at this flag and the state, not at the
    // banner, so the lesson's gesture counts even if no hint could be made.
    m_onTutorialPause = true;
    // The old banner and hand go first because the new ones use the same layer names.
    m_hint.reset();
    DestroyHandLayer();
    m_handLayer = m_params.layers->CreateLayer(HAND_LAYER, ui::RenderLayer::Layer1);
    // No banner is made without a hand layer, which is why UpdateHint can show that layer without
    // a null check.
    if (m_handLayer) m_hint = Banner::Show(hint, motion(), *m_params.layers, "@tutorial_hint");
    if (!m_hint) return;

    m_handLayer->SetOrder(HAND_ORDER);
    const ui::Image::InspectorParams2& picture = PictureOf(move, m_settings);
    m_hand.emplace(move, *m_handLayer->CreateImage(picture),
                   ui::InspectorRect(picture._Position, picture._Image._Width, picture._Image._Height));
    if (handArea) m_hand->SetRect(*handArea);
    m_handLayer->setVisible(false);
}

void Tutorial::DestroyHandLayer() {
    m_hand.reset();
    if (m_handLayer) m_params.layers->DestroyLayer(HAND_LAYER);
}

bool Tutorial::UpdateHint(float dt) {
    if (!m_hint || m_hint->slide().done()) return false;
    LayerAnimator& slide = m_hint->slide();
    slide.ManualUpdate(dt);
    // At a phase of 0.25 the game runs at 0.75 of its speed on the way in and at 0.25 on the way
    // out.
    engine::Time::setTimeScale(m_hint->leaving() ? slide.phase() : 1 - slide.phase());
    if (!slide.done()) return true;

    if (m_hint->leaving()) {
        // This ends the banner that `slide` refers into, so `slide` must not be used below.
        m_hint.reset();
        ++m_currentStateIndex;
        ApplyTutorialState();
    } else {
        m_handLayer->setVisible(true);
        // While the game is paused MayFreely refuses every control, so only the lesson's own
        // gesture gets through.
        ksi::App::PauseGame(true);
    }
    return false;
}

void Tutorial::ShowDeathTip() {
    const std::array tips{&m_settings._Die1, &m_settings._Die2, &m_settings._Die3};
    // The count wraps round: the first three deaths show _Die1 to _Die3, the fourth _Die1 again.
    ShowTip(0, *tips[m_deaths++ % tips.size()]);
}

void Tutorial::UpdateTips(float dt) {
    if (m_tip && !m_tip->slide().done()) {
        m_tip->slide().ManualUpdate(dt);
        if (m_tip->slide().done() && m_tip->leaving()) m_tip.reset();
    } else if (m_tip) {
        // Counted only while the banner rests, so its slide takes nothing from TIP_DISPLAY_TIME.
        m_tipDisplayTime += dt;
        if (m_tipDisplayTime > TIP_DISPLAY_TIME) m_tip->SlideOut();
    } else if (!m_newTips.empty()) {
        // A copy, since pop_front destroys the entry. A tip that is empty or can't be shown is
        // dropped, not tried again.
        const TipData next = m_newTips.front();
        m_newTips.pop_front();
        if (next.tips->empty()) return;
        m_tip = Banner::Show(*next.tips, motion(), *m_params.layers, "@tutorial_tip");
        if (m_tip) m_tip->slide().SetPause(next.pauseTime);
        m_tipDisplayTime = 0;
    }
}

}  // namespace hud

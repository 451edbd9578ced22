#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>

#include "hud/swipe/side.h"
#include "hud/tutorial/banner.h"
#include "hud/tutorial/hand.h"
#include "ui/touch/gestures.h"

class GeneratedLevel;
class Player;
class Tutorial_TriggerIndicator;

namespace hud {

/// Teaches the controls one at a time. At each trigger volume of its course, and before each corner, the game slows to
/// a stop until the player makes the gesture shown; a control is free only once the script has allowed it.
/// The HUD owns it and hands it every gesture. It runs on real time, and leaves the game running when it goes.
class Tutorial {
public:
    static constexpr float TIP_DISPLAY_TIME = 2.5F;

    /// A trigger volume moves any state on to the next in this list.
    enum class State {
        NotInitialized,
        Initialized,
        WaitForTrigger_SwitchLineLeft,
        OnTrigger_SwitchLineLeft,
        WaitForTrigger_SwitchLineRight,
        OnTrigger_SwitchLineRight,
        WaitForTrigger_Jump,
        OnTrigger_Jump,
        WaitForTurn,
        OnTurn_Left,
        OnTurn_Right,
        WaitForTrigger_Fire,
        OnTrigger_Fire,
        WaitForTrigger_Reload,
        OnTrigger_Reload,
        WaitForTrigger_Grenade,
        OnTrigger_Grenade,
        Finish,
    };

    /// An entry of the script: a lesson, or a control that is free from there on.
    enum class TutorialState {
        SwitchLine_Left,
        SwitchLine_Right,
        Jump,
        Turn,
        Fire,
        Reload,
        Grenade,
        Finish,
        AllowLineSwitch = 1001,
        AllowJump,
        AllowTurn,
        AllowFire,
        AllowReload,
    };

    /// What the HUD is to do with its turn buttons.
    enum class Action { None, OnTurnLeft, TurnLeftDone, OnTurnRight, TurnRightDone };

    struct InspectorParams {
        ui::TextButton::InspectorParams2 _ButtonSkip;
        /// Seconds that every banner slides. While a hint does, the runner covers 0.363 of his usual way.
        float _SlowdownTime = 0;
        // The lessons' hints.
        Banner::InspectorParams _LineLeft, _LineRight, _TurnLeft, _TurnRight, _Jump, _Fire, _Reload, _Grenade;
        // The tips between them, which may show beside a hint.
        Banner::InspectorParams _FreeRunHint, _BeforeZombiesHint, _FreeFireHint, _AfterGrenadeHint, _Die1, _Die2, _Die3;
        // Placed against the point that moves.
        ui::Image::InspectorParams2 _HandSwipeHorizontal, _HandSwipeVertical, _HandTap, _HandButton, _HandTurnButton;
        engine::Ref<engine::AudioClip> _ShowHintSound;
        engine::Ref<engine::AudioClip> _HideHintSound;
        AUTHORED_FIELDS(_ButtonSkip, _SlowdownTime, _LineLeft, _LineRight, _TurnLeft, _TurnRight, _Jump, _Fire, _Reload,
                        _Grenade, _FreeRunHint, _BeforeZombiesHint, _FreeFireHint, _AfterGrenadeHint, _Die1, _Die2,
                        _Die3, _HandSwipeHorizontal, _HandSwipeVertical, _HandTap, _HandButton, _HandTurnButton,
                        _ShowHintSound, _HideHintSound)
    };

    /// What it needs to know of the HUD.
    struct Params {
        engine::Ref<ui::LayerManager> layers;
        engine::Ref<ui::Layer> layer;
        ui::Rect leftTurnButtonRect;
        ui::Rect rightTurnButtonRect;
        ui::Rect grenadeButtonRect;
        bool touchTurnMode = false;
        std::function<bool(int x, int y)> isInButton;
    };

    /// `settings` must outlive it.
    Tutorial(const InspectorParams& settings, Player& player, Params params);
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;
    ~Tutorial();

    /// `arrowPresses` are points pressed on the turn arrows that are meant as nothing else, such as by the keys.
    Action ManualUpdate(ui::Gestures& gestures, std::span<const engine::Vec2> arrowPresses);
    /// For a dialog. Ending this pause during a lesson leaves the game held for the lesson's gesture.
    void Pause(bool pause);
    /// Only in the grenade's lesson.
    void ThrowGrenade();
    /// Puts the runner back where he died, for nothing.
    void Resurrect(GeneratedLevel& level);
    void ResetPlayer(Player& player);

    State state() const { return m_state; }
    /// A lesson has stopped the game and waits for its gesture.
    bool awaitsGesture() const { return m_onTutorialPause && m_hint && m_hint->slide().done(); }

private:
    struct TipData {
        float pauseTime;
        const Banner::InspectorParams* tips;
    };

    // tutorial.cpp
    void ApplyTutorialState();
    void SetState(State state);
    void Continue();
    void OnTrigger(const engine::Collider& collider);
    void FollowTrack();
    Action UpdateTurnLesson();
    ks::LevelTrackPoint::Ptr RestartPoint() const;

    // tutorial_input.cpp
    Action ProcessGestures(const ui::Gestures& gestures, std::span<const engine::Vec2> arrowPresses);
    bool MayFreely(TutorialState permission) const;
    bool AwaitsAnswer(State lesson) const;
    void OnSwipe(const ui::Gestures::Swipe& swipe, Action& action);
    void OnSideSwipe(Side side, engine::Vec2 origin, Action& action);
    void OnArrowPress(engine::Vec2 point, Action& action);
    bool AimsAtTurn(Side side, engine::Vec2 point) const;
    bool TryLessonTurn(Side side, engine::Vec2 point);
    void OnJumpSwipe();
    void OnReloadSwipe();
    void OnShootTap();

    // tutorial_hints.cpp
    void ShowLessonHint(State state);
    void ShowHint(const Banner::InspectorParams& hint, Hand::HandMove move, std::optional<ui::Rect> handArea = {});
    /// True while the hint is on the move, during which gestures are lost.
    bool UpdateHint(float dt);
    void DestroyHandLayer();
    void ShowTip(float pause, const Banner::InspectorParams& tip) { m_newTips.push_back({pause, &tip}); }
    void ShowDeathTip();
    void UpdateTips(float dt);
    Banner::Motion motion() const;

    const InspectorParams& m_settings;
    Params m_params;
    engine::Ref<Player> m_player;
    engine::Ref<Tutorial_TriggerIndicator> m_indicator;

    State m_state = State::NotInitialized;
    std::size_t m_currentStateIndex = 0;
    std::set<TutorialState> m_allowed;
    std::set<int> m_passedTriggers;  // by instance id
    bool m_setNextState = false;
    bool m_onTutorialPause = false;  // from a lesson's start to its gesture
    bool m_tutorialPaused = false;
    ks::LevelTrackPoint::Ptr m_currentFromTrackPoint;
    ks::LevelTrackPoint::Ptr m_currentToTrackPoint;

    std::unique_ptr<Banner> m_hint;  // null also when its layers' names were in use
    std::optional<Hand> m_hand;
    engine::Ref<ui::Layer> m_handLayer;
    std::unique_ptr<Banner> m_tip;
    float m_tipDisplayTime = 0;
    std::deque<TipData> m_newTips;
    std::size_t m_deaths = 0;
};

}  // namespace hud

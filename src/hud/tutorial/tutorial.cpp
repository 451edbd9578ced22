/*
 * Leads the player through a fixed script of lessons, each of which waits for a trigger volume or
 * a corner. ApplyTutorialState walks the script, gathers permissions in m_allowed and stops at the
 * next lesson. OnTrigger only raises a flag; the next ManualUpdate that gets past its pauses moves
 * the state on. Continue ends the lesson's pause and either slides its hint out or goes straight
 * to the next entry.
 */
#include "hud/tutorial/tutorial.h"

#include "actors/player/player.h"
#include "core/ksi_app.h"
#include "core/layers.h"
#include "engine/host/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "hud/hud_events.h"
#include "hud/tutorial/trigger_indicator.h"
#include "level/run/generated_level.h"
#include "online/ads/ad_manager.h"

namespace hud {
namespace {

using State = Tutorial::State;
using Entry = Tutorial::TutorialState;

// The order is the course of the tutorial. Permissions take no time of their own: they are granted
// on the way to the lesson that follows them.
constexpr Entry SCRIPT[] = {
    Entry::SwitchLine_Left,
    Entry::SwitchLine_Right,
    Entry::Jump,
    Entry::AllowLineSwitch,
    Entry::AllowJump,
    Entry::Turn,
    Entry::Turn,
    Entry::AllowTurn,
    Entry::Fire,
    Entry::Reload,
    Entry::AllowFire,
    Entry::AllowReload,
    Entry::Grenade,
    Entry::Finish,
};

/// Nothing for a permission.
std::optional<State> StateThatAwaits(Entry entry) {
    switch (entry) {
        case Entry::SwitchLine_Left: return State::WaitForTrigger_SwitchLineLeft;
        case Entry::SwitchLine_Right: return State::WaitForTrigger_SwitchLineRight;
        case Entry::Jump: return State::WaitForTrigger_Jump;
        case Entry::Turn: return State::WaitForTurn;
        case Entry::Fire: return State::WaitForTrigger_Fire;
        case Entry::Reload: return State::WaitForTrigger_Reload;
        case Entry::Grenade: return State::WaitForTrigger_Grenade;
        case Entry::Finish: return State::Finish;
        default: return std::nullopt;
    }
}

}  // namespace

Tutorial::Tutorial(const InspectorParams& settings, Player& player, Params params)
    : m_settings(settings), m_params(std::move(params)) {
    // Nothing has been passed yet, so both name the point ahead and RestartPoint has an answer
    // from the start.
    m_currentFromTrackPoint = m_currentToTrackPoint = player.Motor().TrackFollower().CurrentToPoint();
    m_params.layer->CreateButton(settings._ButtonSkip, events::ASK_SKIP_TUTORIAL);
    ResetPlayer(player);
    ApplyTutorialState();
    bmor::ads::AdManager::ShowTutorialStart();
}

Tutorial::~Tutorial() {
    // Also when nothing holds the game: a hint that is sliding out keeps the time scale below 1.
    ksi::App::PauseGame(false);
    DestroyHandLayer();
    // The indicator sits on the runner's child object and its delegate holds `this`, so the tie
    // must be cut here.
    if (m_indicator) m_indicator->SetDelegate(nullptr);
}

void Tutorial::ResetPlayer(Player& player) {
    m_player = &player;
    m_indicator = &Tutorial_TriggerIndicator::AttachTo(player.gameObject());
    m_indicator->SetDelegate([this](const engine::Collider& collider) { OnTrigger(collider); });
}

void Tutorial::OnTrigger(const engine::Collider& collider) {
    // The insertion succeeds once for each collider, so running through the same volume again
    // doesn't move the lesson on.
    if (ks::Layers::IsTutorial(&collider.gameObject()) && m_passedTriggers.insert(collider.instanceId()).second) {
        m_setNextState = true;
    }
}

Tutorial::Action Tutorial::ManualUpdate(ui::Gestures& gestures, std::span<const engine::Vec2> arrowPresses) {
    const float dt = ksi::App::playerDeltaTime();
    // A step that was asked for isn't lost here, because its flag is taken only below.
    if (m_tutorialPaused || !m_player || UpdateHint(dt)) return Action::None;

    if (std::exchange(m_setNextState, false)) {
        // Relies on the enum's order: the state that a trigger leads to must directly follow the
        // one that waits for it.
        SetState(static_cast<State>(static_cast<int>(m_state) + 1));
        // Gestures from before the step must not count as the answer to it.
        gestures.ClearGestures();
        arrowPresses = {};
    }
    FollowTrack();
    UpdateTips(dt);

    Action action = ProcessGestures(gestures, arrowPresses);
    // The turn lesson is looked at only when the gestures gave no action, so its blinking can't
    // hide a finished turn.
    if (action == Action::None) action = UpdateTurnLesson();
    if (m_hand) m_hand->ManualUpdate(dt);
    return action;
}

void Tutorial::ApplyTutorialState() {
    // The index stays on the lesson found and must be raised before the next call, or the same
    // lesson starts again. From index 3, two permissions are granted and the walk stops at 5, the
    // first turn.
    for (; m_currentStateIndex < std::size(SCRIPT); ++m_currentStateIndex) {
        const Entry entry = SCRIPT[m_currentStateIndex];
        if (const std::optional<State> state = StateThatAwaits(entry)) return SetState(*state);
        m_allowed.insert(entry);
    }
}

void Tutorial::SetState(State state) {
    // Setting the current state again doesn't show its hint anew.
    if (std::exchange(m_state, state) != state) ShowLessonHint(state);
}

void Tutorial::Continue() {
    m_onTutorialPause = false;
    DestroyHandLayer();
    ksi::App::PauseGame(false);
    if (!m_hint) {
        // Nothing slides out to bring the game back up to speed, and nothing has slowed it: on to the next entry.
        ++m_currentStateIndex;
        return ApplyTutorialState();
    }
    m_hint->SlideOut();
    // The game comes back gradually: the scale starts at 0 and rises while the hint slides out.
    engine::Time::setTimeScale(0);
}

void Tutorial::Pause(bool pause) {
    if (std::exchange(m_tutorialPaused, pause) == pause) return;
    // A lesson may be holding the game for its own gesture. Closing a dialog must not end that
    // hold; Continue does.
    if (pause || !m_onTutorialPause) ksi::App::PauseGame(pause);
}

Tutorial::Action Tutorial::UpdateTurnLesson() {
    if (m_state == State::OnTurn_Left) return Action::OnTurnLeft;
    if (m_state == State::OnTurn_Right) return Action::OnTurnRight;

    const ks::TrackFollower& track = m_player->Motor().TrackFollower();
    const bool atCorner = track.DistanceToTurnSegment_Left() < 0 || track.DistanceToTurnSegment_Right() < 0;
    if (m_state == State::WaitForTurn && atCorner && !m_player->Motor().OnTurn()) {
        // Left wins where both ways are open. The blinking starts with the next call, as this one
        // still returns None.
        SetState(track.CanTurn_Left() ? State::OnTurn_Left : State::OnTurn_Right);
    }
    return Action::None;
}

void Tutorial::FollowTrack() {
    const ks::LevelTrackPoint::Ptr target = m_player->Motor().TrackFollower().CurrentToPoint();
    // When the target changes from B to C, B becomes the point last passed.
    if (target != m_currentToTrackPoint) m_currentFromTrackPoint = std::exchange(m_currentToTrackPoint, target);
}

void Tutorial::Resurrect(GeneratedLevel& level) {
    level.Resurrect(RestartPoint(), m_player->Motor().TrackFollower().CurrentDistance(), 0);
    ShowDeathTip();
}

/// The point last passed. A runner starts straight ahead, so a corner gets a stand-in that leads into its turn.
ks::LevelTrackPoint::Ptr Tutorial::RestartPoint() const {
    const ks::LevelTrackPoint::Ptr& passed = m_currentFromTrackPoint;
    if (!passed || passed->forwardPoint()) return passed;
    // A separate point is built because the passed one is shared with the track, which a new
    // forward link would alter.
    const auto standIn = std::make_shared<ks::LevelTrackPoint>(passed->pointName(), passed->sectorName());
    standIn->SetLevelTrackPointPosition(passed->position());
    standIn->SetForwardLevelTrackPoint(passed->leftPoint() ? passed->leftPoint() : passed->rightPoint());
    return standIn;
}

}  // namespace hud

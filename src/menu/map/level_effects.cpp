/*
 * Plays the map's level animations one after another on a clock of its own. `Add` hides the
 * outcomes, `Schedule` gives each effect its start time, and `Update` moves each from Created
 * through On to Done. `Schedule` must follow the last `Add`, since it sets times for the effects
 * already in the list.
 */
#include "menu/map/level_effects.h"

#include <glm/common.hpp>

namespace {

using LevelEffect = LevelEffects::LevelEffect;
using Type = LevelEffect::Type;
using State = LevelEffect::State;

void ShowOutcome(const LevelEffect& effect, bool shown) {
    // The two types are opposites: a new level's button appears with the outcome, a completed
    // level's button gives way to it.
    effect.level->setVisible(effect.type == Type::NewLevel ? shown : !shown);
    if (effect.battaries) effect.battaries->setVisible(shown);
    if (effect.passedIcon) effect.passedIcon->setVisible(shown);
}

}  // namespace

void LevelEffects::Add(const LevelEffect& effect) {
    effect.effect->setVisible(false);
    ShowOutcome(effect, false);
    m_effects.push_back(effect);
}

void LevelEffects::Schedule(float spacing, float pause) {
    // With a spacing of 0.5 and a pause of 1, two completed levels start at 0.8 and 1.3, and the
    // first new one at 2.8.
    float time = START_DELAY;
    const auto scheduleAll = [&](Type type) {
        bool any = false;
        for (LevelEffect& effect : m_effects) {
            if (effect.type != type) continue;
            effect.onTime = time;
            time += spacing;
            any = true;
        }
        return any;
    };
    if (scheduleAll(Type::LevelComplete)) time += pause;
    scheduleAll(Type::NewLevel);
    m_onEffect = !empty();
}

void LevelEffects::Update(float dt, int actionFrame, engine::AudioClip* sound) {
    m_onEffect = false;
    m_time += dt;
    for (LevelEffect& effect : m_effects) {
        switch (effect.state) {
            case State::Created:
                // The clock advances in `Update` alone, so the sequence halts while the caller
                // holds its calls back.
                if (effect.onTime > m_time) break;
                effect.state = State::On;
                effect.effect->setVisible(true);
                ui::UI::PlaySound(sound);
                m_onEffect = true;
                break;
            case State::On:
                m_onEffect = true;
                effect.effect->ManualUpdate(dt);
                if (effect.effect->currentFrame() < actionFrame) break;
                ShowOutcome(effect, true);
                effect.state = State::Done;
                break;
            // The rest of the animation plays out, but no longer counts as a running effect.
            case State::Done: effect.effect->ManualUpdate(dt); break;
        }
    }
}

engine::Vec2 LevelEffects::center() const {
    engine::Vec2 least = m_effects.front().level->rect().position();
    engine::Vec2 most = least;
    for (const LevelEffect& effect : m_effects) {
        const ui::Rect r = effect.level->rect();
        least = glm::min(least, r.position());
        most = glm::max(most, engine::Vec2(r.x + r.width, r.y + r.height));
    }
    return (least + most) * 0.5F;
}

/*
 * Runs a countdown for each effect and, when it ends, places a copy ahead of the runner, plays its
 * clip once and has it destroyed when the clip is over. Init lets in only entries that PlayOnce
 * can handle, which is why PlayOnce follows its pointers without checks.
 */
#include "actors/player/ambient_effects.h"

#include "core/rand.h"
#include "engine/animation/animation.h"
#include "engine/scene/game_object.h"

namespace {

bool CanWork(const ks::SceneSettings::Effect& effect) {
    // A repeat time of zero could bring up a new copy every frame.
    if (!effect._Effect || effect._MinRepeatTime <= 0 || effect._MinDistance < 0) return false;
    const auto* animation = effect._Effect->GetComponentInChildren<engine::Animation>(true);
    return animation && animation->_Clip;
}

void PlayOnce(engine::GameObject& effect) {
    auto& animation = *effect.GetComponentInChildren<engine::Animation>(true);
    const engine::AnimationClip& clip = *animation._Clip;
    if (engine::AnimationState* state = animation.FindState(clip.name())) state->wrapMode = engine::WrapMode::Once;
    animation.Play();
    engine::DestroyAfter(&effect, clip.length());
}

// A maximum below the minimum, such as 0 against 10, narrows the range to the minimum.
float RandomFrom(float least, float most) { return ks::Rand::Random(least, std::max(least, most)); }

}  // namespace

void AmbientEffects::Init(const std::vector<ks::SceneSettings::Effect>& effects, float height) {
    m_height = height;
    for (const ks::SceneSettings::Effect& effect : effects) {
        // The first wait is the shortest one; later waits are random.
        if (CanWork(effect)) m_effects.push_back({effect, effect._MinRepeatTime});
    }
}

void AmbientEffects::Update(float dt, const engine::Transform& runner, engine::Vec3 direction) {
    for (auto& [settings, timeToGenerate] : m_effects) {
        timeToGenerate -= dt;
        if (timeToGenerate > 0) continue;
        engine::Vec3 place = runner.position() + direction * RandomFrom(settings._MinDistance, settings._MaxDistance);
        // Replaces the runner's own height, so a jump does not lift the effect.
        place.y = m_height;
        PlayOnce(engine::Instantiate(*settings._Effect, place, runner.rotation()));
        timeToGenerate = RandomFrom(settings._MinRepeatTime, settings._MaxRepeatTime);
    }
}

/*
 * Runs the shocker's discharge: damage that spreads from zombie to zombie, or a few sparks into
 * the air when nobody is in reach. `Create` binds the item, its definition and the effects, and
 * `Discharge` relies on all of them, so callers check `ready` first. Both kinds of discharge draw
 * through `m_lines`, which together with the light moves on only in `ManualUpdate`.
 */
#include "actors/combat/worn_shocker.h"

#include <algorithm>
#include <cmath>

#include "actors/equipment/shocker.h"
#include "actors/equipment/shoot_line.h"
#include "actors/zombie/enemy.h"
#include "actors/zombie/enemy_search.h"
#include "core/app.h"
#include "core/rand.h"
#include "core/render/particles.h"
#include "core/sound/sound.h"
#include "engine/scene/game_object.h"
#include "level/level_states.h"

namespace {

using engine::Transform;
using engine::Vec3;

constexpr int LINE_COUNT = 16;
constexpr int MAX_LEAPS = 4;
constexpr float LEAP_FALLOFF = 0.7F;
constexpr float MIN_LEAP = 0.5F;
constexpr float SHOCK_DAMAGE = 100;
constexpr float SPARK_LENGTH = 5;
constexpr float SPARK_LINGER = 0.1F;  // how long a spark outlasts the point that it reaches for

/// A point that the discharge has reached, and leaps on from.
struct ShockerTarget {
    Transform* enemy;
    int step;
    float coeff;
};

/// Mostly level, and well ahead of +z.
Vec3 RandomSparkDirection() {
    Vec3 direction = ks::Rand::dir();
    direction = engine::Normalize(Vec3(direction.x, direction.y * 0.3F, std::abs(direction.z)));
    // Raising z to at least 0.6 keeps the spark within about 59 degrees of straight ahead: (1, 0,
    // 0) becomes (1, 0, 0.6) before it is normalized.
    direction.z = std::max(direction.z, 0.6F);
    return engine::Normalize(direction);
}

}  // namespace

void WornShocker::Create(FunItem& item, Transform* dischargePoint, Transform& player) {
    m_shocker = dynamic_cast<Shocker*>(&item);
    if (!m_shocker) return;
    // When the item's definition is of another kind this stays null, and `ready` answers false.
    m_definition = dynamic_cast<ks::Shocker*>(item.param());
    m_dischargePoint = dischargePoint;
    m_lines.Init(m_shocker->_ShootLineEffect, LINE_COUNT);
    // An item without entries here gets no light set up, but its lines already work.
    if (item.items().empty()) return;
    m_light.Init(m_shocker->_DischargeLight, player, dischargePoint, m_shocker->_DischargeLightTime,
                 FlashLight::Style::Flickering);
}

void WornShocker::Discharge() {
    if (!ShockZombies()) SparkIntoAir();
    ks::Sound::PlayGameSound(m_shocker->_DischargeSound);
    m_light.Flash();
}

void WornShocker::ManualUpdate(float dt) {
    m_light.ManualUpdate(dt);
    m_lines.ManualUpdate(dt);
}

bool WornShocker::ShockZombies() {
    // Both the queue of points still to leap from and the record of who was struck. It begins with
    // the discharge point, at full radius.
    std::vector<ShockerTarget> reached{{m_dischargePoint, 1, 1}};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        // A copy, because the `push_back` below may move the vector's storage. The outer loop goes
        // by index for the same reason.
        const ShockerTarget from = reached[next];
        const float radius = m_definition->_ShockRadius * from.coeff;
        // With a shock radius of 5 the leaps reach 5, 3.5, 2.45 and 1.7 metres, and a zombie at
        // step 5 passes nothing on. With a radius of 1 the third leap would be 0.49, so the chain
        // ends sooner.
        if (from.step > MAX_LEAPS || radius < MIN_LEAP) continue;

        for (ks::Enemy* zombie : ks::FindLivingEnemies(from.enemy->position(), radius)) {
            Transform* head = zombie->head();
            // The head identifies the zombie. Without this test, neighbours would shock each other
            // again and again within one discharge.
            if (!head || std::ranges::count(reached, head, &ShockerTarget::enemy) > 0) continue;
            zombie->Hurt(SHOCK_DAMAGE, Vec3(1), false);
            App::LStates()->AddKilledZombie_Weapon(zombie->enemyType());
            ks::Particles::EmitParticles(m_shocker->_ShockParticles, zombie->headPosition());
            // The line follows both ends as they move. When all 16 lines are in use the zombie is
            // still hurt, only without a line.
            m_lines.CreateEffect(ks::ShootEffectManager::EffectParams2{from.enemy, head});
            reached.push_back({head, from.step + 1, from.coeff * LEAP_FALLOFF});
        }
    }
    // The first entry is the discharge point itself, so more than one means that a zombie was
    // struck.
    return reached.size() > 1;
}

void WornShocker::SparkIntoAir() {
    if (!m_shocker->_ShootLineEffect) return;
    const engine::Quat heading = engine::LookRotation(App::LStates()->Player_Direction);
    for (int sparks = ks::Rand::Random(1, 3); sparks > 0; --sparks) {
        engine::GameObject& end = engine::GameObject::Create("@shockerFackeTarget");
        // The line holds its last pose once its end point is gone: with a lifetime of 0.5 the
        // point goes after 0.4 seconds, and the spark stands still for the last 0.1.
        engine::DestroyAfter(&end, m_shocker->_ShootLineEffect->_LifeTime - SPARK_LINGER);
        end.transform().setPosition(m_dischargePoint->position() + heading * RandomSparkDirection() * SPARK_LENGTH);
        m_lines.CreateEffect(ks::ShootEffectManager::EffectParams2{m_dischargePoint, &end.transform()});
    }
}

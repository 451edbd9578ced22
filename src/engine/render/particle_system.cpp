/*
 * Runs sprite effects: each update ages and moves the particles of the enabled systems, then emits
 * new ones, and drawing turns each living particle into a sprite. Particles are kept in world
 * space or in the object's, as `_WorldSpace` says, and one matrix brings either to the world for
 * bounds and drawing. Starting only resets the clock and sets flags; births wait for the next
 * update.
 */
#include "engine/render/particle_system.h"

#include <utility>

#include "engine/authoring/field_list.h"
#include "engine/render/culling.h"
#include "engine/render/draw_queue.h"

namespace engine {
namespace {

constexpr float MIN_DURATION = 0.01F;  // keeps a loop of no length from spinning for ever
constexpr float PREWARM_STEP = 0.05F;

ActiveList<ParticleSystem> g_systems;

/// A sprite's right and up, each of length 1.
struct Axes {
    Vec3 right;
    Vec3 up;

    Axes Turned(float degrees) const {
        const float sine = std::sin(degrees * DEG_TO_RAD);
        const float cosine = std::cos(degrees * DEG_TO_RAD);
        return {right * cosine - up * sine, right * sine + up * cosine};
    }
};

Axes AlongVelocity(Vec3 velocity, Vec3 toParticle, Axes fallback) {
    const Vec3 up = Normalize(velocity);
    const Vec3 right = Normalize(Cross(up, toParticle));
    // There is no sideways direction when the particle rests or flies straight along the line of
    // sight.
    return right == Vec3() ? fallback : Axes{right, up};
}

}  // namespace

void ParticleSystem::Burst::ReadShorthand(const AuthoredValue& value) { Read(_Count, value); }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    g_systems.Add(this);
    if (_PlayOnEnable) StartEmitting();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    g_systems.Remove(this);
    // With the flag down, the next start begins a fresh run instead of being taken for one already
    // under way.
    m_emitting = false;
    m_particles.clear();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->StartEmitting();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->m_emitting = false;
}

bool ParticleSystem::isPlaying() const {
    return std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(), [](const ParticleSystem* system) {
        return system->m_emitting || !system->m_particles.empty();
    });
}

float ParticleSystem::duration() const {
    if (_Loop) return _Duration;
    float lastBirth = _Rate > 0 ? _Duration : 0;
    for (const Burst& burst : _Bursts) lastBirth = std::max(lastBirth, burst._Time);
    // The longest life counts: a rate over 2 seconds, a burst at 3 and lives of up to 1 give 4.
    return lastBirth + _Life.y;
}

void ParticleSystem::UpdateAll(float deltaTime) {
    if (deltaTime <= 0) return;
    g_systems.ForEach([deltaTime](ParticleSystem& system) {
        // Not at once when played: whoever made the object may still have been placing it.
        if (std::exchange(system.m_prewarmDue, false)) system.Prewarm();
        system.Step(deltaTime);
    });
}

void ParticleSystem::StartEmitting() {
    if (std::exchange(m_emitting, true)) return;
    m_time = 0;
    m_owed = 0;
    m_prewarmDue = _Prewarm;
}

void ParticleSystem::Prewarm() {
    for (int step = CeilToInt(_Life.y / PREWARM_STEP); step > 0; --step) Step(PREWARM_STEP);
}

void ParticleSystem::Step(float deltaTime) {
    // Moving comes first, so that a newborn is still at its birthplace, with age 0, when it is
    // drawn.
    MoveParticles(deltaTime);
    if (m_emitting) EmitDue(deltaTime);
}

void ParticleSystem::MoveParticles(float deltaTime) {
    if (m_particles.empty()) return;
    const Vec3 up = _WorldSpace ? UP : transform().InverseTransformDirection(UP);
    const Vec3 fall = up * (-_Gravity * deltaTime);
    // The exponential makes the loss independent of the frame rate: two half steps keep as much
    // speed as a whole one.
    const float speedKept = std::exp(-_Drag * deltaTime);
    for (Particle& particle : m_particles) {
        particle.age += deltaTime;
        particle.velocity = particle.velocity * speedKept + fall;
        particle.position += particle.velocity * deltaTime;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::EmitDue(float deltaTime) {
    const float round = std::max(_Duration, MIN_DURATION);
    float from = m_time;
    m_time += deltaTime;
    // Each pass covers the part of the step that lies in one round. With a looped round of 1, a
    // rate of 10 and a step from 0.9 to 1.2, the first pass earns 1 particle; the second starts
    // over at 0 and earns 2.
    while (true) {
        for (const Burst& burst : _Bursts) {
            // The end is left out, since the next step starts there: a burst on the border fires
            // in just one of them, and a burst at 0 in the first step.
            if (from <= burst._Time && burst._Time < m_time) Emit(burst._Count);
        }
        m_owed += _Rate * std::max(std::min(m_time, round) - from, 0.0F);
        if (!_Loop || m_time < round) break;
        m_time -= round;
        from = 0;
    }
    Emit(FloorToInt(m_owed));
    // At a rate of 10 and 60 steps a second, a step earns a sixth of a particle, which would be
    // lost without this carry.
    m_owed -= std::floor(m_owed);

    const bool burstsLeft = std::ranges::any_of(_Bursts, [this](const Burst& burst) { return burst._Time >= m_time; });
    m_emitting = _Loop || burstsLeft || (_Rate > 0 && m_time < round);
}

void ParticleSystem::Emit(int count) {
    // With 190 alive of 200, a call for 30 makes 10; the rest are dropped, not owed.
    for (count = std::min(count, _MaxParticles - particleCount()); count > 0; --count) {
        Particle& particle = m_particles.emplace_back();
        for (int axis = 0; axis < 3; ++axis) particle.position[axis] = _Box[axis] * Random({-0.5F, 0.5F});
        particle.velocity = RandomDirection();
        particle.velocity *= Random(_Speed);
        particle.life = Random(_Life);
        particle.size = Random(_Size);
        particle.rotation = Random(_Rotation);
        particle.spin = Random(_Spin);
        particle.sprite = FloorToInt(Random({0, _Sprites.size()}));
        if (_WorldSpace) {
            particle.position = transform().TransformPoint(particle.position);
            particle.velocity = transform().TransformDirection(particle.velocity);
        }
    }
}

/// Evenly over the cap of the sphere that the spread cuts out.
Vec3 ParticleSystem::RandomDirection() {
    // Slices of a sphere with equal height have equal area, so an even height gives an even
    // spread. 180 degrees cover the whole sphere, 90 half of it, and 0 just the axis.
    const float along = Random({std::cos(_Spread * DEG_TO_RAD), 1});
    const float across = std::sqrt(std::max(1 - along * along, 0.0F));
    const float turn = Random({0, 2 * PI});
    return FromToRotation(FORWARD, _Direction) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
}

// A xorshift generator: its state must not be 0, for it would stay 0. The top 24 bits fit a float
// exactly, which keeps the fraction below 1.
float ParticleSystem::Random(Range range) {
    m_random ^= m_random << 13U;
    m_random ^= m_random >> 17U;
    m_random ^= m_random << 5U;
    return Lerp(range.x, range.y, static_cast<float>(m_random >> 8U) / (1U << 24U));
}

Mat4 ParticleSystem::particlesToWorld() const { return _WorldSpace ? Mat4() : transform().localToWorld(); }

Sprite ParticleSystem::SpriteOf(const Particle& particle) const {
    if (_Sprites.empty()) return {};
    const float age = InverseLerp(0, particle.life, particle.age);
    // Of 4 sprites, an age of 0.6 shows index 2; the clamp below holds an age of 1 on the last.
    const std::size_t index = _Flipbook ? FloorToInt(age * static_cast<float>(_Sprites.size())) : particle.sprite;
    return _Sprites[std::min(index, _Sprites.size() - 1)];
}

Bounds ParticleSystem::bounds() const {
    if (m_particles.empty()) return Bounds::Around(transform().position(), Vec3());
    Bounds centers{m_particles.front().position, m_particles.front().position};
    for (const Particle& particle : m_particles) centers.Encapsulate(particle.position);
    centers = Transformed(centers, particlesToWorld());

    float growth = 0;
    for (const Vec2& key : _SizeOverLife.keys) growth = std::max(growth, key.y);
    // Room for a square sprite turned any way: size 1 adds 1.41 to the box, half of that on each
    // side.
    const float diagonal = std::sqrt(2.0F) * _Size.y * growth + _Stretch * _Speed.y;
    return Bounds::Around(centers.center(), centers.size() + diagonal);
}

void ParticleSystem::Submit(DrawQueue& queue) const {
    if (!sharedMaterial()) return;
    const Mat4 toWorld = particlesToWorld();
    const DrawQueue::View& view = queue.view();
    const Axes plane = _Facing == Facing::Up ? Axes{RIGHT, FORWARD} : Axes{view.right, view.up};

    for (const Particle& particle : m_particles) {
        const float age = InverseLerp(0, particle.life, particle.age);
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        Vec2 size(particle.size * _SizeOverLife.Evaluate(age));
        Axes axes = plane.Turned(particle.rotation + particle.spin * particle.age);
        if (_Facing == Facing::Velocity) {
            const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
            // The turned axes are only the fallback here, so rotation and spin do not show on a
            // particle that crosses the view.
            axes = AlongVelocity(velocity, center - view.position, axes);
            size.y += _Stretch * Length(velocity);
        }
        queue.AddSprite(*sharedMaterial(), SpriteOf(particle), center, axes.right * (size.x / 2),
                        axes.up * (size.y / 2), _Color.Evaluate(age));
    }
}

}  // namespace engine

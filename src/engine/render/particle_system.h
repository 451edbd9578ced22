#pragma once

#include "engine/math/curve.h"
#include "engine/math/rotation.h"
#include "engine/render/gradient.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Emits, moves and draws short-lived sprites on game time. It has a random generator of its own, so effects never
/// disturb the game's. A range is authored as `[least, most]` or as one number.
class ParticleSystem final : public Renderer {
public:
    using Range = Vec2;

    enum class Facing {
        Camera,
        Velocity,  ///< turned to the viewer, its top along its way: sparks and rain
        Up,        ///< flat: rings and splashes
    };

    struct Burst {
        float _Time = 0;
        int _Count = 0;
        AUTHORED_FIELDS(_Time, _Count)
        /// A number is that many at the start.
        void ReadShorthand(const AuthoredValue& value);
    };

    /// Seconds of emission, or of one round of a loop.
    float _Duration = 1;
    bool _Loop = false;
    bool _PlayOnEnable = true;
    /// Starts as if it had been playing for a particle's life.
    bool _Prewarm = false;
    /// Particles a second.
    float _Rate = 0;
    std::vector<Burst> _Bursts;
    int _MaxParticles = 200;

    /// They are born in a box of this size around the object, and leave within `_Spread` degrees of `_Direction`.
    Vec3 _Box;
    Vec3 _Direction{0, 1, 0};
    float _Spread = 180;
    Range _Speed{1, 1};
    Range _Life{1, 1};
    /// Whether they stay behind when the object moves.
    bool _WorldSpace = true;
    /// Downwards in the world, in m/s².
    float _Gravity = 0;
    /// The rate at which they lose their speed, a second.
    float _Drag = 0;

    /// Each particle is one of these at random or, as a `_Flipbook`, all of them in turn over its life.
    std::vector<Sprite> _Sprites;
    bool _Flipbook = false;
    Facing _Facing = Facing::Camera;
    /// When facing `Velocity`: longer by the way it goes in this many seconds.
    float _Stretch = 0;
    Range _Size{1, 1};
    Range _Rotation;
    /// Degrees a second.
    Range _Spin;
    /// Both over a life from 0 to 1.
    Curve _SizeOverLife{{{0, 1}}};
    Gradient _Color;

    AUTHORED_FIELDS_AFTER(Renderer, _Duration, _Loop, _PlayOnEnable, _Prewarm, _Rate, _Bursts, _MaxParticles, _Box,
                          _Direction, _Spread, _Speed, _Life, _WorldSpace, _Gravity, _Drag, _Sprites, _Flipbook,
                          _Facing, _Stretch, _Size, _Rotation, _Spin, _SizeOverLife, _Color)

    // These three take in the systems on the object's active children.

    /// Starts emitting from the beginning, unless it is emitting already.
    void Play();
    /// Ends the emission; the particles live out their lives.
    void Stop();
    /// Emitting, or with particles still alive.
    bool isPlaying() const;

    /// Seconds from `Play` until the last particle has died; for a loop, one round.
    float duration() const;
    int particleCount() const { return static_cast<int>(m_particles.size()); }

    /// The frame's step for every running system.
    static void UpdateAll(float deltaTime);

    Bounds bounds() const override;
    void Submit(DrawQueue& queue) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float life = 0;
        float size = 0;
        float rotation = 0;
        float spin = 0;
        std::uint32_t sprite = 0;
    };

    void StartEmitting();
    void Prewarm();
    void Step(float deltaTime);
    void MoveParticles(float deltaTime);
    void EmitDue(float deltaTime);
    void Emit(int count);
    Vec3 RandomDirection();
    float Random(Range range);

    Mat4 particlesToWorld() const;
    Sprite SpriteOf(const Particle& particle) const;

    std::vector<Particle> m_particles;
    float m_time = 0;  // within the round
    float m_owed = 0;  // the fraction of a particle that the rate has earned
    std::uint32_t m_random = static_cast<std::uint32_t>(instanceId()) * 2654435761U;
    bool m_emitting = false;
    bool m_prewarmDue = false;
};

}  // namespace engine

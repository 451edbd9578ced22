#pragma once

#include <vector>

#include "ui/layer.h"

/// The animations by which won levels close and new ones appear on the map: first all that close, then all that appear.
class LevelEffects {
public:
    struct LevelEffect {
        enum class Type { LevelComplete, NewLevel };
        enum class State { Created, On, Done };

        engine::Ref<ui::Image_Animated> effect;
        engine::Ref<ui::MapLevel> level;
        engine::Ref<ui::StaticText> battaries;  ///< Appears with its level; may be null.
        engine::Ref<ui::Image> passedIcon;      ///< Takes a closing level's place; may be null.
        Type type = Type::NewLevel;
        State state = State::Created;
        float onTime = 0;
    };

    /// Seconds before the first one, in which the player finds their bearings.
    static constexpr float START_DELAY = 0.8F;

    /// Hides all that the effect is to reveal.
    void Add(const LevelEffect& effect);
    /// `pause` lies between the closing levels and the appearing ones.
    void Schedule(float spacing, float pause);
    /// A level changes when its animation reaches `actionFrame`.
    void Update(float dt, int actionFrame, engine::AudioClip* sound);

    bool empty() const { return m_effects.empty(); }
    /// False in the gaps between two.
    bool onEffect() const { return m_onEffect; }
    /// Of the box around all their buttons. Not for an empty list.
    engine::Vec2 center() const;

private:
    std::vector<LevelEffect> m_effects;
    float m_time = 0;
    bool m_onEffect = false;
};

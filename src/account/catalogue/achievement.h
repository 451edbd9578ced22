#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ks {

/// An achievement of the games service: what is counted, and the count that completes it.
class Achievement : public engine::Component {
public:
    enum class AchievementType { Kill, Kill_Grenade, Kill_Headshot, Kill_OneGrenade, Rank };

    std::string _AchievementIDGoogle;
    AchievementType _AchievementType = AchievementType::Kill;
    int _AchievementValue = 0;
    AUTHORED_FIELDS(_AchievementIDGoogle, _AchievementType, _AchievementValue)

    const std::string& achievementID() const { return _AchievementIDGoogle; }
    AchievementType achievementType() const { return _AchievementType; }
    int achievementValue() const { return _AchievementValue; }
};

}  // namespace ks

using KS_Achievement = ks::Achievement;

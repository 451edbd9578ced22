#pragma once

#include <string>
#include <vector>

#include "core/loading/loading.h"
#include "menu/cards/level_cards.h"
#include "menu/cards/mission_cards.h"

class LevelDesc;

/// The hints of which a loading screen shows one.
class LoadingTips : public engine::Component {
public:
    std::vector<std::string> _Tips;
    AUTHORED_FIELDS(_Tips)

    /// Empty when there are none.
    std::string GetRandomTip() const;
};

namespace ks {

/// The usual loading screen, and the logo. Given a level it shows that level's card, and for a survival level its
/// rewards in place of a tip. Whatever the template leaves out is not shown.
class Loading_Level : public Loading {
public:
    struct InspectorParams {
        ::ui::Image::InspectorParams2 _Background;
        engine::Ref<Widget_Level> _Level;
        ::ui::InspectorPos _LevelPos;
        engine::Ref<Widget_Mission> _MissionWidget;
        ::ui::InspectorPos _MissionPos;
        engine::Ref<Inspector_LoadingProgress> _LoadingProgress;
        ::ui::InspectorPos _LoadingPos;
        ::ui::StaticText::InspectorParams _Tip;
        engine::Ref<LoadingTips> _Tips;
        ::ui::InspectorPos _SurvivalRewardsLine;
        std::vector<UI_ImageGroup> _ImageGroups;
        AUTHORED_FIELDS(_Background, _Level, _LevelPos, _MissionWidget, _MissionPos, _LoadingProgress, _LoadingPos,
                        _Tip, _Tips, _SurvivalRewardsLine, _ImageGroups)
    };

    /// `level` may be null.
    Loading_Level(const InspectorParams& param, LevelDesc* level);

    void ManualDestroy() override;

private:
    void AddLevelCard(const InspectorParams& param, LevelDesc* level);
    void AddMissionCard(const InspectorParams& param);
    bool AddRewardsLine(const InspectorParams& param, const LevelDesc* level);
    void AddTip(const InspectorParams& param);

    /// Scene objects, which the next scene load takes away while their controls live on in the layer.
    std::vector<engine::Ref<engine::GameObject>> m_cards;
};

}  // namespace ks

class Inspector_Loading_Level : public engine::Component {
public:
    ks::Loading_Level::InspectorParams _LevelLoading;
    AUTHORED_FIELDS(_LevelLoading)
};

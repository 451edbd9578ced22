#pragma once

#include "menu/widgets/widget.h"

class LevelDesc;

namespace ks {
class LevelStates;
}

// Each is built once and stays as it is. Without a level nothing is built.

/// A level's kind, difficulty and goal.
class Widget_Level : public Widget {
public:
    ui::InspectorPos _LevelIcon;
    ui::Image::InspectorParams2 _LevelStage;
    ui::StaticText::InspectorParams _LevelName;
    ui::StaticText::InspectorParams _LevelDifficulty;
    ui::StaticText::InspectorParams _LevelInfo;
    ui::StaticText::InspectorParams _LevelInfo2;
    ui::StaticText::InspectorParams _BatteryCount;  ///< Inside the icon.
    AUTHORED_FIELDS_AFTER(Widget, _LevelIcon, _LevelStage, _LevelName, _LevelDifficulty, _LevelInfo, _LevelInfo2,
                          _BatteryCount)

    void Init(const LevelDesc* level, bool showLevelName, const ui::InspectorPos& pos, const ui::Rect& parent,
              ui::Layer* layer);
};

/// A view of the level under its name. The daily challenge has neither the name nor the image groups.
class Widget_LevelPicture : public Widget {
public:
    ui::InspectorPos _LevelImage;
    ui::StaticText::InspectorParams _LevelName;
    AUTHORED_FIELDS_AFTER(Widget, _LevelImage, _LevelName)

    void Init(const LevelDesc* level, const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);
};

/// What a run came to: metres, kills and the cash for them.
class Widget_LevelStat : public Widget {
public:
    ui::InspectorPos _LevelImage;
    float _LevelImageScale = 1;  ///< About its top left corner.
    ui::Number::InspectorParams _Distance;
    ui::Image::InspectorParams2 _CompleteIcon;
    ui::Image::InspectorParams2 _DoubleRewardIcon;
    ui::Number::InspectorParams _ZombieKilled;
    ui::InspectorPos _ZombieCash;
    ui::Number::InspectorParams _HeadShots;
    ui::InspectorPos _HeadShotsCash;
    ui::Number::InspectorParams _GrenadeKills;
    ui::InspectorPos _GrenadeCash;
    ui::MoneyControl::InspectorParams _TotalCash;
    AUTHORED_FIELDS_AFTER(Widget, _LevelImage, _LevelImageScale, _Distance, _CompleteIcon, _DoubleRewardIcon,
                          _ZombieKilled, _ZombieCash, _HeadShots, _HeadShotsCash, _GrenadeKills, _GrenadeCash,
                          _TotalCash)

    void Init(const LevelDesc* level, const ks::LevelStates* states, const ui::InspectorPos& pos,
              const ui::Rect& parent, ui::Layer* layer);
};

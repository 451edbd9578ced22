#pragma once

#include "menu/widgets/widget.h"

class LevelDesc;

namespace ks {
class LevelStates;
class Reward;
}  // namespace ks

/// What the cards share that list a reward on up to three lines.
class RewardCard : public Widget {
public:
    static constexpr std::size_t LINE_COUNT = 3;

    struct Line {
        ui::InspectorPos _TextPos;
        ui::InspectorPos _NumberPos;
        AUTHORED_FIELDS(_TextPos, _NumberPos)
    };

    std::vector<Line> _Lines;
    ui::Style_Number _NumberStyle;
    AUTHORED_FIELDS_AFTER(Widget, _Lines, _NumberStyle)

protected:
    // Each fills the line `next` and moves it on, unless the reward has nothing of the kind.
    void CreateItemLine(const ks::Reward& reward, int& next) const;
    void CreateMoneyLines(const ks::Reward& reward, int& next) const;
};

/// The reward of a level or a mission.
class Widget_Rewards : public RewardCard {
public:
    ui::Style_Image _DefaultIcon;
    ui::Number::InspectorParams _RandomBoxCount;
    ui::InspectorRect _ItemIconPos;
    AUTHORED_FIELDS_AFTER(RewardCard, _DefaultIcon, _RandomBoxCount, _ItemIconPos)

    void Init(const ks::Reward& reward, const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);
};

/// A survival run's score, its cup and the reward of the last check point that it reached.
class Widget_RewardsSurvivial : public RewardCard {
public:
    ui::Style_Image _NoCupImage;
    ui::Style_Image _BronzeCupImage;
    ui::Style_Image _SilverCupImage;
    ui::Style_Image _GoldCupImage;
    ui::InspectorRect _CupPos;
    ui::Image::InspectorParams2 _SurvivialDistanceIcon;
    ui::Number::InspectorParams _SurvivialDistanceValue;
    ui::Image::InspectorParams2 _SurvivialKillIcon;
    ui::Number::InspectorParams _SurvivialKillValue;
    ui::Image::InspectorParams2 _SurvivialCollectIcon;
    ui::Number::InspectorParams _SurvivialCollectValue;
    AUTHORED_FIELDS_AFTER(RewardCard, _NoCupImage, _BronzeCupImage, _SilverCupImage, _GoldCupImage, _CupPos,
                          _SurvivialDistanceIcon, _SurvivialDistanceValue, _SurvivialKillIcon, _SurvivialKillValue,
                          _SurvivialCollectIcon, _SurvivialCollectValue)

    void Init(const LevelDesc* level, const ks::LevelStates* states, const ui::InspectorPos& pos,
              const ui::Rect& parent, ui::Layer* layer);

private:
    void CreateScore(const LevelDesc& level, int score) const;
};

/// The cash that a battery level's run collected.
class Widget_RewardsBonus : public Widget {
public:
    ui::MoneyControl::InspectorParams _Cash;
    AUTHORED_FIELDS_AFTER(Widget, _Cash)

    void Init(const LevelDesc* level, const ks::LevelStates* states, const ui::InspectorPos& pos,
              const ui::Rect& parent, ui::Layer* layer);
};

/// A button, usually Share, with what pressing it pays, if anything.
class Widget_RewardButton : public Widget {
public:
    ui::TextButton::InspectorParams2 _ButtonAndroid;
    ui::StaticText::InspectorParams _Text;
    ui::MoneyControl::InspectorParams _Reward;
    ui::StaticText::InspectorParams _RewardText;
    AUTHORED_FIELDS_AFTER(Widget, _ButtonAndroid, _Text, _Reward, _RewardText)

    void Init(const ui::Event& e, int reward, const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);
};

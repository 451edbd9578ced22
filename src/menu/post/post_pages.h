#pragma once

#include <memory>

#include "menu/showroom/player_scene_loader.h"
#include "menu/widgets/widget.h"

class LevelDesc;

namespace ks {
class LevelStates;
}

/// A picture that the player can share. Of the pages of one post, at most one may have a showroom.
class Widget_Post : public Widget {
public:
    std::string _PlayerSceneName;  ///< Empty for no model.
    ui::InspectorRect _PlayerRotatingRect;
    AUTHORED_FIELDS_AFTER(Widget, _PlayerSceneName, _PlayerRotatingRect)

    /// `param` is the page's own `Params`. Without it a page of figures shows nothing, the others their decoration.
    void Init(const ui::Param& param, const ui::InspectorPos& pos, const ui::Rect& parent, ui::Layer* layer);
    /// The pages' scroll offset: the model follows them sideways.
    void SetXY(int x, int /*y*/) { m_player.SetPlayerPos(-x, 0); }
    void ManualUpdate() override { m_player.ManualUpdate(); }
    void ManualDestroy() override { m_player.ManualDestroy(); }

private:
    virtual void CreateContents(const ui::Param& /*param*/) const { CreateDecor(); }

    ui::PlayerSceneLoader m_player;
};

class Widget_Post_Image : public Widget_Post {};
class Widget_Post_Complete : public Widget_Post {};

/// The player's rank and its badge.
class Widget_Post_Rank : public Widget_Post {
public:
    struct Params {
        ui::Style_Image rankIcon;
        int rankNumber = -1;
    };

    ui::InspectorPos _RankIconPos;
    ui::Number::InspectorParams _RankNumber;
    AUTHORED_FIELDS_AFTER(Widget_Post, _RankIconPos, _RankNumber)

private:
    void CreateContents(const ui::Param& param) const override;
};

/// The figures of a run.
class Widget_Post_LevelResults : public Widget_Post {
public:
    struct Params {
        engine::Ref<LevelDesc> level;
        std::shared_ptr<ks::LevelStates> states;
    };

    ui::InspectorPos _LevelImage;
    float _LevelImageScale = 1;  ///< Of the level's own picture.
    ui::StaticText::InspectorParams _LevelName;
    ui::Number::InspectorParams _Distance;
    ui::Number::InspectorParams _ZombieKilled;
    ui::Number::InspectorParams _HeadShots;
    ui::Number::InspectorParams _GrenadeKills;
    ui::Image::InspectorParams2 _CompleteIcon;
    ui::MoneyControl::InspectorParams _TotalCash;
    AUTHORED_FIELDS_AFTER(Widget_Post, _LevelImage, _LevelImageScale, _LevelName, _Distance, _ZombieKilled, _HeadShots,
                          _GrenadeKills, _CompleteIcon, _TotalCash)

private:
    void CreateContents(const ui::Param& param) const override;
};

/// A score on a survival level and the cup that it earns.
class Widget_Post_SurvivalResults : public Widget_Post {
public:
    struct Params {
        engine::Ref<LevelDesc> level;
        /// Null shows the player's best.
        std::shared_ptr<ks::LevelStates> lstates;
    };

    ui::InspectorPos _LevelImage;
    float _LevelImageScale = 1;  ///< Of the level's own picture.
    ui::Image::InspectorParams2 _SurvivialDistanceIcon;
    ui::Number::InspectorParams _SurvivialDistanceValue;
    ui::Image::InspectorParams2 _SurvivialKillIcon;
    ui::Number::InspectorParams _SurvivialKillValue;
    ui::Image::InspectorParams2 _SurvivialCollectIcon;
    ui::Number::InspectorParams _SurvivialCollectValue;
    ui::Image::InspectorParams2 _SurvivialCashIcon;
    ui::MoneyControl::InspectorParams _SurvivialCashValue;
    ui::Style_Image _BronzeCupImage;
    ui::Style_Image _SilverCupImage;
    ui::Style_Image _GoldCupImage;
    ui::InspectorPos _CupPos;
    AUTHORED_FIELDS_AFTER(Widget_Post, _LevelImage, _LevelImageScale, _SurvivialDistanceIcon, _SurvivialDistanceValue,
                          _SurvivialKillIcon, _SurvivialKillValue, _SurvivialCollectIcon, _SurvivialCollectValue,
                          _SurvivialCashIcon, _SurvivialCashValue, _BronzeCupImage, _SilverCupImage, _GoldCupImage,
                          _CupPos)

private:
    void CreateContents(const ui::Param& param) const override;
    void CreateScore(const LevelDesc& level, int value) const;
};

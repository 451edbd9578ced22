#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/rect_helper.h"

namespace ks {
class Level;
class LevelProgress;
class LevelProgress_Survivial;
class PlayerName;
}  // namespace ks

namespace hud {

/// In a survival level: the next score to beat, be it a cup's, a friend's or the player's own, and what is left to it.
class NextPointMarker {
public:
    struct InspectorParams {
        ui::Image::InspectorParams2 _SurvivalNextPointBackground;
        ui::InspectorRect _SurvivalNextPointFriendRect;
        ui::StaticText::InspectorParams _SurvivalNextPointFriendName;
        int _SurvivalNextPointFriendNameMaxLen = 0;
        ui::InspectorPos _SurvivalNextPointCupPos;
        ui::Image::InspectorParams2 _SurvivalNextPointLeftBackground;
        ui::Number::InspectorParams _SurvivalNextPointLeftCounter;
        ui::Style_Image _BronzeCup;
        ui::Style_Image _SilverCup;
        ui::Style_Image _GoldCup;
        AUTHORED_FIELDS(_SurvivalNextPointBackground, _SurvivalNextPointFriendRect, _SurvivalNextPointFriendName,
                        _SurvivalNextPointFriendNameMaxLen, _SurvivalNextPointCupPos, _SurvivalNextPointLeftBackground,
                        _SurvivalNextPointLeftCounter, _BronzeCup, _SilverCup, _GoldCup)
    };

    /// `params` must outlive it; `level` may be null.
    NextPointMarker(const InspectorParams& params, ui::Layer& layer, const ks::Level* level,
                    const ks::LevelProgress& goal);

    /// Moves on by one point at most.
    void ManualUpdate(int score);

private:
    /// A cup has a style; a person has a name, and a picture that may not have arrived.
    struct NextPoint {
        int value = 0;
        ui::Style_Image style;
        std::string name;
        /// Shares in the person, to whom the texture belongs.
        std::function<engine::Texture*()> picture;
    };

    template <class Person>
    void AddPerson(const ks::PlayerName& name, std::shared_ptr<Person> person, int score);
    void CreateTournamentNextPoints();
    void AddCups(const ks::LevelProgress_Survivial& goal);
    void AddRecords(const std::string& levelID);
    void UpdateNextPoint();

    const InspectorParams& m_params;
    ui::RectHelper m_screen;
    std::vector<NextPoint> m_nextPoints;  // ascending
    std::size_t m_nextPointIndex = 0;
    engine::Ref<ui::Image> m_nextPointImage;
    engine::Ref<ui::StaticText> m_nextFriendName;
    engine::Ref<ui::Number> m_leftCounter;
};

}  // namespace hud

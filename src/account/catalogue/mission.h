#pragma once

#include "account/rewards/reward.h"
#include "core/prefab_uid.h"
#include "ui/styles.h"

namespace ks {

class Level;

/// One link of the chain of missions: three tasks that together earn the next rank.
class Mission : public PrefabUID {
public:
    static constexpr int TASK_COUNT = 3;

    struct Task {
        enum class Type {
            Kill,
            Kill_Weapon,
            Kill_Headshot,
            Kill_Grenade,
            Run,
            CompleteStage,
            NoHurt,
            Kill_OneGrenade,
            Use_Grenade,
            Use_Medkit,
            Kill_Fat,
            Kill_Weapon_Fat,
            Kill_Grenade_Fat = 13,
            CollectFood,
        };

        Type _Type = Type::Kill;
        int _Value = 0;
        bool _InOneStage = false;  ///< The value must be reached within one run.
        AUTHORED_FIELDS(_Type, _Value, _InOneStage)
    };

    Task _Task1;
    Task _Task2;
    Task _Task3;
    InspectorReward _Reward;
    InspectorReward _UnlockedItem;     ///< For display only.
    engine::Ref<Level> _UnlockedZone;  ///< Opens when this mission becomes the current one.
    ui::Style_Image _RankIcon;
    ui::Style_Image _RankIconBig;
    engine::Ref<Mission> _NextMission;
    AUTHORED_FIELDS_AFTER(PrefabUID, _Task1, _Task2, _Task3, _Reward, _UnlockedItem, _UnlockedZone, _RankIcon,
                          _RankIconBig, _NextMission)

    /// Sets the values that some kinds of task imply.
    void Init();

private:
    static void PrepareTask(Task& task);
};

}  // namespace ks

using Mission = ks::Mission;

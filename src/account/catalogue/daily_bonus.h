#pragma once

#include <vector>

#include "account/rewards/reward.h"
#include "ui/styles.h"

namespace ks {

/// What one day of a run of consecutive days pays.
class DailyBonus : public engine::Component {
public:
    Money::Inspector _Money;
    std::vector<InspectorReward::InspectorRewardItem> _Items;
    ui::Style_Image _Image;
    AUTHORED_FIELDS(_Money, _Items, _Image)
};

}  // namespace ks

using DailyBonus = ks::DailyBonus;

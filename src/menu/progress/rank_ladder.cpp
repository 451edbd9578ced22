/*
 * Follows the chain of missions from the account's first one, which is rank 1, so rank 3 lies two
 * steps on.
 */
#include "menu/progress/rank_ladder.h"

#include "account/account.h"
#include "account/catalogue/account_resources.h"
#include "core/app.h"

const ks::Mission* MissionOfRank(int rank) {
    const AccountInspector* start = App::account().initialParams();
    const ks::Mission* mission = start && rank >= 1 ? start->_Mission.get() : nullptr;
    for (int passed = 1; mission && passed < rank; ++passed) mission = mission->_NextMission;
    return mission;
}

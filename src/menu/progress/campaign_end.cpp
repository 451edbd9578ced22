/*
 * Walks the graph of levels from those that the locations open to learn whether all are won, and
 * reports the completing win once, with the help of a flag.
 */
#include "menu/progress/campaign_end.h"

#include <set>
#include <utility>
#include <vector>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "core/app.h"
#include "level/level.h"
#include "level/location.h"

bool CampaignEnd::Won() {
    std::vector<const ks::Level*> toVisit;
    for (const ks::Location* location : App::globalParams()._Locations) {
        if (!location) continue;
        for (const ks::Level* level : location->_OpenLevels) toVisit.push_back(level);
    }
    // With nothing to visit the loop below would answer true.
    if (toVisit.empty()) return false;

    std::set<const ks::Level*> visited;  // levels that open each other must not loop
    while (!toVisit.empty()) {
        const ks::Level* level = toVisit.back();
        toVisit.pop_back();
        if (!level || !visited.insert(level).second) continue;
        const auto record = App::account().GetLevelState(level->prefabUID());
        if (!record || !record->won()) return false;
        for (const ks::Level* next : level->_OpenLevels) toVisit.push_back(next);
    }
    return true;
}

bool CampaignEnd::TakeJustWon() {
    // The flag comes first, so a campaign already won is not walked again.
    if (s_wonBeforeRun || !Won()) return false;
    s_wonBeforeRun = true;
    return true;
}

#pragma once

#include <string>
#include <vector>

#include "core/prefab_uid.h"

namespace ks {

class Level;

/// A district of the map. It opens at whichever threshold is reached first, or as a purchase or a prize.
/// A threshold of 0 is reached at once.
class Location : public PrefabUID {
public:
    std::vector<engine::Ref<Level>> _OpenLevels;
    std::string _LocationID;
    int _CompleteLevelsToUnlock = 0;
    int _ReachRankToUnlock = 0;
    AUTHORED_FIELDS_AFTER(PrefabUID, _OpenLevels, _LocationID, _CompleteLevelsToUnlock, _ReachRankToUnlock)
};

}  // namespace ks

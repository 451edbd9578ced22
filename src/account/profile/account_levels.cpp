/*
 * Tracks which levels and locations are open to the player. Levels form trees through _OpenLevels,
 * and GetLevelByUID and GetLevelByID search them from the roots, while m_levels holds the records
 * of those reached so far. Closing a level opens its successors and may raise the count that
 * unlocks a location, whose own levels are then added in turn. Since adding a level can unlock a
 * location and the reverse, each is recorded before its consequences run, which ends the
 * recursion.
 */
#include "account/account.h"
#include "account/catalogue/account_resources.h"
#include "account/catalogue/global_params.h"
#include "account/profile/lists.h"
#include "core/ksi_app.h"
#include "engine/scene/game_object.h"
#include "level/level.h"
#include "level/location.h"
#include "online/stats/ks_stat.h"

namespace ks {
namespace {

using State = Account::LevelState::State;

// Levels may be authored to open each other in a ring; these end such a search.
constexpr int MAX_DEPTH_BY_UID = 16;
constexpr int MAX_DEPTH_BY_ID = 32;

Level* SearchTree(Level* level, int depthLeft, const auto& matches) {
    if (!level) return nullptr;
    // A root starts with the full depth, so MAX_DEPTH_BY_UID reaches 17 levels down a path, with
    // depthLeft going from 16 to 0. Only this branch is given up; the search goes on with its
    // siblings.
    if (depthLeft < 0) {
        ksi::App::Warning("level loop detected. " + level->name());
        return nullptr;
    }
    if (matches(*level)) return level;
    for (Level* next : level->_OpenLevels) {
        if (Level* found = SearchTree(next, depthLeft - 1, matches)) return found;
    }
    return nullptr;
}

Level* SearchTrees(const std::vector<Level*>& roots, int maxDepth, const auto& matches) {
    for (Level* root : roots) {
        if (Level* found = SearchTree(root, maxDepth, matches)) return found;
    }
    return nullptr;
}

}  // namespace

std::vector<Level*> Account::levelTreeRoots() const {
    if (!m_initialAccount) return {};

    // Null roots are let through, since SearchTree skips them.
    std::vector<Level*> roots{m_initialAccount->_Level};
    for (const Mission* mission : missionChain()) roots.push_back(mission->_UnlockedZone);
    for (const Location* location : ksi::App::globalParams()._Locations) {
        if (location) roots.insert(roots.end(), location->_OpenLevels.begin(), location->_OpenLevels.end());
    }
    return roots;
}

Level* Account::GetLevelByUID(const UID& uid) const {
    if (!uid) return nullptr;
    return SearchTrees(levelTreeRoots(), MAX_DEPTH_BY_UID,
                       [&](const Level& level) { return level.prefabUID() == uid; });
}

Level* Account::GetLevelByID(const std::string& id) const {
    if (id.empty()) return nullptr;
    return SearchTrees(levelTreeRoots(), MAX_DEPTH_BY_ID, [&](const Level& level) { return level._LevelID == id; });
}

std::shared_ptr<Account::LevelState> Account::FindLevelState(const UID& levelUID) const {
    const auto* record = m_levels.Find(levelUID);
    return record ? *record : nullptr;
}

std::shared_ptr<const Account::LevelState> Account::GetLevelState(const UID& levelUID) const {
    return FindLevelState(levelUID);
}

std::vector<std::shared_ptr<const Account::LevelState>> Account::levels() const {
    std::vector<std::shared_ptr<const LevelState>> records;
    for (const auto& [uid, record] : m_levels) records.push_back(record);
    return records;
}

int Account::CalculateCompletedLevels() const {
    // Only closed levels count towards the locations' thresholds.
    const auto isClosed = [](const auto& entry) { return entry.second->state() == State::CompletedClosed; };
    return static_cast<int>(std::ranges::count_if(m_levels, isClosed));
}

void Account::DropNewLevelState(const UID& levelUID) {
    const std::shared_ptr<LevelState> record = FindLevelState(levelUID);
    // Any other state stays, so a completed level doesn't fall back to Played.
    if (record && record->state() == State::New) record->SetState(State::Played);
}

void Account::AddLevel(Level* level, State state, int missionNumber) {
    if (!level) return;
    // A second add would replace the record and its progress, so it is refused with a warning.
    if (m_levels.contains(level->prefabUID())) {
        ksi::App::Warning("level " + level->name() + " is already exist");
        return;
    }
    m_levels[level->prefabUID()] = std::make_shared<LevelState>(state, level, missionNumber);
    UnlockLocationsByCompletedLevels();
}

void Account::AddLevelIfUnknown(Level* level, int missionNumber) {
    // Where a known level is nothing unusual, this avoids AddLevel's warning.
    if (level && !m_levels.contains(level->prefabUID())) AddLevel(level, State::New, missionNumber);
}

void Account::AddLevels(const std::vector<engine::Ref<Level>>& levels, int missionNumber) {
    for (Level* level : levels) AddLevel(level, State::New, missionNumber);
}

void Account::CloseLevel(LevelState& record) {
    // Set first, so that this level is part of the count when AddLevel checks the locations.
    record.SetState(State::CompletedClosed);
    AddLevels(record.level()->_OpenLevels, record.missionNumber());
    UnlockLocationsByCompletedLevels();  // the count has grown even if no level opened
}

void Account::AddMissingSuccessors() {
    // levels() returns a separate list, so adding to m_levels here doesn't disturb the loop.
    for (const auto& record : levels()) {
        if (!record->won()) continue;
        for (Level* next : record->level()->_OpenLevels) AddLevelIfUnknown(next, record->missionNumber());
    }
}

bool Account::HasLocation(const UID& uid) const { return Contains(m_locations, uid); }

bool Account::AddLocation(const Location& location) {
    // Stored before its levels, as adding them may try to unlock this location again.
    if (!AddOnce(m_locations, location.prefabUID())) return false;
    AddLocationLevels(location);
    return true;
}

void Account::AddLocationLevels(const Location& location) {
    // -1 stands outside the mission chain, whose numbers start at 0.
    for (Level* level : location._OpenLevels) AddLevelIfUnknown(level, -1);
}

void Account::UnlockLocation(const Location& location, const std::string& by) {
    // Only a first unlock goes on, so m_unlockedlocation and the statistics don't see the same
    // location twice.
    if (!AddLocation(location)) return;
    m_unlockedlocation = location.prefabUID();
    KS_STAT::OnLocationUnlocked(location._LocationID, by);
}

void Account::UnlockLocationsByCompletedLevels() {
    const int completed = CalculateCompletedLevels();
    for (const Location* location : ksi::App::globalParams()._Locations) {
        // With 12 levels closed, a location that asks for 10 opens, and the reason names its own
        // threshold, "levels_10", not the count reached.
        if (location && completed >= location->_CompleteLevelsToUnlock) {
            UnlockLocation(*location, "levels_" + std::to_string(location->_CompleteLevelsToUnlock));
        }
    }
}

void Account::UnlockLocationsByRank() {
    for (const Location* location : ksi::App::globalParams()._Locations) {
        if (location && m_currentMission->rank() >= location->_ReachRankToUnlock) {
            UnlockLocation(*location, "rank_" + std::to_string(location->_ReachRankToUnlock));
        }
    }
}

void Account::AddMissionZones() {
    const std::vector<Mission*> chain = missionChain();
    // The current mission is included: at number 2, zones 0, 1 and 2 are added, if the chain is
    // that long.
    for (int number = 0; number < std::ssize(chain) && number <= m_currentMission->missionNumber(); ++number) {
        AddLevelIfUnknown(chain[number]->_UnlockedZone, number);
    }
}

// Adds what the progress so far entitles the player to. The steps skip what is already there, so
// the call can be repeated.
void Account::AddUnlockedItems() {
    if (!m_initialAccount) return;

    AddMissionZones();
    const std::vector<UID> owned = m_locations;  // a copy, since adding a level may add a location
    for (const UID& uid : owned) {
        // A location that the catalogue doesn't know is passed over.
        if (const Location* location = ksi::App::globalParams().GetLocationByUID(uid)) AddLocationLevels(*location);
    }
    UnlockLocationsByRank();
    UnlockLocationsByCompletedLevels();
}

}  // namespace ks

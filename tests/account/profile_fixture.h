#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/account.h"
#include "account/preferences/player_preferences.h"
#include "account/shop/shop_item.h"
#include "actors/equipment/inventory.h"
#include "core/ksi_app.h"
#include "engine/assets/resources.h"
#include "level/goals/level_progress_distance.h"
#include "level/level.h"
#include "level/level_states.h"
#include "support/game_harness.h"

namespace ks {

inline std::ostream& operator<<(std::ostream& out, Money money) {
    return out << money.cash() << " cash, " << money.coins() << " coins";
}

}  // namespace ks

namespace test {

/// A small catalogue with one of everything, laid over the game's own so that balancing cannot break these tests.
/// Its templates are "Test/Items/<name>" and "Test/Shop/<name>".
class TestCatalogue {
public:
    TestCatalogue();
    /// Makes a resource read as missing.
    void Hide(const std::string& resource) const { m_folder.Write(resource + ".json", "{}"); }

private:
    TempFolder m_folder;
};

template <class T = ks::PrefabUID>
T* Item(const std::string& name) {
    return engine::Resources::Load<T>("Test/Items/" + name);
}
inline ks::UID Id(const std::string& name) { return Item(name)->prefabUID(); }
inline ks::ShopItem* Entry(const std::string& name) {
    return engine::Resources::Load<ks::ShopItem>("Test/Shop/" + name);
}
inline ks::Account& account() { return ksi::App::account(); }

class Kit : public ks::Inventory {
public:
    /// What the profile hands to a run.
    Kit() {
        m_grenades = account().equippedGrenade().count();
        m_firstAidKit = account().firstAidKit();
        m_batteries = account().batteries();
    }
};

/// A new player with the test catalogue, on a Monday at noon: 1100 cash, 20 coins, 3 grenades and 2 batteries.
class ProfileTest : public testing::Test {
protected:
    using State = ks::Account::LevelState::State;
    using Money = ks::Money;

    ProfileTest();

    /// Saves, lets `tamper` change the "account" section, and loads a new profile from the resulting text.
    static void Reload(const std::function<void(ks::PlayerPreferences::Prefs&)>& tamper = {});
    void Pass(std::chrono::seconds time);

    static void Play(const std::string& level, ks::LevelStates run,
                     const ks::LevelProgress& goal = ks::LevelProgress_Distance());
    static ks::LevelStates Won();
    /// Wins "level1" up to the given one.
    static void WinLevels(int last);
    static std::optional<State> StateOf(const std::string& level);

    GameHarness game;
    TestCatalogue catalogue;
};

}  // namespace test

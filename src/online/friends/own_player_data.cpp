/*
 * Takes a snapshot of what the player has equipped. The account holds uids, which the catalogue
 * turns into the authored ids that the server data uses. A suit or weapon that is not found leaves
 * its field at the default, and unknown upgrades or fun items make their lists shorter than what
 * is equipped.
 */
#include "online/friends/own_player_data.h"

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "actors/equipment/suit.h"
#include "core/ksi_app.h"

namespace ks {

GameServer_Azure::PlayerData OwnPlayerData() {
    const Account& account = ksi::App::account();
    const GlobalParams& catalogue = ksi::App::globalParams();

    GameServer_Azure::PlayerData own{.rank = account.mission()->rank()};
    if (const Suit* suit = catalogue.GetSuitByUID(account.equippedSuit())) own.suit = suit->_SuitID;
    if (const Weapon* weapon = catalogue.GetWeaponByUID(account.equippedWeapon().uid())) own.weapon = weapon->_WeaponID;
    for (const auto& [type, uid] : account.GetEquippedWeaponUpgrades()) {
        if (const auto* upgrade = catalogue.GetWeaponUpgradeByUID(uid))
            own.weaponUpgrades.push_back(upgrade->_WeaponUpgadeID);
    }
    for (const auto& [type, uid] : account.GetEquippedFunItems()) {
        if (const auto* item = catalogue.GetFunItemByUID(uid)) own.funItems.push_back(item->_ItemID);
    }
    return own;
}

}  // namespace ks

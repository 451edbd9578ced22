/*
 * Runs the end of a won level, from the cards to the way back to the map. Init starts loading the
 * player's model, and ManualUpdate builds the interface once that has loaded. Continue then goes
 * through the backpack window, the news of an unlocked location and the map, skipping each step
 * that has nothing to show. Energy is paid only in GoToMap, at the very end. The parameters are
 * shared and changed here, so a visit to the shop or the picture post returns to the same opened
 * slots.
 */
#include "menu/results/screen_results.h"

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "actors/equipment/suit.h"
#include "core/app.h"
#include "core/constants.h"
#include "core/sound/sound.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "level/level_states.h"
#include "menu/cards/level_cards.h"
#include "menu/cards/reward_cards.h"
#include "menu/map/screen_map.h"
#include "menu/progress/campaign_end.h"
#include "menu/results/window_backpack.h"
#include "menu/screen_params.h"
#include "menu/widgets/widget_badge.h"
#include "online/ads/ad_manager.h"

namespace {

using bmor::ads::AdManager;
using bmor::ads::AdPlace;

constexpr const char* CONTINUE = "continue_resultsScreen";
constexpr const char* BACKPACK_CLOSED = "continue_backpackWindow";
constexpr const char* LOCATION_SEEN = "locationUnlocked_resultsScreen";
constexpr const char* MORE_GAMES = "moreGames_resultsScreen";
constexpr const char* SHARE = "share_resultsScreen";
constexpr int ENERGY_FOR_A_WIN = 2;

// Backpack survival earns nothing here; a level without a goal is paid like the others. The blink
// needs the energy from before the charge.
void GiveEnergy(const LevelDesc& level) {
    const ks::LevelProgress* goal = ks::LevelProgressHelper::GetProgress(&level);
    if (goal && goal->levelType() == ks::LevelProgress::LevelType::Backpack_Survival) return;
    Screen_Map::ShowBlinkCharging(App::account().energy());
    App::account().ChargeEnergy(ENERGY_FOR_A_WIN);
    App::account().Save();
}

/// For what the player lacks, a store product is preferred to the entry sold for game money.
ks::ShopItem* EntryToOffer(const ks::UID& uid, bool owned) {
    ks::ShopItem* best = ks::ShopHelpers::GetItem(uid);
    // Gear the player already has keeps its regular entry; the search for a better offer is only
    // for what is missing.
    if (owned) return best;
    for (ks::ShopItem* entry : App::globalParams()._ShopItems) {
        // Only an entry that sells exactly this one thing for good qualifies, so bundles and
        // consumables are passed over.
        if (!entry || !entry->nonConsumable() || entry->itemCount() != 1 || entry->GetItemUID(0) != uid) continue;
        // The first match is kept until a store product turns up, and the first product is then
        // final. If GetItem gave an entry for game money and two products follow, the first of the
        // two wins.
        if (!best || (!best->inApp() && entry->inApp())) best = entry;
    }
    return best;
}

void OfferLentGear(const LevelDesc& level) {
    std::vector<ks::ShopItem*> entries;
    const auto offer = [&](const ks::PrefabUID* gear, bool (ks::Account::*owns)(const ks::UID&) const) {
        if (!gear) return;
        const ks::UID uid = gear->prefabUID();
        // Gear without a shop entry is left out, so the list may hold fewer entries than the level
        // lends.
        if (ks::ShopItem* entry = EntryToOffer(uid, (App::account().*owns)(uid))) entries.push_back(entry);
    };
    offer(level._OverrideSuit, &ks::Account::HasSuit);
    offer(level._OverrideWeapon, &ks::Account::HasWeapon);
    offer(level._OverrideItem, &ks::Account::HasWeapon);
    // Brings the list to exactly the two entries read below. A weapon alone becomes the weapon and
    // a null; if suit, weapon and item all have entries, the item, added last, is dropped.
    entries.resize(2);
    Screen_Map::ShowBuyOrDieWindow(entries[0], entries[1]);
}

}  // namespace

void Screen_Results::Init(ui::LayerManager& layers, const ui::Param& param) {
    Screen_Map::PromptRateUs();
    Screen_Map::ShowOfferWindow();
    Screen::Init(layers, param);
    // Shares the object instead of copying it, so that what this screen records in it is still
    // there on the next visit. It may be null, which the methods below check.
    m_params = param.Shared<Params>();
    ks::Sound::SetMusicVolumeMultiplier(ks::Constants::musicVolume_Win());
    if (!CreateLayer("results_screen")) return;
    m_player.Init("character_win", m_params ? m_params->level.get() : nullptr);
    m_player.EnableManipulating(ui::UI::CalcRect(_PlayerRotationRect), layer());
}

void Screen_Results::OnEvent(const ui::Event& e) {
    const std::string& name = e.name();
    if (name == CONTINUE) {
        // Each step returns false when it has nothing to show, and the next one is then tried;
        // once a step opens something, its closing event carries on from there.
        if (!CreateBackpackWindow() && !AnnounceUnlockedLocation()) GoToMap();
    } else if (name == BACKPACK_CLOSED) {
        if (!AnnounceUnlockedLocation()) GoToMap();
    } else if (name == LOCATION_SEEN) {
        DestroyDialog();
        GoToMap();
    } else if (name == MORE_GAMES) {
        ShowMoreGames();
    } else if (name == SHARE) {
        Share();
    } else {
        Screen::OnEvent(e);
    }
}

void Screen_Results::ManualUpdate() {
    Screen::ManualUpdate();
    m_player.ManualUpdate();
    // The flag lets this happen once, though the model stays loaded in every later frame.
    if (m_player.loaded() && !m_uiCreated) CreateInterface();
}

void Screen_Results::ManualDestroy() {
    m_player.ManualDestroy();
    Screen::ManualDestroy();
}

void Screen_Results::CreateInterface() {
    m_uiCreated = true;
    CreateDecor();
    CreateButton(_ButtonContinue, CONTINUE);
    if (AdManager::moreAppsAvailable()) CreateMoreGames();
    CreateWidget(_ShareButton, _ShareButtonPos, SHARE, 0);
    if (!m_params) return;
    if (m_params->level && m_params->levelStates) CreateCards(*m_params->level, *m_params->levelStates);
    // Filled flags mean that the backpack was already reached on an earlier visit, for instance
    // before a trip to the shop, so the window reopens without another Continue.
    if (m_params->openSlots) CreateBackpackWindow();
    // Clears the flag in the shared parameters, so a return to this screen stays silent.
    if (std::exchange(m_params->firstDisplay, false)) ui::UI::PlaySound(_Sound);
}

void Screen_Results::CreateMoreGames() {
    CreateButton(_ButtonMoreGames, MORE_GAMES);
    const int badges = AdManager::GetMoreAppBadges(AdPlace::LevelComplete);
    if (badges > 0 || AdManager::MoreAppAvailableWhenZero(AdPlace::Options))
        m_moreGamesBadge = CreateWidget(_MoreGamesWidget, _MoreGamesPos, badges);
}

void Screen_Results::CreateCards(const LevelDesc& level, const ks::LevelStates& run) const {
    CreateWidget(_LevelStatWidget, _LevelStatPos, &level, &run);
    // A copy, because the boxes picked up in this run must not end up in the level's template.
    ks::InspectorReward reward = level._Reward;
    // The card promises no more boxes than there are slots to open: five picked up with three
    // slots show as three.
    if (run.randomBoxPicked() > 0)
        reward._Item = {_RandomBox.get(), std::min(run.randomBoxPicked(), App::account().backpackSlotCount())};
    CreateWidget(_RewardsWidget, _RewardsPos, ks::Reward(reward));
}

// False means that no window was opened and the caller should move on: one is already there, the
// run brought no items, or the window could not be made.
bool Screen_Results::CreateBackpackWindow() {
    if (customWindowPresent() || !m_params || !m_params->levelStates || App::globalParams()._Backpacks.empty())
        return false;
    const auto& items = m_params->levelStates->randomItems();
    if (!items || items->empty()) return false;

    // Both are laid out only once. Doing it again on a later visit would close the opened slots
    // and could move the items to other boxes.
    if (!m_params->openSlots) m_params->openSlots.emplace(App::globalParams()._Backpack.size(), false);
    if (!m_params->slotItems) m_params->slotItems = Window_Backpack::PlaceItems(*items);
    // The window receives the address of the flags inside the shared parameters, not a copy of
    // them.
    const engine::Ref<Window_Backpack> window =
        OpenWindow(_BackpackWindow, &*m_params->openSlots, *m_params->slotItems);
    if (!window) return false;
    // The shop gets the same parameters to return with, which is how CreateInterface later finds
    // the opened slots.
    window->SetShopReturnScreen(MenuScreen::Results, m_params);
    // Hidden only once the window exists, so a failed attempt leaves the model in view.
    m_player.setVisible(false);
    return true;
}

bool Screen_Results::AnnounceUnlockedLocation() {
    const ks::UID location = App::account().lastUnlockedLocation();
    // An empty uid means that nothing new was unlocked; one without a shop entry has no title to
    // announce and is skipped as well.
    const ks::ShopItem* entry = location.empty() ? nullptr : ks::ShopHelpers::GetItem(location);
    if (!entry) return false;
    CreateUnlockedLocationDialog(entry->title(), LOCATION_SEEN);
    // Forgotten as soon as it is announced, or the next results screen would announce the same
    // location again.
    App::account().ClearLastUnlockedLocation();
    return true;
}

void Screen_Results::ShowMoreGames() const {
    AdManager::ShowMoreApp(AdPlace::LevelComplete);
    if (m_moreGamesBadge) m_moreGamesBadge->setVisible(false);
}

void Screen_Results::Share() const {
    // Coming back from the picture post would let Continue give the energy again.
    if (m_leaving || !m_params) return;
    const Widget_Post_LevelResults::Params page{m_params->level, m_params->levelStates};
    FireEvent({"screen_picturePost", PicturePostParams{.message = _ResultsPostText,
                                                       .widgets = PicturePostParams::Pages(_ResultsPostWidgets, page),
                                                       .returnScreen = "screen_results",
                                                       .returnScreenParams = m_params}});
}

void Screen_Results::GoToMap() {
    // The screen lasts another frame, in which the back key or a second finger may ask again.
    if (std::exchange(m_leaving, true)) return;
    // Without a level there is neither energy nor an offer, but the player still leaves the
    // screen.
    if (const LevelDesc* level = m_params ? m_params->level.get() : nullptr) {
        GiveEnergy(*level);
        if (level->special()) OfferLentGear(*level);
    }
    FireEvent(CampaignEnd::TakeJustWon() ? "screen_complete" : "screen_map");
    // Undoes the win volume set in Init, so the music is back at its normal level on the next
    // screen.
    ks::Sound::SetMusicVolumeMultiplier(1);
}

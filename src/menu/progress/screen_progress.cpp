/*
 * Shows the player's gear, mission, number of closed levels and the ways to other screens around
 * his model. Init only starts the model; the rest is built by the first ManualUpdate that finds it
 * loaded. Events open and close the weapon upgrade window, which hides the model, and closing it
 * builds the weapon card anew. A change of the sign-in state fires this screen's own name to start
 * it over.
 */
#include "menu/progress/screen_progress.h"

#include <algorithm>

#include "account/account.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "menu/progress/ability_icons.h"
#include "menu/shop/shop_params.h"
#include "menu/social/widget_ranks.h"
#include "online/games/social.h"

namespace {

constexpr const char* SHOW_RECORDS = "showGameCenter_progressScreen";
constexpr const char* CLOSE_RECORDS = "destroyGooglePlayWindow_progressScreen";
constexpr const char* SIGN_IN = "signGooglePlus_progressScreen";

auto CountClosedLevels() {
    return std::ranges::count_if(App::account().levels(), [](const auto& record) {
        return record->state() == ks::Account::LevelState::State::CompletedClosed;
    });
}

}  // namespace

void Screen_Progress::Init(ui::LayerManager& layers, const ui::Param& param) {
    Screen::Init(layers, param);
    if (!CreateLayer("progress_screen")) return;
    m_player.Init("character_info");
    m_player.EnableManipulating(Inside(_PlayerRotationRect).rect(), layer());
}

void Screen_Progress::CreateUI() {
    // ManualUpdate tests this flag, so the interface is built once, and the sign-in state is
    // compared only after CreateButtons has stored it.
    m_uiCreated = true;
    CreateDecor();
    CreateButtons();
    CreateText(std::to_string(CountClosedLevels()), _LevelsCompleted);
    // A fresh object has no earlier icons to hide, and it need not be kept, as this screen shows
    // the icons just once.
    AbilityIcons().Show(*this, Player::GetEquippedItems(nullptr),
                        {_WeaponAbilityIconPos, _SuitAbilityIconPos, _ItemAbilityIconPos});
    m_hasItemIndicator = InstantiateGui(_HasItemIndicator);
    if (m_hasItemIndicator) m_hasItemIndicator->Init(layer(), false);
    CreateWidget(_BageWidget, _SocialNumberPos, Widget_Ranks::GetChangesCount());
    RecreateWeaponWidget();
    CreateMissionWidget();
}

void Screen_Progress::CreateMissionWidget() {
    const engine::Ref<ui::Layer> missionLayer = CreateLayer("progress_screen_mission", ui::RenderLayer::Layer1);
    const engine::Ref<Widget_Mission> mission = missionLayer ? InstantiateGui(_MissionWidget) : nullptr;
    if (mission) mission->Init(App::account().mission().get(), _MissionPos, rect(), missionLayer);
}

void Screen_Progress::CreateButtons() {
    CreateButton(_ButtonHome, "screen_main");
    CreateButton(_ButtonShop, "screen_shop");
    CreateButton(_ButtonMap, "screen_map");
    CreateButton(_ButtonRank, "screen_rank");
    CreateButton(_ButtonSocial, "screen_social");
    // Kept so that ManualUpdate can tell when the buttons made here no longer fit.
    m_socialAuthenticated = App::social().authenticated();
    // At most one of the two appears: a player who is not signed in, where signing in is not
    // supported, gets neither.
    if (m_socialAuthenticated) {
        CreateButton(_ButtonPlayGames, SHOW_RECORDS);
    } else if (App::social().supported()) {
        CreateButton(_ButtonGPlus, SIGN_IN);
    }
}

void Screen_Progress::RecreateWeaponWidget() {
    // The old card and its layer go before a layer of the same name is made. On the first call,
    // from CreateUI, there is no old card.
    DestroyGui(m_weaponWidget);
    DestroyLayer(m_weaponLayer);
    m_weaponLayer = CreateLayer("progress_screen_weapon", ui::RenderLayer::Layer1);
    m_weaponWidget = InstantiateGui(_WeaponWidget);
    if (!m_weaponWidget) return;
    m_weaponWidget->Init(ks::ShopHelpers::GetItem(App::account().equippedWeapon().uid()),
                         Widget_Shop_Item::ViewType::Progress, _WeaponPos, rect(), m_weaponLayer);
}

void Screen_Progress::OnEvent(const ui::Event& e) {
    const std::string& name = e.name();
    if (name == "chargeEnergy") {
        CreateEnergyChargeWindow();
    } else if (name == "close_chargeEnergyWindow" || name == CLOSE_RECORDS) {
        DestroyCustomWindow();
    } else if (name == SHOW_RECORDS) {
        CreateGooglePlayWindow(CLOSE_RECORDS);
    } else if (name == SIGN_IN) {
        App::social().Authenticate();
    } else if (name == "upgrade_weapon") {
        // A further tap while a window is open must not open it again.
        if (customWindowPresent()) return;
        Window_WeaponUpgrade::Reopen(*this, _WeaponUpgradeWindow, e.param().ValueOr(ItemToBuy()).shopItem);
        // Follows what Reopen achieved, so the model stays in view if no window came up.
        m_player.setVisible(!customWindowPresent());
    } else if (name == "recreate_weapon_update_window") {
        // The event carries the item itself here, not an ItemToBuy, and an open window is no
        // obstacle, since it is the one to be replaced.
        Window_WeaponUpgrade::Reopen(*this, _WeaponUpgradeWindow, e.param().As<ks::ShopItemBase>());
    } else if (name == "close_weaponUpgrade_window") {
        DestroyCustomWindow();
        // The card was made before the upgrade, so it is built again from the weapon now equipped.
        RecreateWeaponWidget();
        m_player.setVisible(true);
    } else {
        Screen::OnEvent(e);
    }
}

void Screen_Progress::ManualUpdate() {
    Screen::ManualUpdate();
    if (m_weaponWidget) m_weaponWidget->ManualUpdate();
    if (m_hasItemIndicator) m_hasItemIndicator->ManualUpdate();
    m_player.ManualUpdate();
    // Comes after the model's update, so the interface appears in the same frame in which loading
    // is found done.
    if (!m_uiCreated && m_player.loaded()) CreateUI();
    // A sign-in shows other buttons, so the screen is built again; a window or dialog open on it would go with it, so
    // that waits until it is closed.
    const bool covered = customWindowPresent() || dialogPresent();
    // Tests for a difference, so signing out rebuilds the screen as signing in does.
    if (m_uiCreated && !covered && m_socialAuthenticated != App::social().authenticated()) FireEvent("screen_progress");
}

void Screen_Progress::ManualDestroy() {
    m_player.ManualDestroy();
    Screen::ManualDestroy();
}

bool Screen_Progress::OnBackButton() {
    // Without a layer the press is reported as not handled, and no event is fired.
    if (layer()) FireEvent("screen_main");
    return layer();
}

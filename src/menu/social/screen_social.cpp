/*
 * Builds the friends' screen and routes its events: buttons and tabs fire named events, OnEvent
 * turns them into calls, and ManualUpdate moves on whatever is pending. Init makes the parts that
 * outlast a tab change, while ShowTab rebuilds the tab's own layers and widgets. The rank list and
 * the model meet in SelectPlayer, whose first call waits in UpdatePlayer until both are ready. A
 * tournament join runs over several updates, from JoinTournament to FollowJoin, and the request
 * held meanwhile blocks the Back button.
 */
#include "menu/social/screen_social.h"

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "actors/equipment/consumables.h"
#include "core/app.h"
#include "menu/progress/rank_ladder.h"

namespace {

constexpr const char* SHOW_RANK = "showRankTab_socialScreen";
constexpr const char* SHOW_EVENTS = "showEventsTab_socialScreen";
constexpr const char* SHOW_PVP = "showPvPTab_socialScreen";
constexpr const char* LOGGED_IN = "loggedIntoFacebook_socialScreen";
constexpr const char* RECREATE = "recreate_socialScreen";
constexpr const char* INVITE = "inviteFriends_socialScreen";
constexpr const char* REWARD_COLLECTED = "rewardCollected_socialScreen";

// What every model carries on its belt.
constexpr int SHOWN_GRENADES = 2;
constexpr int SHOWN_FIRST_AID_KITS = 1;

/// None for a name that opens no tab.
SocialTab TabOf(const std::string& eventName) {
    if (eventName == SHOW_RANK) return SocialTab::Rank;
    if (eventName == SHOW_EVENTS) return SocialTab::Events;
    return eventName == SHOW_PVP ? SocialTab::PvP : SocialTab::None;
}

/// What this build does not know of a friend's gear is left out, or replaced by a new player's.
Player::EquippedItems GearOf(const ks::Opponents::Opponent& opponent) {
    const ks::GlobalParams& catalogue = App::globalParams();
    ks::WeaponState::Upgrades upgrades;
    for (const std::string& id : opponent.weaponUpgrades()) {
        // Upgrades are keyed by type, so of two upgrades of one type the later in the friend's
        // list wins.
        if (const auto* upgrade = catalogue.GetWeaponUpgradeByID(id)) upgrades[upgrade->_Type] = upgrade->prefabUID();
    }
    const ks::Weapon* weapon = catalogue.GetWeaponByID(opponent.weapon());
    ks::Suit* suit = catalogue.GetSuitByID(opponent.suit());

    Player::EquippedItems gear;
    gear.weaponState = ks::WeaponState(weapon ? weapon : catalogue.GetWeaponByID("oldMag"), upgrades);
    gear.suit = suit ? suit : catalogue.GetSuitByID("default");
    // The grenade doesn't come from the friend: it is the first in the catalogue, and without any
    // there the field keeps its default.
    if (!catalogue._Grenades.empty()) gear.grenade = catalogue._Grenades.front();
    for (const std::string& id : opponent.funItems()) {
        if (ks::FunItem* item = catalogue.GetFunItemByID(id)) gear.funItems.push_back(item);
    }
    return gear;
}

}  // namespace

void Screen_Social::Init(ui::LayerManager& layers, const ui::Param& param) {
    Screen::Init(layers, param);
    if (!CreateLayer("social_screen")) return;
    CreateDecor();
    CreateButton(_ButtonShop, "screen_shop");
    CreateButton(_ButtonProgress, "screen_progress");
    CreateButton(_ButtonMap, "screen_map");
    CreateButton(_ButtonInviteFriends, INVITE);
    CreatePortrait(LOGIN);
    // The order must follow the numeric values of SocialTab from zero, because ShowTab casts the
    // index back to a Tab to find the selected one.
    m_tabs = {CreateTab(_TabRank, SHOW_RANK), CreateTab(_TabEvents, SHOW_EVENTS), CreateTab(_TabPvP, SHOW_PVP)};
    m_player.Init("character_social", nullptr, true);
    m_player.EnableManipulating(Inside(_PlayerRotationRect).rect(), layer());

    const Tab asked = param.ValueOr(Params()).showTab;
    ShowTab(asked == Tab::None ? Tab::Rank : asked);
}

void Screen_Social::OnEvent(const ui::Event& e) {
    const std::string& name = e.name();
    if (const Tab tab = TabOf(name); tab != Tab::None) {
        // Tapping the open tab does nothing; a rebuild of it needs a direct call to ShowTab.
        if (tab != m_currentTab) ShowTab(tab);
    } else if (name == LOGIN) {
        StartLogin();
    } else if (name == LOGGED_IN) {
        FireEvent(RECREATE);
    } else if (name == RECREATE) {
        Recreate();
    } else if (name == INVITE) {
        CreateInviteFriendsWindow();
    } else if (name == JOIN) {
        JoinTournament(e.param().ValueOr(false));
    } else if (name == RATINGS) {
        FireEvent({"screen_levelTournament", LevelTournamentParams{m_tournament}});
    } else if (name == Widget_Ranks::COLLECT_REWARD) {
        CollectFriendReward(e.param());
    } else if (name == REWARD_COLLECTED) {
        DestroyDialog();
        // The rebuilt list reads the stored mark of the reward, so the friend's row now shows
        // places and cups where the button was.
        ShowTab(Tab::Rank);
    } else if (name == Widget_Ranks::SELECT_PLAYER) {
        if (const int* row = e.param().As<int>()) SelectPlayer(*row);
    } else {
        Screen::OnEvent(e);
    }
}

void Screen_Social::ManualUpdate() {
    Screen::ManualUpdate();
    // Runs before UpdateEvents, whose rebuild replaces m_tabWidgets and mustn't happen inside this
    // loop.
    for (Widget* widget : m_tabWidgets) widget->ManualUpdate();
    UpdatePlayer();
    if (m_currentTab == Tab::Events) UpdateEvents();
    if (m_joinTournamentRequest) FollowJoin();
    ProcessFacebookLogin(LOGGED_IN);
    CheckAndShowBreakingScreenAndWindows();
}

void Screen_Social::ManualDestroy() {
    m_player.ManualDestroy();
    Screen::ManualDestroy();
}

bool Screen_Social::OnBackButton() {
    // A join confirmed after the screen has gone would be free: the fee is taken here, on the confirmation.
    if (layer() && !m_joinTournamentRequest) FireEvent("screen_main");
    return layer();
}

// Reopens the whole screen on the current tab, so that what depends on the login, such as the
// portrait, is built again. A new cloud version takes precedence: then no screen event is fired.
void Screen_Social::Recreate() {
    DestroyDialog();
    if (!CheckAndShowNewCloudVersion()) FireEvent({"screen_social", Params{m_currentTab}});
}

void Screen_Social::ShowTab(Tab tab) {
    // A tab shown again, as when its tournament ends, keeps the finger held on a button that it shows again.
    const ui::LayerManager::Rebuild rebuild(layers());
    m_currentTab = tab;
    for (int i = 0; i < std::ssize(m_tabs); ++i) m_tabs[i]->SetSelected(static_cast<Tab>(i) == tab);
    // Without both layers there is nothing to draw on, so the tab stays selected but empty.
    if (!RecreateTabLayer()) return;

    if (tab == Tab::Rank) {
        ShowRank();
    } else if (tab == Tab::Events) {
        ShowEvents();
    } else {
        page().CreateImageGroups(_ImageGroupsPvP);
        page().CreateTexts(_TextsPvP);
    }
}

bool Screen_Social::RecreateTabLayer() {
    // The member is emptied first, so that it holds no widget being destroyed, and the widgets go
    // before the layers they were built on.
    for (Widget* widget : std::exchange(m_tabWidgets, {})) DestroyGui(widget);
    DestroyLayer(m_tabLayer);
    DestroyLayer(m_tabLayer2);
    m_tabLayer = CreateLayer("tab_social_screen");
    m_tabLayer2 = CreateLayer("tab_social_screen2");
    if (!m_tabLayer || !m_tabLayer2) return false;
    m_tabLayer->SetOrder(10);
    m_tabLayer2->SetOrder(11);
    m_tabLayer2->SetShader(Renderer2D::FADE_SHADER);
    return true;
}

void Screen_Social::ShowRank() {
    page().CreateImageGroups(_ImageGroupsRank);
    page().CreateTexts(_TextsRank);
    m_ranks = InstantiateGui(_RanksWidget);
    if (!m_ranks) return;
    m_ranks->Init(_RanksPos, rect(), m_tabLayer2);
    m_tabWidgets.emplace_back(m_ranks.get());
    m_setPlayer = true;
}

void Screen_Social::UpdatePlayer() {
    m_player.ManualUpdate();
    m_player.setVisible(m_currentTab == Tab::Rank);
    // The flag is tested last and cleared in the same step: short-circuiting keeps it set until
    // both the model and the list are there, and the player's own row is then selected once for
    // each list built.
    if (m_player.loaded() && m_ranks && std::exchange(m_setPlayer, false)) SelectPlayer(m_ranks->meIndex());
    const glm::ivec2 spot = ui::UI::CalcPos(_PlayerPos);
    // The vertical position is counted from the opposite edge: with a screen 1080 high, a spot at
    // 300 is passed on as 780.
    m_player.SetPlayerPos(spot.x, ui::UI::screenHeight() - spot.y);
}

void Screen_Social::SelectPlayer(int row) {
    if (!m_ranks) return;
    m_ranks->HightlightLine(row);
    if (const auto* opponent = m_ranks->GetPlayerData(row)) ResetPlayer(*opponent);
}

void Screen_Social::ResetPlayer(const ks::Opponents::Opponent& opponent) {
    const Player::EquippedItems gear = GearOf(opponent);
    m_player.ResetPlayer(gear.suit, gear.weaponState, gear.funItems, gear.grenade, SHOWN_GRENADES,
                         SHOWN_FIRST_AID_KITS);
    m_abilityIcons.Show(page(), gear, {_WeaponAbilityIconPos, _SuitAbilityIconPos, _ItemAbilityIconPos});

    // The earlier icon is hidden before the lookup, so a rank without a mission or an icon shows
    // none rather than the last friend's.
    if (m_rankIcon) m_rankIcon->setVisible(false);
    const ks::Mission* mission = MissionOfRank(opponent.rank());
    if (mission && mission->_RankIcon) m_rankIcon = page().CreateImage(mission->_RankIcon, _RankIconPos);
}

void Screen_Social::CollectFriendReward(const ui::Param& param) {
    // CollectReward stores the claim and returns false for a repeated one, so the coins are added
    // once for a friend.
    if (!m_ranks || !m_ranks->CollectReward(param)) return;
    App::account().AddMoney({0, ks::GlobalParams::SOCIAL_REWARD_COINS});
    App::account().Save();
    CreateRewardCoinsDialog(REWARD_COLLECTED);
}

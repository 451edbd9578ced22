/*
 * Fills the map layer with level buttons, the tournament pin and the locks over locations that the
 * account lacks. CreateLevels gathers levels from the account's records, the special level and a
 * joined tournament; for each, CreateLevel has LookOf settle the button's appearance and then
 * makes it. Comparing a level's state with the list of levels that stood open before tells which
 * have just appeared or been passed, and those go to m_levelEffects. The list is changed in a copy
 * of the settings, which is stored after the last level.
 */
#include <algorithm>

#include "account/account.h"
#include "account/catalogue/global_params.h"
#include "account/scores.h"
#include "account/shop/shop_helpers.h"
#include "account/shop/shop_item.h"
#include "core/app.h"
#include "engine/audio/audio_clip.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "level/map_location.h"
#include "menu/map/screen_map.h"
#include "menu/screen_params.h"
#include "online/friends/opponents.h"
#include "online/tournaments/multiplayer.h"

namespace {

using Goals = ks::LevelProgressHelper;
using State = ks::Account::LevelState::State;
using ks::ShopHelpers;

// Passed levels lie under the locks, and buttons over them.
constexpr int PASSED_ORDER = 10;
// Locks start at 100 and take four orders each, so the second fills 200 to 203. The layers stay
// apart while the level list has at most 90 entries (10 + 89 = 99) and there are at most four
// locks, as a fifth would start at 500, where the buttons begin.
constexpr int LOCK_ORDER_STEP = 100;
constexpr int BUTTON_ORDER = 500;

ui::Image::InspectorParams2 WithOrder(ui::Image::InspectorParams2 image, int order) {
    image._Position._Order = order;
    return image;
}

ui::StaticText::InspectorParams WithOrder(ui::StaticText::InspectorParams text, int order) {
    text._Pos._Order = order;
    return text;
}

std::vector<int> FriendsScores(const std::string& levelID) {
    std::vector<int> scores;
    if (ks::Facebook::hasFriendList()) {
        for (const std::string& id : ks::Facebook::friendIDs()) {
            scores.push_back(App::opponents().GetLevelScore(id, levelID));
        }
    } else {
        for (const auto& [id, opponent] : App::opponents().opponents())
            scores.push_back(opponent->GetLevelScore(levelID));
    }
    // A score of -1 stands for no score. Left in, it would keep the list from being empty, and
    // GetPlayerPlace would give a place where no friend has a score.
    std::erase(scores, -1);
    return scores;
}

bool IsPackOfLocations(const ks::ShopItem* product) {
    if (!product || !product->inApp() || product->itemCount() <= 2) return false;
    for (int i = 0; i < product->itemCount(); ++i) {
        if (ShopHelpers::GetType(product->GetItemUID(i)) != ShopHelpers::ItemType::Location) return false;
    }
    return true;
}

/// Null for anything but a store product of one location.
const Location* SoldLocation(const ks::ShopItem* product) {
    if (!product || !product->inApp() || !ShopHelpers::IsSingleItem(product)) return nullptr;
    return dynamic_cast<const Location*>(ShopHelpers::GetLocation(product->GetItemUID(0)));
}

// The picture lies lowest, then the lock and the rank texts, then the title, with the button on
// top, so one lock needs four orders in a row. The offer travels in the button's event and arrives
// in CreateLocationWindow.
void CreateLock(const ui::RectHelper& map, const Location& location, int order, const Window_Location::Params& offer) {
    map.CreateImage(WithOrder(location._MapImage, order));
    map.CreateImage(WithOrder(location._MapLock, order + 1));
    map.CreateText(WithOrder(location._MapUnlockRank, order + 1));
    map.CreateText(WithOrder(location._MapUnlockRank2, order + 1));
    map.CreateText(WithOrder(location._MapTitle, order + 2));
    ui::TextButton::InspectorParams2 button = location._MapUnlockButton;
    button._Position._Order = order + 3;
    map.CreateButton(button, {Window_Location::SHOW, offer});
}

}  // namespace

int Screen_Map::GetPlayerPlace(const std::string& levelID, int playerScore) {
    const std::vector<int> scores = levelID.empty() ? std::vector<int>() : FriendsScores(levelID);
    if (scores.empty()) return -1;
    // With friends' scores of 50, 40, 40 and 10, a player with 40 finds three scores at or above
    // their own and gets place 4.
    return 1 + static_cast<int>(std::ranges::count_if(scores, [&](int score) { return score >= playerScore; }));
}

void Screen_Map::CreateLevels() {
    ks::Account& account = App::account();
    std::vector<std::pair<ks::Level*, State>> levels;
    for (const auto& record : account.levels()) levels.emplace_back(record->level(), record->state());
    // The special and the tournament level go in as Played, which CreateLevel treats as neither
    // new nor passed, so they never touch the list of open levels.
    if (ks::Level* special = account.currentSpecialLevel()) levels.emplace_back(special, State::Played);

    const auto tournament = ks::Multiplayer::GetCurrentTournament();
    // A tournament not joined gives the pin, a joined one gives its level, and a joined one that
    // already has its final prize gives neither.
    if (!tournament || !tournament->joined()) {
        CreateNotJoinedTournamentButton();
    } else if (!tournament->finalPrize()) {
        levels.emplace_back(tournament->level(), State::Played);
    }

    ks::Account::Settings settings = account.settings();
    for (int i = 0; i < std::ssize(levels); ++i) {
        const auto [level, state] = levels[i];
        // The index also counts entries that are no LevelDesc, so button names and orders may have
        // gaps but never repeat.
        if (auto* desc = dynamic_cast<LevelDesc*>(level)) CreateLevel(*desc, state, i, settings.map.levels);
    }
    account.setSettings(std::move(settings));
    account.SaveSettings();
}

void Screen_Map::CreateNotJoinedTournamentButton() {
    const auto tournament = ks::Multiplayer::GetCurrentTournament();
    // Without a tournament the pin leads to where the player logs in for the next one; that needs both services.
    const bool leadsSomewhere = tournament || (ks::Multiplayer::setUp() && ks::Facebook::loginOffered());
    if (App::account().mission()->rank() < 1 || !leadsSomewhere) return;
    m_tournamentButton = InstantiateGui(_NotJoinedTourtamentTimerButtonWidget);
    if (!m_tournamentButton) return;
    m_tournamentButton->Init(tournament ? tournament->timeLeft() : ks::TimeSpan(),
                             {"screen_social", SocialParams{SocialTab::Events}},
                             _NotJoinedTourtamentTimerButtonWidgetPos, rect(), m_mapLayer);
    if (!tournament) m_tournamentButton->HideTimer();
}

// A passed level with a picture gets its button one last time: it is still in openLevels on the
// first map after it was passed, so the completing effect has a button to run on. Later maps show
// only the passed icon.
void Screen_Map::CreateLevel(LevelDesc& level, State state, int index, std::vector<ks::UID>& openLevels) {
    const LevelLook look = LookOf(level, state, index);
    const ui::Style_Image& style = look.button.style;
    const ui::RectHelper place =
        On(m_mapLayer).Inside({look.button.pos, static_cast<float>(style._Width), static_cast<float>(style._Height)});
    const bool passed = state == State::CompletedClosed;
    const bool stoodOpen = std::ranges::count(openLevels, level.prefabUID()) > 0;

    LevelEffect change;
    if (passed && style) change.passedIcon = place.CreateImage(WithOrder(_LevelPassedIcon, PASSED_ORDER + index));
    if (passed && !stoodOpen) return;

    if (look.highlighted) CreateLevelHighlight(place);
    change.level = m_mapLayer->CreateMapLevel(look.button, {"level_" + std::to_string(index), &level});
    if (!change.level) return;
    change.level->setEnabled(look.enabled);
    if (Goals::IsBattery(Goals::GetProgress(&level)))
        change.battaries = CreateBatteryCount(place, look.button.pos._Order);
    if (look.timeLeft) change.level->SetTimer(*look.timeLeft);
    if (look.updated) m_animatedLevels.push_back(change.level);

    const bool appears = state == State::New && !stoodOpen;
    // Without a picture there is no effect and the list stays unchanged, so a later map that has
    // the picture can still show the change.
    if (!style || !(passed || appears)) return;
    // Taken off the list, a passed level meets the early return on the next map; put on it, a new
    // level does not appear a second time.
    if (passed) {
        change.type = LevelEffect::Type::LevelComplete;
        change.battaries = nullptr;
        std::erase(openLevels, level.prefabUID());
    } else {
        openLevels.push_back(level.prefabUID());
    }
    change.effect = place.CreateAnimatedImage(_LevelEffect);
    m_levelEffects.Add(change);
}

// Later steps overrule earlier ones, so their order counts: AddTimedLook may replace the picture
// and disable the button, and AddSurvivalMarks may replace the state icon.
Screen_Map::LevelLook Screen_Map::LookOf(const LevelDesc& level, State state, int index) const {
    LevelLook look;
    look.enabled = state != State::Locked;
    look.button.style = level._Icon;
    look.button.pos = {level._MapX,       level._MapY,        ui::HAlign::Left_C,
                       ui::VAlign::Top_B, ui::SizeScale::Max, BUTTON_ORDER + index};
    look.button.sound = App::globalParams()._GUI._ButtonSound;
    look.button.icon = StateIcon(level, state);

    const ks::LevelProgress* goal = Goals::GetProgress(&level);
    if (Goals::IsBattery(goal) && App::account().batteries() <= 0) look.button.style = level._IconInactive;
    AddTimedLook(level, look);
    if (Goals::IsSurvival(goal)) AddSurvivalMarks(level, look.button);
    return look;
}

ui::Image::InspectorParams2 Screen_Map::StateIcon(const LevelDesc& level, State state) const {
    const ks::LevelProgress* goal = Goals::GetProgress(&level);
    if (Goals::IsBattery(goal) || Goals::IsDailyChallenge(goal) || level.special()) return {};
    // This test must come before the survival one: a new survival level still gets the new icon,
    // and only afterwards is its icon left to AddSurvivalMarks.
    if (state == State::New) return _LevelNewIcon;
    if (Goals::IsSurvival(goal)) return {};
    if (state == State::Dead) return _LevelDeathIcon;
    return state == State::Completed ? _LevelCompleteIcon : ui::Image::InspectorParams2();
}

void Screen_Map::AddTimedLook(const LevelDesc& level, LevelLook& look) const {
    const auto showAsWaiting = [&](ks::TimeSpan timeLeft) {
        look.button.style = level._IconInactive;
        look.button.timer = _LevelTimer;
        look.timeLeft = timeLeft;
    };
    const ks::Account& account = App::account();
    const ks::LevelProgress* goal = Goals::GetProgress(&level);

    if (Goals::IsDailyChallenge(goal)) {
        look.updated = true;
        look.highlighted = !m_dailyChallengeComplete;
        if (m_dailyChallengeComplete) showAsWaiting(account.nextDailyBonusTimeLeft());
    } else if (Goals::IsTournament(goal)) {
        const auto tournament = ks::Multiplayer::GetCurrentTournament();
        if (tournament && (tournament->alive() || tournament->waitResults())) {
            look.button.timer = _TournamentTimer;
            look.updated = true;
            look.timeLeft = tournament->alive() ? tournament->timeLeft() : tournament->resultsTimeLeft();
        }
    }

    // Tested apart from the goal, so that a special level has the last word: until it is ready,
    // the waiting look replaces any timer set above and the button is disabled.
    if (!level.special()) return;
    look.updated = true;
    if (account.isSpecialLevelReady()) {
        look.highlighted = true;
    } else {
        showAsWaiting(account.nextSpecialLevelTimeLeft());
        look.enabled = false;
    }
}

void Screen_Map::AddSurvivalMarks(const LevelDesc& level, ui::MapLevel::InspectorParams& button) const {
    const int score = App::scores().GetLevelScore(level._LevelID);
    // A negative score means none yet, and then the icon from StateIcon stays.
    if (score < 0) return;

    const std::array places{&_LevelMultiplayerPlace1Icon, &_LevelMultiplayerPlace2Icon, &_LevelMultiplayerPlace3Icon,
                            &_LevelMultiplayerPlaceBelow3Icon};
    if (const int place = GetPlayerPlace(level._LevelID, score); place > 0) {
        // Place 1 takes the first icon, while places 4 and 7 both end at the fourth, as min(7, 4)
        // - 1 = 3.
        button.multiplayerIcon = *places[std::min<std::size_t>(place, places.size()) - 1];
    }

    const std::array cups{&_BronzeCupImage, &_SilverCupImage, &_GoldCupImage};
    const int cup = Goals::GetCupNumber(Goals::GetProgress(&level), score);
    // The icon is replaced as a whole, so a score that earns no cup clears the state icon too.
    button.icon = {cup >= 0 && cup < std::ssize(cups) ? *cups[cup] : ui::Style_Image(), _CupImagePos};
}

engine::Ref<ui::StaticText> Screen_Map::CreateBatteryCount(const ui::RectHelper& button, int buttonOrder) const {
    return button.CreateText(std::to_string(App::account().batteries()), WithOrder(_BatteryCount, buttonOrder + 1));
}

void Screen_Map::CreateLevelHighlight(const ui::RectHelper& button) {
    m_animations.push_back(button.CreateAnimatedImage(_LevelLightingEffect));
    m_animations.push_back(button.CreateAnimatedImage(_LevelLightingEffect2));
}

void Screen_Map::CreateLockedLocations() {
    const auto& products = App::globalParams()._ShopItems;
    const auto pack = std::ranges::find_if(products, IsPackOfLocations);
    ks::ShopItem* unlockAll = pack != products.end() ? pack->get() : nullptr;
    // Owning the pack removes every lock at once, without asking the account about single
    // locations.
    if (unlockAll && App::account().IsProductPurchased(unlockAll->productID())) return;

    int order = 0;
    for (ks::ShopItem* product : products) {
        const Location* location = SoldLocation(product);
        if (!location) continue;
        if (App::account().HasLocation(location->prefabUID())) {
            unlockAll = nullptr;  // part of the pack would be paid for twice
        } else {
            // Only locations still locked move the order on, so the first lock gets 100 and the
            // second 200, wherever they stand among the products.
            order += LOCK_ORDER_STEP;
            CreateLock(On(m_mapLayer), *location, order, {product, unlockAll});
        }
    }
}

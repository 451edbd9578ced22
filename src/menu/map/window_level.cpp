/*
 * Builds the start window of one level and carries it from the player's choice to the start of the
 * run. Init shows either Play or a countdown, which UpdateTimer later replaces with Play. Pressing
 * Play leads through OnEvent to OnPlay, which checks batteries and energy, then spends the energy
 * at once or after an offered video is closed. ManualUpdate starts the level when the energy
 * indicator has shown the spending. The shared m_step decides which events still count, so each
 * stage has to set it before the next can run.
 */
#include "menu/map/window_level.h"

#include "account/account.h"
#include "core/app.h"
#include "level/goals/level_progress_helper.h"
#include "level/level_desc.h"
#include "menu/energy/widget_watch_for_reward_button.h"
#include "menu/progress/campaign_end.h"
#include "menu/shop/shop_params.h"

namespace {

using Goals = ks::LevelProgressHelper;

constexpr const char* PLAY = "startLevel_levelWindow";
constexpr const char* BUY_BATTERIES = "buyBatteries_levelWindow";
constexpr const char* CLOSE_VIDEO_OFFER = "closeWatchForRewardWindow_levelWindow";

}  // namespace

void Window_Level::Init(LevelDesc& level, ui::LayerManager& layers) {
    m_level = &level;
    if (!InitWindow(layers, "window_level")) return;
    m_buttonsLayer = CreateLayer("window_level_buttons", ui::RenderLayer::Layer2);
    if (!m_buttonsLayer) return;
    m_buttonsLayer->SetOrder(1);

    // Play and the countdown exclude each other: a level that must be waited for gets no Play
    // button until UpdateTimer makes one.
    if (const auto wait = timeToWait()) {
        m_timer = CreateTimer(*wait, _Timer);
    } else {
        CreatePlayButton();
    }
    On(m_buttonsLayer).CreateButton(_ButtonClose, {CLOSE, m_level});
    CreateEnergy();
    CreateCards();
}

// A special level that is not ready is answered first; one that is ready still has to pass the
// daily challenge check.
std::optional<ks::TimeSpan> Window_Level::timeToWait() const {
    const ks::Account& account = App::account();
    if (m_level->special() && !account.isSpecialLevelReady()) return account.nextSpecialLevelTimeLeft();
    if (Goals::IsDailyChallenge(Goals::GetProgress(m_level)) && account.isDailyChallengeComplete()) {
        return account.nextDailyBonusTimeLeft();
    }
    return std::nullopt;
}

bool Window_Level::needsBattery() const { return Goals::IsBattery(Goals::GetProgress(m_level)); }

void Window_Level::CreatePlayButton() { On(m_buttonsLayer).CreateButton(_ButtonPlay, PLAY); }

// Only the last case sets m_energyIndicator. A null one tells ManualUpdate that there is no
// spending effect to wait for.
void Window_Level::CreateEnergy() {
    if (App::account().HasVIP()) {
        CreateImage(_VIP);
    } else if (App::account().unlimitedEnergy()) {
        CreateImage(_UnlimitedEnergy);
    } else {
        On(m_buttonsLayer).CreateButton(_ChargeEnergyButton, "chargeEnergy");
        m_energyIndicator = CreateWidget(_EnergyIndicatorWidget, _EnergyIndicatorPos);
    }
}

void Window_Level::CreateCards() {
    CreateWidget(_LevelWidget, _LevelPos, m_level, false);
    if (m_level->special()) {
        CreateWidget(_SpecialLevelWidget, _LevelPicturePos, *m_level);
    } else {
        CreateWidget(_LevelPicture, _LevelPicturePos, m_level);
    }
}

void Window_Level::CloseWindow() {
    if (m_step == Step::Choosing) FireEvent({CLOSE, m_level});
}

void Window_Level::OnEvent(const ui::Event& e) {
    Window::OnEvent(e);
    // The step check makes a second Play event harmless, since the first accepted one has already
    // left Choosing.
    if (e.name() == PLAY && m_step == Step::Choosing) {
        OnPlay();
    } else if (e.name() == CLOSE_VIDEO_OFFER && m_step == Step::OfferingVideo) {
        DestroyCustomWindow();
        SpendEnergy();
    } else if (e.name() == BUY_BATTERIES) {
        App::LoadMainMenu(MenuScreen::Shop, ShopParams{.tab = ShopTab::Inventory, .inventoryShowBatteries = true},
                          true);
    }
}

// Both refusals return before the step changes, so the window stays open to another try. With 0
// batteries and 0 energy on a battery level, the battery dialog comes first.
void Window_Level::OnPlay() {
    const ks::Account& account = App::account();
    if (needsBattery() && account.batteries() <= 0) {
        return CreateYesNoDialog("You have no batteries.", "Would you like to buy some?", BUY_BATTERIES);
    }
    if (!account.unlimitedEnergy() && account.energy() <= 0) return CreateNoEnergyDialog();

    // The close button fires CLOSE directly, without the step check in CloseWindow, so its layer
    // is disabled once Play is accepted.
    m_buttonsLayer->setEnabled(false);
    if (OfferVideo()) {
        m_step = Step::OfferingVideo;
    } else {
        SpendEnergy();
    }
}

bool Window_Level::OfferVideo() {
    if (App::account().CalculateCompletedLevels() < 1 || App::account().HasNoAdsItem()) return false;
    if (!Widget_WatchForRewardButton::IsAvailable()) return false;
    CreateWatchForRewardWindow(Widget_WatchForRewardButton::reward(), Widget_WatchForRewardButton::rewardType(),
                               CLOSE_VIDEO_OFFER);
    // Asks whether the window really came up. If not, OnPlay spends the energy at once instead of
    // waiting for a closing event.
    return customWindowPresent();
}

// Does not start the level itself. Unlimited energy passes through the same step, only with
// nothing deducted.
void Window_Level::SpendEnergy() {
    if (!App::account().unlimitedEnergy()) App::account().SpendEnergy();
    m_step = Step::SpendingEnergy;
}

void Window_Level::ManualUpdate() {
    Window::ManualUpdate();
    if (m_energyIndicator) m_energyIndicator->ManualUpdate();
    if (m_timer) UpdateTimer();
    // StartLevel changes the step, so this condition holds for one update only.
    if (m_step == Step::SpendingEnergy && (!m_energyIndicator || m_energyIndicator->spendEffectShown())) StartLevel();
}

void Window_Level::UpdateTimer() {
    m_timer->Update();
    // The map, which begins the next daily challenge, waits while this window covers it.
    if (Goals::IsDailyChallenge(Goals::GetProgress(m_level))) App::account().DailyChallenge_Update();
    if (timeToWait()) return;
    // Clearing m_timer stops further calls from ManualUpdate, so Play is created once.
    std::exchange(m_timer, nullptr)->setVisible(false);
    CreatePlayButton();
}

void Window_Level::StartLevel() {
    m_step = Step::Started;
    if (needsBattery()) App::account().UseBattery();
    // Saved after both the energy and the battery are taken, and before the run begins.
    App::account().Save();
    CampaignEnd::NoteRunStart();
    App::StartGameLevel(m_level);
}

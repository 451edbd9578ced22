/*
 * Builds the title screen and runs the dialogues that can appear over it. `Init` creates the
 * buttons, badges and banners; `OnEvent` turns their events into calls, and `ManualUpdate` does
 * the work that spans frames. Long operations set `m_waitFor` together with the wait window, and
 * the frame work polls the matching one until it ends. Cloud saves go either way: `DownloadGame`
 * replaces the local game at once, while `UploadGame` starts a request that `FollowUpload`
 * watches.
 */
#include "menu/main/screen_main_menu.h"
#include "menu/social/widget_ranks.h"

#include <utility>

#include "account/account.h"
#include "account/scores.h"
#include "account/shop/sale_manager.h"
#include "account/shop/special_offer_shop_item.h"
#include "core/app.h"
#include "core/constants.h"
#include "core/url.h"
#include "menu/map/screen_map.h"
#include "online/ads/ad_manager.h"
#include "online/server/game_server_helper.h"
#include "online/tournaments/multiplayer.h"

namespace {

using Request = ks::GameServer_Azure::IRequest;
using RequestStatus = ks::GameServer_Azure::RequestStatus;
using bmor::ads::AdManager;

constexpr int SESSIONS_BETWEEN_LOGIN_PROMPTS = 10;

bool LoginPromptDue() {
    // Where there is no network to log in to, the prompt could only lead to an error.
    if (!ks::Facebook::initialized() || !ks::Facebook::loginOffered()) return false;
    // Any other first name rules the prompt out.
    if (App::scores().playerName().firstName() != "Player") return false;
    const ks::Account::LocalSettings local = App::account().localSettings();
    // Zero or less means that no prompt was recorded yet. After a prompt in session 7, session 16
    // is too early (9) and session 17 is due (10).
    return local.facebookPromptSessionNumber <= 0 ||
           local.sessionNumber - local.facebookPromptSessionNumber >= SESSIONS_BETWEEN_LOGIN_PROMPTS;
}

// Restarts the count of sessions and writes it out at once, so that the wait carries over to the
// next launches.
void RecordLoginPrompt() {
    ks::Account::LocalSettings local = App::account().localSettings();
    local.facebookPromptSessionNumber = local.sessionNumber;
    App::account().setLocalSettings(local);
    App::account().SaveLocalSettings();
}

}  // namespace

void Screen_MainMenu::Init(ui::LayerManager& layers, const ui::Param& param) {
    AdManager::LoadMoreApp(bmor::ads::AdPlace::Options);
    Screen::Init(layers, param);
    if (!CreateLayer("main_screen")) return;
    CreateDecor();
    CreateButtons();
    m_newsCount = CreateBadge(App::unreadNewsCount(), _NewsNumberPos);
    m_facebookCount = CreateBadge(App::unreadFacebookCount(), _FacebookNumberPos);
    CreateBadge(Widget_Ranks::GetChangesCount(), _SocialNumberPos);

    // A parameter of another type, or none, falls back to default `Params`, which ask for no
    // window.
    if (const Params params = param.ValueOr(Params()); params.showCloudSynkWindow)
        CreateCloudSynkWindow(params.request);
    m_specialOfferButton.Create(*this, _SpecialOfferButtonWidget, _SpecialOfferButtonPos,
                                "specialOffer_mainMenuScreen");
    CreateTournamentButton();
    CreateDiscountBanner();
}

void Screen_MainMenu::CreateButtons() {
    CreateButton(_ButtonPlay, "goMap_mainMenuScreen");
    CreateButton(_ButtonShop, "screen_shop");
    CreateButton(_ButtonProgress, "screen_progress");
    CreateButton(_ButtonOptions, "screen_options");
    CreateButton(_ButtonSocial, "screen_social");
    CreateButton(_ButtonBrashmoorPage, "mainMenuScreen_brashmoorPage");
    CreateButton(_LikeButton, "like_mainMenuScreen");
}

// Returns null for a count of zero, so whoever keeps the result must test it before use.
engine::Ref<Widget_Badge> Screen_MainMenu::CreateBadge(int count, const ui::InspectorPos& pos) const {
    return count > 0 ? CreateWidget(_BageWidget, pos, count) : nullptr;
}

void Screen_MainMenu::CreateTournamentButton() {
    const auto tournament = ks::Multiplayer::GetCurrentTournament();
    if (!tournament) return;
    // A running tournament counts down to its end, a finished one to the end of its results.
    const ks::TimeSpan time = tournament->alive() ? tournament->timeLeft() : tournament->resultsTimeLeft();
    // A player who has joined goes straight to the tournament's lobby, others to the list of
    // events.
    const ui::Event e = tournament->joined() ? ui::Event("screen_levelTournament", LevelTournamentParams{tournament})
                                             : ui::Event("screen_social", SocialParams{SocialTab::Events});
    m_tournamentButton = CreateWidget(_TournamentButtonWidget, _TournamentButtonPos, time, e);
}

void Screen_MainMenu::CreateDiscountBanner() {
    const auto sale = ks::SaleManager::GetMaxDiscountItemMM();
    if (!sale || !sale->discountBannerMini) return;
    // Works on a copy, because the sale's picture replaces the authored one, whose width and
    // height serve as the box.
    ui::TextButton::InspectorParams2 params = _ButtonDiscountBanner;
    params._Button = sale->discountBannerMini.Fitted(params._Button._Width, params._Button._Height);
    // The sale travels inside the event, and `ShowDiscount` reads it back from there.
    const auto banner = CreateButton(params, {"showDiscount_mainMenuScreen", *sale});
    if (banner && !ks::SaleManager::isDiscountsViewed()) At(banner->rect()).CreateImage(_NewDiscountBadge);
}

void Screen_MainMenu::CreateSpecialOfferWindow(SpecialOfferShopItem* offer) {
    // The offer may have changed since the event was made. The check also ensures that the time
    // passed to the window belongs to the offer it shows.
    if (!offer || offer != CurrentOfferButton::currentOffer()) return;
    OpenWindow(_SpecialOfferWindow, offer, App::account().currentOfferTime());
}

void Screen_MainMenu::CreateWaitWindow(WaitFor waitFor) {
    // One wait at a time: a second request leaves the first one's window and purpose in place.
    if (m_waitFor != WaitFor::None) return;
    Screen::CreateWaitWindow();
    m_waitFor = waitFor;
}

void Screen_MainMenu::DestroyWaitWindow() {
    // Clearing the purpose here, in the override, stops the polling in `ManualUpdate` whichever
    // caller closes the window.
    m_waitFor = WaitFor::None;
    Screen::DestroyWaitWindow();
}

void Screen_MainMenu::OnEvent(const ui::Event& e) {
    const std::string& name = e.name();
    if (name == "goMap_mainMenuScreen") {
        Screen_Map::ShowOfferWindow();
        FireEvent("screen_map");
    } else if (name == "mainMenuScreen_brashmoorPage") {
        OpenNews();
    } else if (name == "like_mainMenuScreen") {
        OpenSocialPage();
    } else if (name == "showDiscount_mainMenuScreen") {
        ShowDiscount(e.param());
    } else if (name == "specialOffer_mainMenuScreen") {
        CreateSpecialOfferWindow(e.param().As<SpecialOfferShopItem>());
    } else if (name == "close_specialOfferWindow" || name == "close_loginToFacebookWindow" ||
               name == "thanks_giftWindow") {
        DestroyCustomWindow();
    } else if (name == "login_loginToFacebookWindow") {
        StartLogin();
    } else if (name == "loggedToFacebook_mainMenuScreen") {
        DestroyDialog();
    } else if (name == "download_cloudSynkWindow") {
        DownloadGame(e.param().Shared<Request>());
    } else if (name == "upload_cloudSynkWindow") {
        UploadGame(e.param().As<Request>());
    } else {
        Screen::OnEvent(e);
    }
}

void Screen_MainMenu::OpenNews() {
    App::ResetUnreadNews();
    // The badge was made with the count read in `Init`, so resetting the counter does not change
    // it and it has to be hidden as well.
    if (m_newsCount) m_newsCount->setVisible(false);
    bmor::Url::Open(ks::Constants::brashmoor_SiteUrl());
}

void Screen_MainMenu::OpenSocialPage() {
    App::ResetUnreadFacebook();
    if (m_facebookCount) m_facebookCount->setVisible(false);
    OpenBrashmoorFacebookPage();
}

void Screen_MainMenu::ShowDiscount(const ui::Param& sale) {
    const auto* shown = sale.As<ks::SaleManager::Sale>();
    if (!shown) return;
    FireEvent({"screen_specialOffer", SpecialOffersParams{shown->offer}});
    // From now on the banner is created without its badge for new discounts.
    ks::SaleManager::SetDiscountsViewed();
}

void Screen_MainMenu::ManualUpdate() {
    Screen::ManualUpdate();
    // The flag is dropped after an advert was really shown; until then the question is asked again
    // each frame.
    if (showAds() && AdManager::ShowAppLaunch()) DropShowAds();
    m_specialOfferButton.ManualUpdate();
    if (m_tournamentButton) m_tournamentButton->ManualUpdate();
    // The order of the operands matters: with a window open, `std::exchange` is not reached and
    // the notice stays due for a later frame.
    if (!anyWindowPresent() && std::exchange(m_loadedNoticeDue, false)) CreateOkDialog("The game has been loaded.", "");
    // Asked afresh, because the dialog opened just above must keep the next offer back.
    if (!anyWindowPresent()) OfferCloudSaveOrLogin();

    if (m_waitFor == WaitFor::UploadGameData) {
        FollowUpload();
    } else if (m_waitFor == WaitFor::Facebook && ProcessFacebookLogin("loggedToFacebook_mainMenuScreen")) {
        DestroyWaitWindow();
    }
}

// Called in every frame without a window. A cloud save goes before the login prompt, which then
// waits for a later frame.
void Screen_MainMenu::OfferCloudSaveOrLogin() {
    if (const auto request = ks::GameServerHelper::NewestOrOtherVersionExist()) {
        CreateCloudSynkWindow(request);
    } else if (LoginPromptDue()) {
        OpenWindow(_LoginToFacebookWindow);
        // Recorded on opening, not on the answer, so a player who closes the window is not asked
        // again in the next frame.
        RecordLoginPrompt();
    }
}

void Screen_MainMenu::StartLogin() {
    DestroyCustomWindow();
    // Sets the purpose under which `ManualUpdate` polls `ProcessFacebookLogin`, so the login's
    // outcome is noticed there.
    CreateWaitWindow(WaitFor::Facebook);
    m_facebookStatus = ks::Facebook::Login();
}

void Screen_MainMenu::DownloadGame(const ks::GameServer_Azure::RequestPtr& request) {
    DestroyCustomWindow();
    if (!request) return CreateOkDialog("error", "empty request");
    const auto* saved = request->serverGameData();
    if (request->status() != RequestStatus::Done || !saved) return CreateOkDialog("error", "no server data");
    // A reply that comes back late may still hold the copy that the load replaces; it is decided about too.
    const ks::GameServerHelper::GameData replaced = ks::GameServerHelper::LocalGameData();
    // The local data is copied before this call, since afterwards it describes the loaded game. A
    // failed load returns before the server helper is told of any choice.
    if (!App::Reload(saved->data)) return CreateOkDialog("An error occurred", "during loading");

    ks::GameServer_Azure::DropConnectionTimer();
    ks::GameServerHelper::OverrideGameData(saved, &replaced);
    // The save may bring a daily bonus, whose screen takes this one's place in this very frame and would take the
    // dialog with it; so the dialog is opened by the frame work of whichever main menu is shown next.
    m_loadedNoticeDue = true;
}

void Screen_MainMenu::UploadGame(const Request* request) {
    DestroyCustomWindow();
    if (!request) return CreateOkDialog("An error occurred", "");
    // Saved before the upload is requested, so that the progress made up to now is part of the
    // stored game.
    App::account().Save();
    ks::GameServer_Azure::DropConnectionTimer();
    m_uploadRequest = ks::GameServerHelper::OverrideGameData(request->serverGameData());
    // The wait window sets `m_waitFor`, and with it `FollowUpload` runs each frame.
    if (m_uploadRequest) CreateWaitWindow(WaitFor::UploadGameData);
}

void Screen_MainMenu::FollowUpload() {
    if (!m_uploadRequest) {
        FinishUpload("An error occurred", "");
    } else if (m_uploadRequest->status() == RequestStatus::Error) {
        FinishUpload("An error occurred", m_uploadRequest->error());
    } else if (m_uploadRequest->status() == RequestStatus::Done) {
        // The status is tested before the time, so an answer that arrives in the very frame of the
        // timeout still counts.
        FinishUpload("Game data has been successfully", "uploaded to server.");
    } else if (waitTime() >= ks::Constants::waitUploadGameData()) {
        FinishUpload("Timeout expired", "Check your internet connection");
    }
}

void Screen_MainMenu::FinishUpload(const std::string& text1, const std::string& text2) {
    DestroyWaitWindow();
    CreateOkDialog(text1, text2);
    // Released last, because `text2` may refer to the error text inside the request.
    m_uploadRequest.reset();
}

#pragma once

#include "menu/prompts/window_login_to_facebook.h"
#include "menu/screen_params.h"
#include "menu/shop/window_special_offer.h"
#include "menu/widgets/current_offer_button.h"
#include "menu/widgets/widget_badge.h"
#include "ui/screen.h"

/// The title screen: the ways into the game, the studio's links, and what is on offer right now. It is also where the
/// player chooses between the cloud's saved game and the device's, and is now and then asked to log in.
class Screen_MainMenu : public ui::Screen {
public:
    using Params = MainMenuParams;
    enum class WaitFor { None, Facebook, UploadGameData };

    ui::TextButton::InspectorParams2 _ButtonPlay;
    ui::TextButton::InspectorParams2 _ButtonShop;
    ui::TextButton::InspectorParams2 _ButtonProgress;
    ui::TextButton::InspectorParams2 _ButtonOptions;
    ui::TextButton::InspectorParams2 _ButtonSocial;
    ui::TextButton::InspectorParams2 _ButtonBrashmoorPage;
    ui::TextButton::InspectorParams2 _LikeButton;
    engine::Ref<Widget_Badge> _BageWidget;
    ui::InspectorPos _NewsNumberPos;
    ui::InspectorPos _FacebookNumberPos;
    ui::InspectorPos _SocialNumberPos;
    engine::Ref<Widget_TimerButton> _SpecialOfferButtonWidget;
    ui::InspectorPos _SpecialOfferButtonPos;
    engine::Ref<Window_SpecialOffer> _SpecialOfferWindow;
    engine::Ref<Window_LoginToFacebook> _LoginToFacebookWindow;
    engine::Ref<Widget_TimerButton> _TournamentButtonWidget;
    ui::InspectorPos _TournamentButtonPos;
    ui::TextButton::InspectorParams2 _ButtonDiscountBanner;  ///< Its picture is the box that the sale's is fitted to.
    ui::Image::InspectorParams2 _NewDiscountBadge;           ///< Inside the banner.
    AUTHORED_FIELDS_AFTER(ui::Screen, _ButtonPlay, _ButtonShop, _ButtonProgress, _ButtonOptions, _ButtonSocial,
                          _ButtonBrashmoorPage, _LikeButton, _BageWidget, _NewsNumberPos, _FacebookNumberPos,
                          _SocialNumberPos, _SpecialOfferButtonWidget, _SpecialOfferButtonPos, _SpecialOfferWindow,
                          _LoginToFacebookWindow, _TournamentButtonWidget, _TournamentButtonPos, _ButtonDiscountBanner,
                          _NewDiscountBadge)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void DestroyWaitWindow() override;

private:
    void CreateButtons();
    engine::Ref<Widget_Badge> CreateBadge(int count, const ui::InspectorPos& pos) const;
    void CreateTournamentButton();
    void CreateDiscountBanner();
    void CreateSpecialOfferWindow(SpecialOfferShopItem* offer);
    void CreateWaitWindow(WaitFor waitFor);

    void OpenNews();
    void OpenSocialPage();
    void ShowDiscount(const ui::Param& sale);
    void OfferCloudSaveOrLogin();
    void StartLogin();
    void DownloadGame(const ks::GameServer_Azure::RequestPtr& request);
    void UploadGame(const ks::GameServer_Azure::IRequest* request);
    void FollowUpload();
    void FinishUpload(const std::string& text1, const std::string& text2);

    engine::Ref<Widget_Badge> m_newsCount;
    engine::Ref<Widget_Badge> m_facebookCount;
    CurrentOfferButton m_specialOfferButton;
    engine::Ref<Widget_TimerButton> m_tournamentButton;
    WaitFor m_waitFor = WaitFor::None;
    ks::GameServer_Azure::RequestPtr m_uploadRequest;  // set while the upload is awaited
    static inline bool m_loadedNoticeDue = false;      // a cloud save was loaded, and the player not yet told
};

#pragma once

#include <optional>
#include <vector>

#include "account/profile/records.h"
#include "menu/energy/widget_watch_for_reward_button.h"
#include "menu/map/level_effects.h"
#include "menu/map/window_level.h"
#include "menu/map/window_location.h"
#include "menu/shop/window_special_offer.h"
#include "menu/widgets/current_offer_button.h"
#include "menu/widgets/has_item_indicator.h"
#include "ui/screen.h"

/// The city map, on which every level that the profile knows stands as a button. It is built anew after every change;
/// the profile remembers where it was scrolled to and which levels stood open, so that it can show what has changed.
class Screen_Map : public ui::Screen {
public:
    using LevelEffect = LevelEffects::LevelEffect;

    ui::TextButton::InspectorParams2 _ButtonHome;
    ui::TextButton::InspectorParams2 _ButtonProgress;
    ui::TextButton::InspectorParams2 _ButtonShop;
    ui::TextButton::InspectorParams2 _ButtonSubscription;
    engine::Ref<HasItemIndicator> _HasItemIndicator;
    engine::Ref<Widget_TimerButton> _NotJoinedTourtamentTimerButtonWidget;
    ui::InspectorPos _NotJoinedTourtamentTimerButtonWidgetPos;  ///< On the map.
    engine::Ref<Widget_TimerButton> _SpecialOfferButtonWidget;
    ui::InspectorPos _SpecialOfferButtonPos;
    engine::Ref<Widget_WatchForRewardButton> _WatchForRewardButtonWidget;
    ui::InspectorPos _WatchForRewardButtonPos;
    engine::Ref<Window_SpecialOffer> _SpecialOfferWindow;
    engine::Ref<Window_Level> _LevelWindow;
    engine::Ref<Window_Location> _LocationWindow;

    ui::Style_Image _MapTexture;  ///< Only its width counts; the map's height is fixed.
    int _MapTopBorder = 0;        ///< The bands of the screen that are not the map's.
    int _MapBottomBorder = 0;

    // Inside a level's button.
    ui::Image::InspectorParams2 _LevelNewIcon;
    ui::Image::InspectorParams2 _LevelCompleteIcon;
    ui::Image::InspectorParams2 _LevelDeathIcon;
    ui::Image::InspectorParams2 _LevelPassedIcon;
    ui::Style_Image _BronzeCupImage;
    ui::Style_Image _SilverCupImage;
    ui::Style_Image _GoldCupImage;
    ui::InspectorPos _CupImagePos;
    ui::Image::InspectorParams2 _LevelMultiplayerPlace1Icon;
    ui::Image::InspectorParams2 _LevelMultiplayerPlace2Icon;
    ui::Image::InspectorParams2 _LevelMultiplayerPlace3Icon;
    ui::Image::InspectorParams2 _LevelMultiplayerPlaceBelow3Icon;
    ui::TimeControl::InspectorParams _LevelTimer;
    ui::TimeControl::InspectorParams _TournamentTimer;
    ui::StaticText::InspectorParams _BatteryCount;
    ui::Image_Animated::InspectorParams _LevelLightingEffect;
    ui::Image_Animated::InspectorParams _LevelLightingEffect2;

    ui::Image_Animated::InspectorParams _LevelEffect;  ///< Must not loop.
    int _LevelEffectActionFrame = 0;
    float _LevelEffectSequenceDeltaTime = 0;
    float _LevelEffectCompleteDeltaTime = 0;
    engine::Ref<engine::AudioClip> _LevelEffectSound;

    AUTHORED_FIELDS_AFTER(ui::Screen, _ButtonHome, _ButtonProgress, _ButtonShop, _ButtonSubscription, _HasItemIndicator,
                          _NotJoinedTourtamentTimerButtonWidget, _NotJoinedTourtamentTimerButtonWidgetPos,
                          _SpecialOfferButtonWidget, _SpecialOfferButtonPos, _WatchForRewardButtonWidget,
                          _WatchForRewardButtonPos, _SpecialOfferWindow, _LevelWindow, _LocationWindow, _MapTexture,
                          _MapTopBorder, _MapBottomBorder, _LevelNewIcon, _LevelCompleteIcon, _LevelDeathIcon,
                          _LevelPassedIcon, _BronzeCupImage, _SilverCupImage, _GoldCupImage, _CupImagePos,
                          _LevelMultiplayerPlace1Icon, _LevelMultiplayerPlace2Icon, _LevelMultiplayerPlace3Icon,
                          _LevelMultiplayerPlaceBelow3Icon, _LevelTimer, _TournamentTimer, _BatteryCount,
                          _LevelLightingEffect, _LevelLightingEffect2, _LevelEffect, _LevelEffectActionFrame,
                          _LevelEffectSequenceDeltaTime, _LevelEffectCompleteDeltaTime, _LevelEffectSound)

    // What other screens ask of the next map, which opens at most one window.
    /// Either may be null.
    static void ShowBuyOrDieWindow(ks::ShopItem* weapon, ks::ShopItem* suit);
    static void ShowBuyOrUpgradeWindow() { m_showBuyOrUpgrade = true; }
    static void ShowOfferWindow() { m_showOfferWindow = true; }
    static void PromptRateUs() { m_promptRateUs = true; }
    /// The top bar will blink up from the lowest energy given.
    static void ShowBlinkCharging(int oldEnergy);

    /// Among the friends who have a score there, behind those with the same; -1 when none has.
    static int GetPlayerPlace(const std::string& levelID, int playerScore);

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void ManualDestroy() override;
    bool OnBackButton() override;

    bool onBlinkCharging() const;

private:
    using LevelState = ks::AccountRecords::LevelState;

    struct ShowBuyOrDieWindowParams {
        engine::Ref<ks::ShopItem> weapon;
        engine::Ref<ks::ShopItem> suit;
    };

    /// A level's button before it is made.
    struct LevelLook {
        ui::MapLevel::InspectorParams button;
        std::optional<ks::TimeSpan> timeLeft;
        bool updated = false;  ///< Every frame: the daily challenge, the special level, a timed tournament level.
        bool highlighted = false;
        bool enabled = true;
    };

    ui::Rect VisibleRect() const;
    ui::Rect CreateMapPicture();
    void CreateScroller(const ui::Rect& map);
    void SaveScrollPosition();
    void UpdateLevelEffects();
    bool ShowAdvert();
    void CheckInterruptions();
    void OpenLevel(LevelDesc& level);
    void CloseLevelWindow(const LevelDesc* level);

    // screen_map_levels.cpp
    void CreateLevels();
    void CreateNotJoinedTournamentButton();
    void CreateLevel(LevelDesc& level, LevelState::State state, int index, std::vector<ks::UID>& openLevels);
    LevelLook LookOf(const LevelDesc& level, LevelState::State state, int index) const;
    ui::Image::InspectorParams2 StateIcon(const LevelDesc& level, LevelState::State state) const;
    void AddTimedLook(const LevelDesc& level, LevelLook& look) const;
    void AddSurvivalMarks(const LevelDesc& level, ui::MapLevel::InspectorParams& button) const;
    engine::Ref<ui::StaticText> CreateBatteryCount(const ui::RectHelper& button, int buttonOrder) const;
    void CreateLevelHighlight(const ui::RectHelper& button);
    void CreateLockedLocations();

    // screen_map_windows.cpp
    void OpenDueWindow();
    void OpenRequestedWindow();
    void OpenRandomOffer();
    void CreateOfferButtons();
    void CheckedCreateWatchForRewardButton();
    void CreateSpecialOfferWindow(SpecialOfferShopItem* offer);
    void CreateLocationWindow(const Window_Location::Params* params);
    void CloseWatchForRewardWindow(bool rewardTaken);
    void PurchaseLocation(const ks::ShopItemBase* product);
    bool OnWindowEvent(const ui::Event& e);

    static std::optional<ShowBuyOrDieWindowParams> m_showBuyOrDieParams;
    static inline bool m_showBuyOrUpgrade = false;
    static inline bool m_showOfferWindow = false;
    static inline int m_offerWindowCounter = 0;
    static inline bool m_promptRateUs = false;
    static inline std::optional<int> m_oldBlinkEnergy;  // set while a blink is due

    engine::Ref<ui::Layer> m_mapLayer;
    ui::LayerScroller m_mapLayerScroller;
    engine::Ref<HasItemIndicator> m_hasItemIndicator;
    LevelEffects m_levelEffects;
    std::vector<engine::Ref<ui::Image_Animated>> m_animations;
    std::vector<engine::Ref<ui::MapLevel>> m_animatedLevels;
    engine::Ref<Widget_TimerButton> m_tournamentButton;
    CurrentOfferButton m_specialOfferButton;
    bool m_dailyChallengeComplete = false;  // when the map was built
};

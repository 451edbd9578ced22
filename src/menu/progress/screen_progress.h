/*
 * Keeps the authored looks, places and prefabs of the progress screen apart from the live objects
 * made from them. The private members hold what must be updated, replaced or compared after the
 * interface is built.
 */
#pragma once

#include "menu/cards/mission_cards.h"
#include "menu/shop/widget_shop_item.h"
#include "menu/shop/window_weapon_upgrade.h"
#include "menu/showroom/player_scene_loader.h"
#include "menu/widgets/has_item_indicator.h"
#include "menu/widgets/widget_badge.h"
#include "ui/screen.h"

/// The runner as he stands: his model, his weapon, the current mission, and the ways to the ranks and the friends.
class Screen_Progress : public ui::Screen {
public:
    using Button = ui::TextButton::InspectorParams2;

    Button _ButtonHome;
    Button _ButtonShop;
    Button _ButtonMap;
    Button _ButtonRank;
    Button _ButtonSocial;
    // Only for a signed-in player. It opens the window for the records.
    Button _ButtonPlayGames;
    Button _ButtonGPlus;  ///< In its place until the player has signed in.
    engine::Ref<HasItemIndicator> _HasItemIndicator;
    engine::Ref<Widget_Mission> _MissionWidget;
    ui::InspectorPos _MissionPos;
    engine::Ref<Widget_Shop_Item> _WeaponWidget;
    ui::InspectorPos _WeaponPos;
    engine::Ref<Window_WeaponUpgrade> _WeaponUpgradeWindow;
    ui::InspectorRect _WeaponAbilityIconPos;
    ui::InspectorRect _SuitAbilityIconPos;
    // For the bracelets: it is the third of the places given to AbilityIcons.
    ui::InspectorRect _ItemAbilityIconPos;
    // Counts the levels in the state CompletedClosed only.
    ui::StaticText::InspectorParams _LevelsCompleted;
    ui::InspectorRect _PlayerRotationRect;
    engine::Ref<Widget_Badge> _BageWidget;
    ui::InspectorPos _SocialNumberPos;
    // Names each public field above in the order of declaration, so a field added there belongs
    // here too.
    AUTHORED_FIELDS_AFTER(ui::Screen, _ButtonHome, _ButtonShop, _ButtonMap, _ButtonRank, _ButtonSocial,
                          _ButtonPlayGames, _ButtonGPlus, _HasItemIndicator, _MissionWidget, _MissionPos, _WeaponWidget,
                          _WeaponPos, _WeaponUpgradeWindow, _WeaponAbilityIconPos, _SuitAbilityIconPos,
                          _ItemAbilityIconPos, _LevelsCompleted, _PlayerRotationRect, _BageWidget, _SocialNumberPos)

    void Init(ui::LayerManager& layers, const ui::Param& param) override;
    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    void ManualDestroy() override;
    // False while the model still loads, as nothing else is built before that.
    bool displayed() const override { return m_uiCreated; }
    bool OnBackButton() override;

private:
    void CreateUI();
    void CreateButtons();
    // Also runs when the upgrade window closes, so it has to clear away an earlier card.
    void RecreateWeaponWidget();
    void CreateMissionWidget();

    ui::PlayerSceneLoader m_player;
    engine::Ref<HasItemIndicator> m_hasItemIndicator;
    engine::Ref<Widget_Shop_Item> m_weaponWidget;
    // The card's own layer, so that both can be replaced without touching the rest of the screen.
    engine::Ref<ui::Layer> m_weaponLayer;
    bool m_uiCreated = false;
    // The state for which the buttons were made, not the current one.
    bool m_socialAuthenticated = false;
};

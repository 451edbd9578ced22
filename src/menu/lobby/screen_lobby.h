#pragma once

#include "menu/cards/level_cards.h"
#include "menu/energy/widget_energy_indicator.h"
#include "menu/social/screen_with_portrait.h"

/// What the survival and the tournament lobby share: the energy, the layer of the records and the way from Play to the
/// run. Once Play is accepted it cannot be left, so what was paid for always starts.
class Screen_Lobby : public Screen_WithPortrait {
public:
    ui::TextButton::InspectorParams2 _ButtonPlay;
    ui::TextButton::InspectorParams2 _ButtonClose;
    ui::TextButton::InspectorParams2 _ChargeEnergyButton;
    engine::Ref<Widget_EnergyIndicator> _EnergyIndicatorWidget;
    ui::InspectorPos _EnergyIndicatorPos;
    ui::Image::InspectorParams2 _UnlimitedEnergy;
    ui::Image::InspectorParams2 _VIP;
    engine::Ref<Widget_Level> _LevelWidget;
    ui::InspectorPos _LevelPos;
    ui::InspectorPos _RecordsPos;
    AUTHORED_FIELDS_AFTER(Screen_WithPortrait, _ButtonPlay, _ButtonClose, _ChargeEnergyButton, _EnergyIndicatorWidget,
                          _EnergyIndicatorPos, _UnlimitedEnergy, _VIP, _LevelWidget, _LevelPos, _RecordsPos)

    void OnEvent(const ui::Event& e) override;
    void ManualUpdate() override;
    /// From the energy spent to the run's start.
    bool paying() const override { return m_step == Step::SpendingEnergy || m_step == Step::Started; }
    bool OnBackButton() override;

protected:
    /// What a lobby calls its layer and its events.
    struct Names {
        std::string layer;
        std::string play;
        std::string close;
        std::string login;
        std::string loggedIn;
        std::string chargeEnergy;
    };

    /// Builds all that needs no level. `reopen` leads to a fresh copy of this lobby. False without its layers.
    bool InitLobby(Names names, ui::Event reopen, LevelDesc* level);
    /// Copies a table's template onto the records' layer, and keeps it for the frame work. Like `CreateWidget`.
    template <class Table, class... Data>
    void CreateRecords(engine::Ref<Table> source, const Data&... data) {
        const engine::Ref<Table> table = InstantiateGui(source);
        if (!table) return;
        table->Init(data..., _RecordsPos, rect(), m_layerPlayers);
        m_recordsWidget = table.get();
    }
    /// What a lobby has to update each frame besides the table and the energy.
    virtual void UpdateWidgets() {}

    /// May open a window between Play and the run, whose closing must then call `SpendEnergy`.
    virtual bool OfferVideo() { return false; }
    void SpendEnergy();
    virtual void Leave() { FireEvent("screen_map"); }
    virtual void OnRunStarting() {}

private:
    enum class Step { Choosing, Accepted, SpendingEnergy, Started };

    bool needsBattery() const;
    void CreateEnergy();
    void OnPlay();
    void StartLevel();

    Names m_names;
    ui::Event m_reopen;
    engine::Ref<LevelDesc> m_level;
    engine::Ref<ui::Layer> m_layerPlayers;
    engine::Ref<Widget> m_recordsWidget;
    engine::Ref<Widget_EnergyIndicator> m_energyIndicator;
    Step m_step = Step::Choosing;
};

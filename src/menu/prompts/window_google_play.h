#pragma once

#include "ui/window.h"

/// The way to the platform's leaderboards and achievements. Choosing either closes it.
class Window_GooglePlay : public ui::Window {
public:
    ui::TextButton::InspectorParams2 _ButtonClose;
    ui::TextButton::InspectorParams2 _ButtonLeaderboards;
    ui::TextButton::InspectorParams2 _ButtonAchievements;
    AUTHORED_FIELDS_AFTER(ui::Window, _ButtonClose, _ButtonLeaderboards, _ButtonAchievements)

    void Init(const ui::Event& close, ui::LayerManager& layers);
    void OnEvent(const ui::Event& e) override;
    void CloseWindow() override { FireEvent(m_closeEvent); }

private:
    ui::Event m_closeEvent;
};

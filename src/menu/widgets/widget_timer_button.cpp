/*
 * Pairs a button with a count-down that can be dropped early, while the button goes on working.
 */
#include "menu/widgets/widget_timer_button.h"

void Widget_TimerButton::Init(ks::TimeSpan time, const ui::Event& e, const ui::InspectorPos& pos,
                              const ui::Rect& parent, ui::Layer* layer) {
    if (!InitWidget(pos, parent, layer)) return;
    m_button = CreateButton(_Button, e);
    m_timer = CreateTimer(time, _Timer);
}

void Widget_TimerButton::SetTime(ks::TimeSpan time) {
    if (m_timer) m_timer->setTime(time);
}

void Widget_TimerButton::HideTimer() {
    if (m_timer) m_timer->setVisible(false);
    // With the reference gone, later calls of SetTime and ManualUpdate do nothing.
    m_timer = nullptr;
}

void Widget_TimerButton::ManualUpdate() {
    if (m_timer) m_timer->Update();
}

void Widget_TimerButton::ManualDestroy() {
    // Comes before the button test, so the count-down goes even without a button.
    HideTimer();
    if (!m_button) return;
    m_button->setVisible(false);
    m_button->setEnabled(false);
}

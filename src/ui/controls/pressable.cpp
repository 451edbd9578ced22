/*
 * Tracks one touch from begin to end with two flags: whether the touch is held, and whether the
 * finger is over the button. Every change of the second goes through SetOnButton, which has the
 * derived class redraw. Derived classes supply the hit test, and may replace what a press and a
 * release do.
 */
#include "ui/controls/pressable.h"

#include "engine/host/time.h"

namespace ui {

Pressable::Pressable(EventHandler handler, Event event, engine::Ref<engine::AudioClip> sound)
    : m_eventHandler(std::move(handler)), m_event(std::move(event)), m_sound(sound) {}

void Pressable::setEnabled(bool enabled) {
    if (!enabled) AbortTouch();
    m_enabled = enabled;
}

bool Pressable::OnTouchBegin(int x, int y) {
    // A touch still held is dropped first, so a refused begin leaves none behind.
    AbortTouch();
    if (!m_enabled || engine::Time::realTime() < m_armedAt || !Hits({x, y})) return false;
    m_onTouch = true;
    SetOnButton(true);
    OnPress();
    UI::PlaySound(m_sound);
    return true;
}

bool Pressable::OnTouchMove(int x, int y) {
    if (m_onTouch) SetOnButton(Hits({x, y}));
    return m_onTouch;
}

bool Pressable::OnTouchEnd(int x, int y) {
    // The touch is let go before OnRelease, so an event handler already finds the button
    // unpressed. A release outside still counts as handled.
    if (!AbortTouch()) return false;
    if (Hits({x, y})) OnRelease();
    return true;
}

bool Pressable::AbortTouch() {
    SetOnButton(false);
    return std::exchange(m_onTouch, false);
}

std::optional<bool> Pressable::heldTouch() const { return m_onTouch ? std::optional(m_onButton) : std::nullopt; }

// Takes a touch that began elsewhere, so there is no hit test, arming delay, OnPress or sound.
bool Pressable::TakeOverTouch(bool fingerOver) {
    if (!m_enabled) return false;
    m_onTouch = true;
    SetOnButton(fingerOver);
    return true;
}

void Pressable::Fire(const Event& e) const {
    if (e && m_eventHandler) m_eventHandler(e);
}

void Pressable::SetOnButton(bool onButton) {
    // The flag is stored before UpdateLook, which reads it through pressed().
    if (std::exchange(m_onButton, onButton) != onButton) UpdateLook();
}

}  // namespace ui

#pragma once

#include "ui/controls/control.h"

namespace ui {

/// What all buttons share: one holds a touch from a begin on it to the end, looks pressed while the finger is over it,
/// and fires its event on a release inside.
class Pressable : public Control {
public:
    bool enabled() const override { return m_enabled; }
    /// Disabling drops a held touch.
    void setEnabled(bool enabled) override;
    const Event* event() const override { return &m_event; }

    bool OnTouchBegin(int x, int y) override;
    bool OnTouchMove(int x, int y) override;
    bool OnTouchEnd(int x, int y) override;
    bool OnTouchAbort(int /*x*/, int /*y*/) override { return m_enabled && AbortTouch(); }
    /// Answers whether it held a touch.
    bool AbortTouch();
    std::optional<bool> heldTouch() const override;
    bool TakeOverTouch(bool fingerOver) override;
    /// Takes no touch that begins before this moment of real time.
    void ArmAt(double realTime) { m_armedAt = realTime; }

protected:
    Pressable(EventHandler handler, Event event, engine::Ref<engine::AudioClip> sound);

    virtual bool Hits(engine::Vec2 point) const = 0;
    virtual void UpdateLook() {}
    virtual void OnPress() {}
    virtual void OnRelease() { Fire(m_event); }

    bool pressed() const { return m_onButton; }
    void Fire(const Event& e) const;

private:
    void SetOnButton(bool onButton);

    EventHandler m_eventHandler;
    Event m_event;
    engine::Ref<engine::AudioClip> m_sound;
    double m_armedAt = 0;
    bool m_enabled = true;
    bool m_onTouch = false;
    bool m_onButton = false;
};

}  // namespace ui

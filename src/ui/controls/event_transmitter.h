#pragma once

#include <functional>

#include "ui/controls/control.h"

namespace ui {

/// Hands raw touches to its maker, in their turn among a layer's controls. A missing callback answers false.
/// A maker that goes before the layer must disable it.
class EventTransmitter : public Control {
public:
    using Delegate = std::function<bool(int x, int y)>;

    struct Params {
        Delegate onTouchBeginDelegate;
        Delegate onTouchMoveDelegate;
        Delegate onTouchEndDelegate;
        Delegate onTouchAbortDelegate;
    };

    explicit EventTransmitter(Params params) : m_params(std::move(params)) {}

    bool enabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }

    bool OnTouchBegin(int x, int y) override { return Ask(m_params.onTouchBeginDelegate, x, y); }
    bool OnTouchMove(int x, int y) override { return Ask(m_params.onTouchMoveDelegate, x, y); }
    bool OnTouchEnd(int x, int y) override { return Ask(m_params.onTouchEndDelegate, x, y); }
    bool OnTouchAbort(int x, int y) override { return Ask(m_params.onTouchAbortDelegate, x, y); }

private:
    static bool Ask(const Delegate& delegate, int x, int y) { return delegate && delegate(x, y); }

    Params m_params;
    bool m_enabled = true;
};

}  // namespace ui

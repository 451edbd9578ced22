#pragma once

#include <optional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/base/ref.h"
#include "ui/event.h"
#include "ui/ui.h"

namespace ui {

/// Anything that a layer shows. The layer owns it and takes it along when it goes; everyone else holds a `Ref`.
/// One whose picture or font is missing draws nothing and is otherwise whole.
class ControlBase : public engine::Tracked {
public:
    virtual bool enabled() const { return false; }
    virtual void setEnabled(bool /*enabled*/) {}
    virtual void setVisible(bool /*visible*/) {}
    /// In its layer's pixels.
    virtual Rect rect() const { return {}; }
    virtual void Update() {}
    /// What can be read on it just now.
    virtual std::string shownText() const { return {}; }
};

/// A control that is offered touches while it is enabled, in its layer's pixels. Each call answers whether it took or
/// still holds the touch. Hiding a control does not disable it.
class Control : public ControlBase {
public:
    using EventHandler = ui::EventHandler;

    virtual Rect touchRect() const { return {}; }
    /// What it fires; null for one that fires nothing.
    virtual const Event* event() const { return nullptr; }

    virtual bool OnTouchBegin(int /*x*/, int /*y*/) { return false; }
    virtual bool OnTouchMove(int /*x*/, int /*y*/) { return false; }
    virtual bool OnTouchEnd(int /*x*/, int /*y*/) { return false; }
    virtual bool OnTouchAbort(int /*x*/, int /*y*/) { return false; }
    virtual void OnFocusGet() {}
    virtual void OnFocusLost() {}

    /// For a control that is built again while a finger holds it: whether that finger is over it, or nothing when it
    /// holds no touch.
    virtual std::optional<bool> heldTouch() const { return std::nullopt; }
    /// Takes on the touch that its former self held, as `heldTouch` gave it, with no sound and no new press.
    virtual bool TakeOverTouch(bool /*fingerOver*/) { return false; }
};

}  // namespace ui

#pragma once

#include "ui/screen.h"

namespace ui {

/// A screen inside a screen, on an opaque layer of its own. It has an `Init` of its own whose last argument is the
/// layer manager. It never closes itself: `CloseWindow` fires an event, which its screen answers by destroying it.
class Window : public Screen {
public:
    InspectorRect _WindowRect;
    /// Covers the whole screen behind it.
    Style_Image _Dim;
    AUTHORED_FIELDS_AFTER(Screen, _WindowRect, _Dim)

    /// What the close button and the back key do.
    virtual void CloseWindow() {}
    /// True for a window whose close resumes a run or ends it. The back key on its own dialog then closes that dialog
    /// alone, as the dialog's NO or OK does, and only the next press closes the window: one press must not cost a run
    /// that the player meant to keep. On any other window one press closes its dialog and the window both.
    virtual bool closeActsOnRun() const { return false; }

protected:
    /// Creates the layer, at `order` within its render layer, the dimming and the decoration, and makes `_WindowRect`
    /// the parent of all that follows. False when the layer's name is in use.
    bool InitWindow(LayerManager& layers, const std::string& layerName, RenderLayer renderLayer = RenderLayer::Layer2,
                    int order = 0);
    Ref<TextButton> CreateCloseButton(const TextButton::InspectorParams2& params);
    /// For a button whose tap can't be taken back, as one that replaces a save, on a window that may come by itself
    /// under a finger on its way to what was there: it takes only a touch that begins half a second after it came.
    Ref<TextButton> CreateArmedButton(const TextButton::InspectorParams2& params, const Event& e);
};

}  // namespace ui

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "ui/event.h"
#include "ui/renderer_2d.h"
#include "ui/touch/touch_processor.h"

namespace ui {

class Layer;

/// Owns the layers of the menu, of the run or of the intro, gives one finger at a time to the topmost layer that takes
/// it, and queues the events that they fire. Its owner routes the touches, handles `TakeEvents`, then updates it.
class LayerManager : public engine::Tracked {
public:
    /// Asks for the layers to be sorted again; never queued.
    static constexpr const char* SORT_EVENT = "@lm_sort";

    LayerManager();
    ~LayerManager() override;

    /// Null when the name is in use.
    engine::Ref<Layer> CreateLayer(const std::string& name, RenderLayer renderLayer);
    engine::Ref<Layer> GetLayer(const std::string& name) const;
    void DestroyLayer(const std::string& name);

    void OnEvent(const Event& e);
    /// Empties the queue. What is fired while these are handled waits for the next frame.
    std::vector<Event> TakeEvents() { return std::exchange(m_events, {}); }

    /// Answers whether the interface took the touch.
    bool OnTouch(const Touch& touch);
    /// Cancels the touch that is being followed, so that what holds it fires nothing; the rest of that touch is
    /// refused. For a window that comes up over the finger.
    void AbortTouch();

    void ManualUpdate();
    /// Destroys all layers and forgets the queue.
    void Destroy();

private:
    bool OnTouchBegin(const Touch& touch);
    void SortLayers();

    std::vector<std::unique_ptr<Layer>> m_layers;  // topmost first
    std::vector<Event> m_events;
    bool m_sortLayers = false;
    std::optional<int> m_finger;
    Touch m_lastTouch;  // of the finger followed
    engine::Ref<Layer> m_focusedLayer;
};

}  // namespace ui

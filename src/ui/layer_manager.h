#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "ui/event.h"
#include "ui/layer.h"
#include "ui/renderer_2d.h"
#include "ui/touch/touch_processor.h"

namespace ui {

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
    /// refused.
    void AbortTouch();
    /// For a window that comes up: it takes the touch of what it covers, and leaves alone one held on a layer above it
    /// or on the layer that it builds again.
    void AbortTouchUnder(const Layer& cover);

    /// While one lives, the layers destroyed and created again under the same names are the same thing shown anew:
    /// a button held on the old layer holds the finger on the new one when it comes back in the same place, and its
    /// release fires it. What doesn't come back loses the touch, as a destroyed layer does. They may nest.
    class Rebuild {
    public:
        explicit Rebuild(LayerManager& manager) : m_manager(&manager) { ++manager.m_rebuilding; }
        ~Rebuild();
        Rebuild(const Rebuild&) = delete;
        Rebuild& operator=(const Rebuild&) = delete;

    private:
        engine::Ref<LayerManager> m_manager;
    };

    void ManualUpdate();
    /// Destroys all layers and forgets the queue.
    void Destroy();

private:
    /// The touch of a layer destroyed during a rebuild, until the rebuild ends.
    struct Carried {
        std::string layer;
        RenderLayer renderLayer;
        int order = 0;
        std::optional<Layer::HeldControl> control;
    };

    bool OnTouchBegin(const Touch& touch);
    void SortLayers();
    void EndRebuild();

    std::vector<std::unique_ptr<Layer>> m_layers;  // topmost first
    std::vector<Event> m_events;
    bool m_sortLayers = false;
    std::optional<int> m_finger;
    Touch m_lastTouch;  // of the finger followed
    engine::Ref<Layer> m_focusedLayer;
    int m_rebuilding = 0;
    std::optional<Carried> m_carried;
};

}  // namespace ui

/*
 * Owns the named layers, offers touches to them from the top down and queues the events they fire.
 * One finger is tracked at a time: the layer that takes its touch gets the later phases too. While
 * a `Rebuild` is alive, destroying the focused layer records what it held, and the end of the last
 * rebuild tries to hand the touch to the new layer of the same name.
 */
#include "ui/layer_manager.h"

#include <algorithm>
#include <tuple>

namespace ui {
namespace {

// Holds a `Ref`, so an event fired after the manager is gone is dropped.
EventHandler PosterTo(Ref<LayerManager> manager) {
    return [manager](const Event& e) {
        if (manager) manager->OnEvent(e);
    };
}

}  // namespace

LayerManager::LayerManager() = default;

LayerManager::~LayerManager() { Destroy(); }

Ref<Layer> LayerManager::CreateLayer(const std::string& name, RenderLayer renderLayer) {
    if (GetLayer(name)) return nullptr;
    // In front, so that among equals the newest gets touches first.
    Layer* layer = m_layers.insert(m_layers.begin(), std::make_unique<Layer>(name, renderLayer, PosterTo(this)))->get();
    SortLayers();
    return layer;
}

Ref<Layer> LayerManager::GetLayer(const std::string& name) const {
    const auto found = std::ranges::find(m_layers, name, &Layer::name);
    return found != m_layers.end() ? found->get() : nullptr;
}

void LayerManager::DestroyLayer(const std::string& name) {
    const auto found = std::ranges::find(m_layers, name, &Layer::name);
    if (found == m_layers.end()) return;
    // Taken out of the list before it is destroyed, so the name is already free by then.
    std::unique_ptr<Layer> layer = std::move(*found);
    m_layers.erase(found);
    if (m_focusedLayer == layer.get()) {
        m_focusedLayer = nullptr;
        if (m_rebuilding > 0) {
            // The finger stays tracked here, so its moves still count as handled until
            // `EndRebuild` settles the touch.
            m_carried = Carried{layer->name(), layer->renderLayer(), layer->order(), layer->heldControl()};
        } else {
            m_finger.reset();
        }
    }
    layer->Destroy();
    engine::FreeAfterFrame(std::move(layer));
}

void LayerManager::OnEvent(const Event& e) {
    if (e.name() == SORT_EVENT) {
        // Only noted, because sorting now could shift the layers under the loop in `OnTouchBegin`.
        m_sortLayers = true;
    } else if (e) {
        m_events.emplace_back(e).SetEventHandler(PosterTo(this));
    }
}

bool LayerManager::OnTouch(const Touch& touch) {
    if (touch.phase == Touch::Phase::Begin) return OnTouchBegin(touch);
    if (touch.phase == Touch::Phase::None || m_finger != touch.id) return false;

    m_lastTouch = touch;
    Layer* layer = m_focusedLayer;
    // No layer here means that an opaque one swallowed the touch or that a rebuild is under way;
    // both count as handled.
    if (touch.phase == Touch::Phase::Move) return !layer || layer->OnTouchMove(touch.x, touch.y, touch.deltaTime);

    // Cleared before the layer is told, so whatever its handlers call finds no touch in progress.
    m_finger.reset();
    m_focusedLayer = nullptr;
    const auto handle = touch.phase == Touch::Phase::End ? &Layer::OnTouchEnd : &Layer::OnTouchAbort;
    return !layer || (layer->*handle)(touch.x, touch.y, touch.deltaTime);
}

void LayerManager::AbortTouch() {
    m_carried.reset();
    if (m_finger) OnTouch({*m_finger, m_lastTouch.x, m_lastTouch.y, m_lastTouch.deltaTime, Touch::Phase::Abort});
}

void LayerManager::AbortTouchUnder(const Layer& cover) {
    if (!m_finger) return;
    const auto place = [](RenderLayer renderLayer, int order) { return std::tuple(renderLayer, order); };
    const auto coverPlace = place(cover.renderLayer(), cover.order());
    // In a rebuild the touched layer no longer exists, so its recorded name and place are compared
    // instead. A touch on the cover itself or above it goes on.
    if (m_carried) {
        if (m_carried->layer == cover.name() || place(m_carried->renderLayer, m_carried->order) > coverPlace) return;
    } else if (const Layer* held = m_focusedLayer; held && held != &cover && held->IsAbove(cover)) {
        return;
    }
    AbortTouch();
}

LayerManager::Rebuild::~Rebuild() {
    // Rebuilds can nest, and only the last one to end settles the touch.
    if (m_manager && --m_manager->m_rebuilding == 0) m_manager->EndRebuild();
}

void LayerManager::EndRebuild() {
    const std::optional<Carried> carried = std::exchange(m_carried, std::nullopt);
    if (!carried) return;
    Layer* layer = GetLayer(carried->layer);
    if (layer && carried->control && layer->TakeOverTouch(*carried->control)) {
        m_focusedLayer = layer;
    } else {
        // With no matching layer or control the finger is forgotten, and its remaining phases are
        // refused.
        m_finger.reset();
    }
}

bool LayerManager::OnTouchBegin(const Touch& touch) {
    // The tracked finger comes down again only if its release was lost, as in a frame that its owner skipped.
    if (m_finger == touch.id) OnTouch({touch.id, touch.x, touch.y, touch.deltaTime, Touch::Phase::Abort});
    if (m_finger) return false;

    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        Layer& layer = *m_layers[i];
        if (!layer.enabled()) continue;
        const bool taken = layer.OnTouchBegin(touch.x, touch.y, touch.deltaTime);
        if (!taken && !layer.opaque()) continue;
        m_finger = touch.id;
        m_lastTouch = touch;
        // An opaque layer that refuses still claims the finger, with no focus, so nothing below it
        // sees the touch.
        m_focusedLayer = taken ? &layer : nullptr;
        return true;
    }
    return false;
}

void LayerManager::ManualUpdate() {
    if (std::exchange(m_sortLayers, false)) SortLayers();
    for (const auto& layer : m_layers) layer->ManualUpdate();
}

void LayerManager::SortLayers() {
    std::ranges::stable_sort(m_layers, [](const auto& a, const auto& b) { return a->IsAbove(*b); });
}

void LayerManager::Destroy() {
    while (!m_layers.empty()) DestroyLayer(m_layers.back()->name());
    m_events.clear();
    // A touch swallowed by an opaque layer has no focused layer, so `DestroyLayer` does not
    // release its finger.
    m_finger.reset();
    m_carried.reset();
}

}  // namespace ui

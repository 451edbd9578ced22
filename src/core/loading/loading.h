#pragma once

#include "core/loading/loading_progress.h"
#include "ui/layer.h"

namespace ks {

/// A screen that covers the picture while a scene loads: a layer of its own, with an optional indicator.
/// Its owner updates it late in every frame, and destroying it takes it off the picture.
class Loading {
public:
    virtual ~Loading() = default;

    void ManualUpdate();
    virtual void ManualDestroy() { m_layer.Destroy(); }

    ::ui::Layer& layer() { return m_layer; }

protected:
    Loading(std::string layerName, ::ui::RenderLayer renderLayer) : m_layer(std::move(layerName), renderLayer) {}

    /// Nothing for null.
    void AddProgress(const Inspector_LoadingProgress* progress, const ::ui::InspectorPos& pos);

private:
    ::ui::Layer m_layer;
    Loading_Progress m_loading;
};

}  // namespace ks

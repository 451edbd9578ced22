/*
 * Steps the indicator by real time, so a paused game does not stop it, then updates the layer
 * holding its images.
 */
#include "core/loading/loading.h"

#include "core/ksi_app.h"

namespace ks {

void Loading::ManualUpdate() {
    m_loading.ManualUpdate(ksi::App::realDeltaTime());
    m_layer.ManualUpdate();
}

void Loading::AddProgress(const Inspector_LoadingProgress* progress, const ::ui::InspectorPos& pos) {
    if (progress) m_loading.Init(progress->_LoadingProgress, pos, ::ui::UI::screenRect(), m_layer);
}

}  // namespace ks

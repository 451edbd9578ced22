#include "hud/tutorial/banner.h"

namespace hud {

using enum LayerAnimator::AnimState;

Banner::Banner(const InspectorParams& params, const Motion& motion, ui::LayerManager& layers, const std::string& name)
    : m_layers(layers),
      m_motion(motion),
      m_halves{layers.CreateLayer(name + "1", ui::RenderLayer::Layer1),
               layers.CreateLayer(name + "2", ui::RenderLayer::Layer1)},
      m_slide(motion.duration, Appear, *m_halves[0], *m_halves[1], motion.showSound) {
    for (std::size_t i = 0; i < params._Images.size(); ++i) m_halves[i % 2]->CreateImage(params._Images[i]);
    for (std::size_t i = 0; i < params._Texts.size(); ++i) m_halves[i % 2]->CreateText(params._Texts[i]);
}

Banner::~Banner() {
    for (const ui::Layer* half : m_halves) {
        if (half) m_layers.DestroyLayer(half->name());
    }
}

void Banner::SlideOut() { m_slide = {m_motion.duration, Disappear, *m_halves[0], *m_halves[1], m_motion.hideSound}; }

}  // namespace hud

/*
 * Puts a hint's pictures and texts on two layers and slides them in, and out on request. Show
 * makes both layers before it builds the banner, so a banner never starts with just one. The
 * banner destroys them by name when it goes.
 */
#include "hud/tutorial/banner.h"

namespace hud {

using enum LayerAnimator::AnimState;

std::unique_ptr<Banner> Banner::Show(const InspectorParams& params, const Motion& motion, ui::LayerManager& layers,
                                     const std::string& name) {
    const engine::Ref<ui::Layer> half1 = layers.CreateLayer(name + "1", ui::RenderLayer::Layer1);
    const engine::Ref<ui::Layer> half2 = layers.CreateLayer(name + "2", ui::RenderLayer::Layer1);
    if (half1 && half2) return std::unique_ptr<Banner>(new Banner(params, motion, layers, *half1, *half2));
    // Only the half that was made here is ours to take away.
    if (half1) layers.DestroyLayer(half1->name());
    if (half2) layers.DestroyLayer(half2->name());
    return nullptr;
}

Banner::Banner(const InspectorParams& params, const Motion& motion, ui::LayerManager& layers, ui::Layer& half1,
               ui::Layer& half2)
    : m_layers(layers),
      m_motion(motion),
      m_halves{&half1, &half2},
      m_slide(motion.duration, Appear, half1, half2, motion.showSound) {
    // Of three pictures the first and third go to the first half, the second to the other.
    for (std::size_t i = 0; i < params._Images.size(); ++i) m_halves[i % 2]->CreateImage(params._Images[i]);
    for (std::size_t i = 0; i < params._Texts.size(); ++i) m_halves[i % 2]->CreateText(params._Texts[i]);
}

Banner::~Banner() {
    for (const ui::Layer* half : m_halves) {
        if (half) m_layers.DestroyLayer(half->name());
    }
}

// A new animator starts from the resting place, so halves that were still sliding in jump there
// first.
void Banner::SlideOut() { m_slide = {m_motion.duration, Disappear, *m_halves[0], *m_halves[1], m_motion.hideSound}; }

}  // namespace hud

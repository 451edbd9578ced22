#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hud/tutorial/layer_animator.h"
#include "ui/layer_manager.h"

namespace hud {

/// A hint or a tip on the screen: two halves, each on a layer that lasts as long as it does. It starts by sliding in.
class Banner {
public:
    /// Each list is dealt out to the two halves in turn.
    struct InspectorParams {
        std::vector<ui::Image::InspectorParams2> _Images;
        std::vector<ui::StaticText::InspectorParams> _Texts;
        AUTHORED_FIELDS(_Images, _Texts)

        bool empty() const { return _Images.empty() && _Texts.empty(); }
    };

    struct Motion {
        float duration = 0;
        engine::Ref<engine::AudioClip> showSound;
        engine::Ref<engine::AudioClip> hideSound;
    };

    /// The layers are `name` followed by 1 and 2; their manager must outlive it. Null, and no layer left behind, when
    /// either name is in use.
    static std::unique_ptr<Banner> Show(const InspectorParams& params, const Motion& motion, ui::LayerManager& layers,
                                        const std::string& name);
    Banner(const Banner&) = delete;
    Banner& operator=(const Banner&) = delete;
    ~Banner();

    void SlideOut();
    LayerAnimator& slide() { return m_slide; }
    const LayerAnimator& slide() const { return m_slide; }
    bool leaving() const { return m_slide.animState() == LayerAnimator::AnimState::Disappear; }

private:
    Banner(const InspectorParams& params, const Motion& motion, ui::LayerManager& layers, ui::Layer& half1,
           ui::Layer& half2);

    ui::LayerManager& m_layers;
    Motion m_motion;
    engine::Ref<ui::Layer> m_halves[2];
    LayerAnimator m_slide;
};

}  // namespace hud

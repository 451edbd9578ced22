/*
 * Makes one light in `Init` and uses it again for each flash: `Flash` places it and switches it
 * on, and `ManualUpdate` counts the time and switches it off. Where `Init` makes no light, the
 * other two do nothing.
 */
#include "actors/combat/flash_light.h"

#include <cmath>

#include "core/quality.h"
#include "engine/render/light.h"
#include "engine/scene/attachment.h"

namespace {

constexpr float FLICKER_RATE = 100;  // radians a second

}  // namespace

void FlashLight::Init(const engine::Light* prefab, engine::Transform& owner, engine::Transform* point, float duration,
                      Style style) {
    if (!prefab || !point || !ks::Quality::dynamicLighting()) return;
    m_light = &engine::InstantiateAt(*prefab, owner);
    m_light->setEnabled(false);
    m_lightPoint = point;
    m_duration = duration;
    m_style = style;
}

void FlashLight::Flash() {
    if (!m_light) return;
    m_light->transform().SetPose(m_lightPoint->position(), m_lightPoint->rotation());
    m_light->setEnabled(true);
    // A flash that begins during another one starts the time afresh and lasts its full length.
    m_time = 0;
    m_onLight = true;
}

void FlashLight::ManualUpdate(float dt) {
    if (!m_onLight) return;
    m_time += dt;
    m_onLight = m_time < m_duration;
    // At 100 radians a second the sine changes sign about every 31 ms, so a flickering light is
    // lit and dark by turns of that length.
    m_light->setEnabled(m_onLight && (m_style == Style::Steady || std::sin(m_time * FLICKER_RATE) > 0));
}

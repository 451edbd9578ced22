#pragma once

#include <algorithm>

#include "engine/scene/component.h"

namespace ks {

/// What the runner carries during a run. The profile fills it at the start and takes back what is left at the end;
/// `PlayerInventory` does the using and the picking up.
class Inventory : public engine::Component {
public:
    int ammoInClip() const { return m_ammoInClip; }
    int clipSize() const { return m_clipSize; }
    /// Includes the rounds in the clip.
    int totalAmmo() const { return m_totalAmmo; }
    int grenades() const { return m_grenades; }
    int firstAidKit() const { return m_firstAidKit; }
    int batteries() const { return m_batteries; }
    void setBatteries(int batteries) { m_batteries = std::max(batteries, 0); }
    int food() const { return m_food; }

    void Reset() { m_ammoInClip = m_clipSize = m_totalAmmo = m_grenades = m_firstAidKit = m_batteries = m_food = 0; }
    virtual void Reset(int /*ammo*/, int /*clipSize*/, int /*grenades*/, int /*firstAidKit*/, int /*batteries*/) {}

protected:
    int m_ammoInClip = 0;
    int m_clipSize = 0;
    int m_totalAmmo = 0;
    int m_grenades = 0;
    int m_firstAidKit = 0;
    int m_batteries = 0;
    int m_food = 0;
};

}  // namespace ks

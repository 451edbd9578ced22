#pragma once

namespace ks {

/// The graphics quality switches. All are off until `Init`.
class Quality {
public:
    static void Init(bool low) { m_high = !low; }

    static bool physicObjects() { return m_high; }
    static bool decals() { return m_high; }
    static bool particles() { return m_high; }
    static bool enemyShadowDecals() { return m_high; }
    static bool highSkinQuality() { return m_high; }
    static bool zombieHats() { return m_high; }
    static bool dynamicLighting() { return m_high; }
    /// No device that the game runs on is short enough of memory to change what it loads.
    static constexpr bool lowMemoryDevice() { return false; }

private:
    static inline bool m_high = false;
};

}  // namespace ks

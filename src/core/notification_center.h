#pragma once

namespace ks {

/// The hook for local notifications, of which this platform has none.
class NotificationCenter {
public:
    static void Init() {}
    static void ManualUpdate() {}
    static void OnPause(bool /*pause*/) {}
};

}  // namespace ks

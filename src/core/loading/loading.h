#pragma once

namespace ks {

/// A screen that covers the picture while a scene loads. Its owner updates it late in every frame.
class Loading {
public:
    virtual ~Loading() = default;

    virtual void ManualUpdate() = 0;
    virtual void ManualDestroy() = 0;
};

}  // namespace ks

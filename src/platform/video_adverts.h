#pragma once

#include <functional>
#include <string>

namespace platform {

/// A service that shows full-screen video adverts by placement.
class VideoAdverts {
public:
    enum class Result { Failed, Skipped, Finished };

    virtual ~VideoAdverts() = default;

    virtual bool supported() const = 0;
    virtual void SetDebug(bool debug) = 0;
    virtual void Init(const std::string& gameId, bool testMode) = 0;

    virtual bool IsReady(const std::string& placement) const = 0;
    virtual bool isShowing() const = 0;
    virtual void Show(const std::string& placement, std::function<void(Result)> done) = 0;
};

/// The desktop's is unsupported unless the settings ask for a placeholder: a card with a count-down and Skip.
VideoAdverts& videoAdverts();

}  // namespace platform

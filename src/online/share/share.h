#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/social/facebook.h"

namespace ks {

/// Hands a picture file and a text to the system's share sheet.
class NativeShare {
public:
    /// False if the system could not take the picture.
    static bool Share(const std::string& text, const std::string& picturePath);
};

/// Shares a picture. It counts as shared once the system has it: the game never learns what the player does next.
class Share {
public:
    struct ShareStatus {
        enum class Status { Sharing, Shared, Cancelled, Error };

        Status status = Status::Error;
        std::string errorMessage;
    };

    using ShareStatusPtr = std::shared_ptr<const ShareStatus>;

    static void Init() {}
    /// `png` is a file's bytes. Both it and the text are required; the share sheet has no use for the link.
    static ShareStatusPtr ShareImage(const std::string& text, const std::string& png, const std::string& link);
};

/// Starts shares and social posts for the picture post screen, which owns it, and turns each outcome into an event.
class ShareProcessor {
public:
    struct Event {
        enum class State { None, PostDone, PostFailed, Canceled, Timeout, NoInternetConnection };
        /// IOSShare is the system's share sheet, on every platform.
        enum class ShareType { None, Facebook, IOSShare };

        State state = State::None;
        std::string message;
        ShareType shareType = ShareType::None;
    };

    bool ShareImage(const std::string& text, const std::string& png, const std::string& link);
    bool FacebookShare(const std::string& text, std::unique_ptr<engine::Texture> picture);

    void ManuaUpdate();
    /// The oldest.
    std::optional<Event> PopEvent();

private:
    std::vector<Facebook::ActionStatusPtr> m_facebookPosts;
    std::vector<Share::ShareStatusPtr> m_shares;
    std::deque<Event> m_events;
};

}  // namespace ks

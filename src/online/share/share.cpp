/*
 * Starts picture shares and social posts, and reports how each ended. ShareProcessor keeps the
 * status object of every attempt until ManuaUpdate finds it finished, turns it into an event and
 * lets the status go. Both kinds feed one queue, which PopEvent empties one event at a time. An
 * outcome is therefore seen only after the next ManuaUpdate.
 */
#include "online/share/share.h"

#include "core/data/file_utils.h"
#include "platform/share_sheet.h"

namespace ks {
namespace {

using Event = ShareProcessor::Event;

// None means still under way, which makes ReportFinished keep the status for a later pass.
std::optional<Event> OutcomeOf(const Share::ShareStatus& share) {
    using Status = Share::ShareStatus::Status;
    switch (share.status) {
        case Status::Error: return Event{Event::State::PostFailed, share.errorMessage, Event::ShareType::IOSShare};
        case Status::Cancelled: return Event{Event::State::Canceled, "", Event::ShareType::IOSShare};
        case Status::Shared: return Event{Event::State::PostDone, "", Event::ShareType::IOSShare};
        case Status::Sharing: break;
    }
    return std::nullopt;
}

// The status's own error text is not passed on; the event carries a fixed message.
std::optional<Event> OutcomeOf(const Facebook::ActionStatus& post) {
    using Status = Facebook::ActionStatus::Status;
    switch (post.status) {
        case Status::Error:
            return Event{Event::State::PostFailed, "An error occurred during posting", Event::ShareType::Facebook};
        case Status::Cancelled: return Event{Event::State::Canceled, "", Event::ShareType::Facebook};
        case Status::Done: return Event{Event::State::PostDone, "Posted", Event::ShareType::Facebook};
        case Status::Processing: break;
    }
    return std::nullopt;
}

/// Newest first.
template <class Status>
void ReportFinished(std::vector<std::shared_ptr<const Status>>& statuses, std::deque<Event>& events) {
    // A finished status is only set to null here and erased after the loop, since erasing at once
    // would invalidate the iterator. If two attempts finish before the same pass, the one started
    // last is queued first.
    for (auto status = statuses.rbegin(); status != statuses.rend(); ++status) {
        if (const std::optional<Event> outcome = OutcomeOf(**status)) {
            events.push_back(*outcome);
            status->reset();
        }
    }
    std::erase(statuses, nullptr);
}

}  // namespace

bool NativeShare::Share(const std::string& text, const std::string& picturePath) {
    return platform::shareSheet().Share(picturePath, text);
}

Share::ShareStatusPtr Share::ShareImage(const std::string& text, const std::string& png, const std::string& /*link*/) {
    // A new status starts as Error with no message, so each early or failed way out below reports
    // a failure without setting anything.
    const auto share = std::make_shared<ShareStatus>();
    if (text.empty() || png.empty()) return share;

    // The name is fixed, so each share overwrites the picture of the one before. The sheet is
    // called only once the file has been written.
    const std::string file = FileUtils::tempFolder() + "/share_image.png";
    if (FileUtils::SaveFile(file, Bytes(png.begin(), png.end())) && NativeShare::Share(text, file))
        share->status = ShareStatus::Status::Shared;
    return share;
}

// True says only that the attempt is being tracked. Even a refused share returns true and shows up
// later as a PostFailed event.
bool ShareProcessor::ShareImage(const std::string& text, const std::string& png, const std::string& link) {
    m_shares.push_back(Share::ShareImage(text, png, link));
    return true;
}

bool ShareProcessor::FacebookShare(const std::string& text, std::unique_ptr<engine::Texture> picture) {
    m_facebookPosts.push_back(Facebook::PostPicture(std::move(picture), text));
    return true;
}

void ShareProcessor::ManuaUpdate() {
    ReportFinished(m_shares, m_events);
    ReportFinished(m_facebookPosts, m_events);
}

std::optional<Event> ShareProcessor::PopEvent() {
    if (m_events.empty()) return std::nullopt;
    Event event = std::move(m_events.front());
    m_events.pop_front();
    return event;
}

}  // namespace ks

#include "platform/store.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/host/stored_settings.h"
#include "engine/host/time.h"

namespace platform {
namespace {

using engine::StoredSettings;

constexpr auto ORDER_COUNT_SETTING = "store.orderCount";
constexpr auto SUBSCRIPTIONS_SETTING = "store.subscriptions";  // product ids, one to a line

/// The books only grow, so one that saved.json has lost while the file before it holds it was lost with a damaged
/// file, and comes back from there; set again, it goes on with the next flush.
std::optional<std::string> ReadBooks(const char* key) {
    if (std::optional<std::string> value = StoredSettings::Get(key)) return value;
    std::optional<std::string> previous = StoredSettings::GetPrevious(key);
    if (previous) {
        engine::LogError(fmt::format("\"{}\" is missing; using the last good copy", key));
        StoredSettings::Set(key, *previous);
    }
    return previous;
}

/// Keeps its books in the stored settings, so they reach the disk in the same flush as the grant they stand for.
class DesktopStore final : public Store {
public:
    std::optional<Listing> GetListing(const std::string& productID, int priceInUSDCents) const override {
        if (productID.empty() || priceInUSDCents <= 0) return {};
        return Listing{fmt::format("${}.{:02}", priceInUSDCents / 100, priceInUSDCents % 100), priceInUSDCents / 100.0,
                       "USD"};
    }

    std::optional<std::string> Purchase(const std::string& productID) override {
        if (productID.empty()) return {};

        unsigned long count = 0;
        std::istringstream(ReadBooks(ORDER_COUNT_SETTING).value_or("0")) >> count;
        StoredSettings::Set(ORDER_COUNT_SETTING, std::to_string(++count));
        // The time keeps ids apart when a profile comes back from the cloud to a device that has lost its count.
        return fmt::format("{}.{}.{}", engine::Device::info().id, engine::Time::utcNow().time_since_epoch().count(),
                           count);
    }

    std::optional<std::string> Subscribe(const std::string& productID) override {
        std::optional<std::string> orderID = Purchase(productID);
        std::vector<std::string> active = activeSubscriptions();
        if (orderID && std::ranges::find(active, productID) == active.end()) {
            active.push_back(productID);
            StoredSettings::Set(SUBSCRIPTIONS_SETTING, fmt::to_string(fmt::join(active, "\n")));
        }
        return orderID;
    }

    std::vector<std::string> activeSubscriptions() const override {
        std::vector<std::string> active;
        std::istringstream lines(ReadBooks(SUBSCRIPTIONS_SETTING).value_or(""));
        for (std::string productID; std::getline(lines, productID);) active.push_back(productID);
        return active;
    }
};

}  // namespace

Store& store() {
    static DesktopStore desktopStore;
    return desktopStore;
}

}  // namespace platform

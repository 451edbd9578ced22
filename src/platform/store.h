#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The platform's shop for products that cost real money. It, not the saved profile, knows which subscriptions run.
class Store {
public:
    /// How the store sells a product.
    struct Listing {
        std::string priceText;
        double price = 0;
        std::string currency;
    };

    virtual ~Store() = default;

    /// None for a product that is not on sale.
    virtual std::optional<Listing> GetListing(const std::string& productID, int priceInUSDCents) const = 0;
    /// Answers an order id that no other order has, on any device; none when the order is refused.
    virtual std::optional<std::string> Purchase(const std::string& productID) = 0;
    /// As `Purchase`, and the product is among `activeSubscriptions` from then on.
    virtual std::optional<std::string> Subscribe(const std::string& productID) = 0;
    virtual std::vector<std::string> activeSubscriptions() const = 0;
};

/// The desktop has no shop behind it: every order is filled at once, nothing is charged and subscriptions never lapse.
Store& store();

}  // namespace platform

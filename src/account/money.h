#pragma once

#include "account/saturating.h"
#include "engine/authoring/authored_fields.h"

namespace ks {

/// An amount of the two currencies: cash, earned in runs, and the rarer coins.
/// Neither part is ever negative and sums saturate. Where an amount may be absent, it is a `std::optional<Money>`.
class Money {
public:
    /// An amount as it is written on a template.
    struct Inspector {
        int _Cash = 0;
        int _Coins = 0;
        AUTHORED_FIELDS(_Cash, _Coins)
    };

    static const Money ZERO;

    constexpr Money() = default;
    constexpr Money(int cash, int coins) : m_cash(std::max(cash, 0)), m_coins(std::max(coins, 0)) {}
    constexpr explicit Money(const Inspector& authored) : Money(authored._Cash, authored._Coins) {}

    constexpr int cash() const { return m_cash; }
    constexpr int coins() const { return m_coins; }

    constexpr bool Enough(Money price) const { return m_cash >= price.m_cash && m_coins >= price.m_coins; }
    constexpr bool Insufficient(Money price) const { return !Enough(price); }

    friend constexpr Money operator+(Money a, Money b) {
        return {SaturatingAdd(a.m_cash, b.m_cash), SaturatingAdd(a.m_coins, b.m_coins)};
    }
    /// Leaves no debt: test `Enough` first.
    friend constexpr Money operator-(Money a, Money b) { return {a.m_cash - b.m_cash, a.m_coins - b.m_coins}; }
    friend constexpr Money operator*(Money a, int factor) {
        return {SaturatingMultiply(a.m_cash, factor), SaturatingMultiply(a.m_coins, factor)};
    }
    friend constexpr bool operator==(Money a, Money b) = default;

private:
    int m_cash = 0;
    int m_coins = 0;
};

inline constexpr Money Money::ZERO{};

}  // namespace ks

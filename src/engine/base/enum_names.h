#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

constexpr int FIRST_NAMED_VALUE = -1;
constexpr int NAMED_VALUE_COUNT = 128;

/// The compiler spells out the arguments in the signature: members by name, other values as casts.
template <auto... VALUES>
const char* SignatureOf() {
    return __PRETTY_FUNCTION__;
}

std::vector<std::string> NamesInSignature(std::string_view signature);
std::string NameOfValue(const std::vector<std::string>& names, int value);
std::optional<int> ValueOfName(const std::vector<std::string>& names, std::string_view name);

template <class E>
const std::vector<std::string>& NamesOf() {
    static const auto names = NamesInSignature([]<int... I>(std::integer_sequence<int, I...>) {
        return SignatureOf<static_cast<E>(I + FIRST_NAMED_VALUE)...>();
    }(std::make_integer_sequence<int, NAMED_VALUE_COUNT>()));
    return names;
}

}  // namespace detail

/// The name of a member of an `enum class`, for values from -1 to 126; any other value gives its number.
template <class E>
std::string EnumName(E value) {
    return detail::NameOfValue(detail::NamesOf<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    const std::optional<int> value = detail::ValueOfName(detail::NamesOf<E>(), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace engine

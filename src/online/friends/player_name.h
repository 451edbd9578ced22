#pragma once

#include <string>
#include <utility>

namespace ks {

/// The display name of the player, a friend or a rival in a tournament.
class PlayerName {
public:
    PlayerName() = default;
    PlayerName(std::string firstName, std::string lastName)
        : m_firstName(std::move(firstName)), m_lastName(std::move(lastName)) {}

    const std::string& firstName() const { return m_firstName; }
    const std::string& lastName() const { return m_lastName; }
    bool empty() const { return m_firstName.empty() && m_lastName.empty(); }
    /// "Anna Kowalski"; with no last name the blank stays, as in "Anna ".
    std::string fullName() const { return m_firstName + ' ' + m_lastName; }

    /// The longest of "Anna K.", "Anna" and "An." that fits. A length of 1 fits nothing and gives the first name.
    std::string GetName(int maxLength) const;

    bool operator==(const PlayerName&) const = default;

private:
    std::string m_firstName;
    std::string m_lastName;
};

}  // namespace ks

/*
 * Shortens a name to a maximum length, counted in UTF-16 units rather than bytes so that accented
 * letters are not cut apart.
 */
#include "online/friends/player_name.h"

#include "core/data/text.h"

namespace ks {

std::string PlayerName::GetName(int maxLength) const {
    if (maxLength <= 0) return {};
    const auto room = static_cast<std::size_t>(maxLength);
    const std::u16string first = utils::ToUtf16(m_firstName);

    // The 3 are the blank, the initial and the dot. "Anna" with "Kowalski" gives "Anna K." from 7
    // up, "Anna" for 4 to 6, "An." for 3 and "A." for 2.
    if (!m_lastName.empty() && room >= first.size() + 3) {
        return utils::ToUtf8(first + u' ' + utils::ToUtf16(m_lastName).front() + u'.');
    }
    if (room > 1 && room < first.size()) return utils::ToUtf8(first.substr(0, room - 1) + u'.');
    return m_firstName;
}

}  // namespace ks

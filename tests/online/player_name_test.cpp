/*
 * Checks how PlayerName shortens a name to a given room and how it joins both names in full.
 */
#include "online/friends/player_name.h"

#include <gtest/gtest.h>

namespace ks {
namespace {

TEST(PlayerName, TheShortFormFitsTheRoomAndTheFullOneHasBothNames) {
    const PlayerName anna("Anna", "Kowalski");
    const PlayerName alexandra("Alexandra", "");
    // The dot counts towards the room: "Anna K." needs all 7, so 6 leaves "Anna" and 3 leaves
    // "An.".
    const std::tuple<PlayerName, int, std::string> cases[] = {
        {anna, 7, "Anna K."},
        {anna, 6, "Anna"},
        {anna, 3, "An."},
        {anna, 0, ""},
        {alexandra, 5, "Alex."},
        {alexandra, 1, "Alexandra"},
        {alexandra, 9, "Alexandra"},
    };
    for (const auto& [name, room, shown] : cases) EXPECT_EQ(name.GetName(room), shown) << name.firstName() << room;
    EXPECT_EQ(anna.fullName(), "Anna Kowalski");
    EXPECT_EQ(alexandra.fullName(), "Alexandra ");
}

}  // namespace
}  // namespace ks

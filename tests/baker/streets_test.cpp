#include <gmock/gmock.h>

#include "recipes/streets/layout/fairness.h"

namespace {

using namespace baker::streets;

TEST(StreetRecipes, RefuseHazardsThatLeaveNoFairWay) {
    const Obstacle wall{Obstacle::Kind::Wall, 2}, hurdle{Obstacle::Kind::Hurdle, 1};
    const std::pair<std::vector<Hazard>, const char*> unfair[] = {
        {{{wall, LEFT_LANES, 15}, {wall, RIGHT_LANE, 16}}, "walls close every lane"},
        {{{wall, LEFT_LANE, 10}, {hurdle, RIGHT_LANE, 18}}, "after the last"},
        {{{wall, LEFT_LANE, 26}}, "from both ends"},
        {{{hurdle, ALL_LANES, 7}}, "from both ends"},
        {{{{Obstacle::Kind::Pit, 5}, LEFT_LANE, 15}}, "unfair length"},
    };
    for (const auto& test : unfair) {
        EXPECT_THAT([&] { CheckFairness({.hazards = test.first}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(test.second)));
    }
    EXPECT_NO_THROW(CheckFairness({.hazards = {{wall, LEFT_LANES, 15}, {hurdle, RIGHT_LANE, 15}}}));
}

}  // namespace

#include <gmock/gmock.h>

#include "recipes/streets/layout/construction.h"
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

/// The directions, among the six along the axes, in which the baked piece still has faces.
std::vector<baker::vec3> FacingsLeft(const Piece& piece, const Site& site) {
    const Scenery scenery{.name = "Test"};
    const Plan plan(scenery, piece);
    const baker::Mesh baked = LightAndDivide(site, {}, {}, EyesOn(piece, plan)).flatten();
    std::vector<baker::vec3> facings;
    for (const baker::vec3& axis : {baker::vec3(1, 0, 0), baker::vec3(-1, 0, 0), baker::vec3(0, 1, 0),
                                    baker::vec3(0, -1, 0), baker::vec3(0, 0, 1), baker::vec3(0, 0, -1)}) {
        const auto faces = [&](const baker::Triangle& triangle) {
            return glm::dot(triangle.corners[0].normal, axis) > 0.9f;
        };
        if (std::ranges::any_of(baked.triangles, faces)) facings.push_back(axis);
    }
    return facings;
}

TEST(StreetRecipes, LeaveOutOnlyTheFacesThatNoCameraOnTheRoadCanSee) {
    using baker::vec3;
    Site site(1, {});
    site.box({10, 1, 15}, vec3(2));  // beside the road, short of the camera's height
    // Along a street only its back, away from the road, and its bottom are never seen; from a junction's other road
    // its back is.
    EXPECT_THAT(FacingsLeft({.name = "street"}, site),
                testing::UnorderedElementsAre(vec3(-1, 0, 0), vec3(0, 1, 0), vec3(0, 0, 1), vec3(0, 0, -1)));
    EXPECT_THAT(
        FacingsLeft({.name = "crossroads", .kind = Piece::Kind::Crossroads}, site),
        testing::UnorderedElementsAre(vec3(1, 0, 0), vec3(-1, 0, 0), vec3(0, 1, 0), vec3(0, 0, 1), vec3(0, 0, -1)));
}

}  // namespace

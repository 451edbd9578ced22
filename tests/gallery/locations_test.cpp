/*
 * Pictures each sector of each scenery. The test lists the sectors of a scenery first, then gives
 * every one a street of its own that favours it, sends the runner to it and takes the picture
 * through a camera placed by the runner's heading.
 */
#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "level/scene_settings.h"
#include "support/gallery.h"
#include "support/services.h"
#include "support/street.h"
#include "ui/renderer_2d.h"

namespace {

using Type = ks::Sector::Type;

/// Every piece of a scenery, as the runner's camera sees it on the way in.
class LocationGallery : public testing::TestWithParam<test::Scenery> {
protected:
    // The camera asset's own pose serves as an offset from the runner: it is turned by the heading
    // and added to the street's position. With no turn in the heading, the eye simply stands at
    // the street's position plus the asset's.
    void Picture(const test::Street& street, const std::string& piece) {
        const engine::Quat heading = engine::LookRotation(street.follower.CurrentDirection());
        auto& camera = engine::Instantiate(*engine::Resources::Load<engine::Camera>("Actors/Cameras/street"));
        engine::Transform& eye = camera.transform();
        eye.SetPose(street.position() + heading * eye.position(), heading * eye.rotation());
        camera._CullingMask = ~Renderer2D::GetGuiLayersMask();
        const auto settings = engine::Resources::Load<ks::SceneSettings>("Scenes/" + GetParam().name);
        engine::Instantiate(*settings->_Sky, street.position(), {});
        // Particles are optional, whereas the sky is dereferenced unchecked and so has to be set
        // in every scenery's settings.
        if (settings->_Particles) engine::Instantiate(*settings->_Particles, street.position(), heading);
        game.Picture("location_" + GetParam().name + "_" + piece);
    }

    void Visit(const std::string& piece, Type type) {
        test::Street street(game, GetParam());
        street.steers = false;
        street.Favour(piece);
        street.data.disableSectorRotation = true;
        street.Start([&] {
            if (type == Type::Finish) street.manager().SetShowFinishSector();
        });
        const float joint = street.sectorAt({0, 0, 1})->pointDistances[ks::Side::Up];
        // The stop depends on the type: with a joint at 30, a Street piece is seen from 30, a
        // Finish from 48 and other types from 39. The piece named "start" needs no run.
        if (piece != "start") street.RunTo(joint + (type == Type::Street ? 0 : type == Type::Finish ? 18 : 9));
        Picture(street, piece);
    }

    test::Gallery game;
};

TEST_P(LocationGallery, Pieces) {
    test::StartServices();
    // Names and types are copied out before the first visit, so the visits need nothing from the
    // listed sectors.
    std::vector<std::pair<std::string, Type>> pieces;
    for (const ks::Sector* sector : test::LoadSectorScene(game, GetParam()).GetComponentsInChildren<ks::Sector>(true)) {
        pieces.emplace_back(sector->name(), sector->SectorType());
    }
    for (const auto& [piece, type] : pieces) Visit(piece, type);
}

INSTANTIATE_TEST_SUITE_P(Sceneries, LocationGallery, testing::ValuesIn(test::AllSceneries()),
                         testing::PrintToStringParamName());

}  // namespace

/*
 * Bakes everything that a scenery needs: its templates, the models of its cover, sky, props and
 * pieces, and the scene. For each piece the plan comes first, because the site, the joints and the
 * eyes follow from it; the same site then goes into the model, the door and the scene.
 */
#include "recipes/streets/layout/scenery.h"

#include "kit/model/gltf.h"
#include "recipes/streets/layout/construction.h"
#include "recipes/streets/layout/templates.h"

namespace baker::streets {
namespace {

std::vector<vec3> JointsOf(const Plan& plan) {
    std::vector<vec3> joints;
    for (const Side side : SIDES) {
        if (plan.has(side)) joints.push_back(*plan.joints[side]);
    }
    return joints;
}

void BakePieces(Oven& oven, const Scenery& scenery) {
    SceneWriter writer(scenery);
    for (const Piece& piece : scenery.pieces) {
        const Plan plan(scenery, piece);
        const Site site = BuildPiece(scenery, piece, plan);
        SaveModel(oven, ModelPath(scenery, piece.name),
                  LightAndDivide(site, scenery.lighting, JointsOf(plan), EyesOn(piece, plan)));

        // Stays empty for all but a finish; the writer is handed it either way.
        Model door;
        if (piece.kind == Piece::Kind::Finish) {
            // Stands where LayFinish leaves the doorway open, at z = `length`.
            door = BuildDoor(scenery, site, {0, 0, piece.length});
            SaveModel(oven, ModelPath(scenery, piece.name + "Door"), door);
        }
        writer.add(piece, plan, site, door);
    }
    oven.write("Stages/" + scenery.scene + ".json", writer.scene().dump());
}

void BakeScenery(Oven& oven, const Scenery& scenery) {
    const Site cover = BuildCover(scenery);
    oven.write(TemplatesPath(scenery) + ".json", DescribeTemplates(scenery, cover).dump(1));
    SaveModel(oven, ModelPath(scenery, "cover"), LightAndDivide(cover, scenery.lighting, {vec3(0)}, EyesOnCover()));
    SaveModel(oven, ModelPath(scenery, "sky"), scenery.sky());
    for (const Prop& prop : scenery.props) {
        Mesh mesh({.name = "Materials/Lit"});
        prop.draw(mesh);
        SaveModel(oven, ModelPath(scenery, prop.name), mesh);
    }
    BakePieces(oven, scenery);
}

}  // namespace

void AddScenery(Cookbook& book, const Scenery& scenery, std::source_location caller) {
    // The lambda holds its own copy of the scenery, so it does not depend on how long the caller's
    // lives.
    book.add(
        "streets/" + scenery.name, [scenery](Oven& oven) { BakeScenery(oven, scenery); }, caller);
}

}  // namespace baker::streets

#pragma once

#include <nlohmann/json.hpp>

#include "kit/model/model.h"
#include "recipes/streets/layout/plan.h"

// The game's own descriptions of what was planned and built.
namespace baker::streets {

using Json = nlohmann::ordered_json;

std::string ModelPath(const Scenery& scenery, const std::string& name);
std::string TemplatesPath(const Scenery& scenery);

/// The file of the scenery's descriptors, containers, sky and props, and of the `cover` that was built.
Json DescribeTemplates(const Scenery& scenery, const Site& cover);

/// Gathers the pieces of a scenery into its sector scene.
class SceneWriter {
public:
    explicit SceneWriter(const Scenery& scenery) : m_scenery(scenery) {}

    /// `door` is empty unless the piece is a finish.
    void add(const Piece& piece, const Plan& plan, const Site& site, const Model& door);
    Json scene() const;

private:
    const Scenery& m_scenery;
    Json m_sectors = Json::object();
    Json m_probes = Json::array();
    vec3 m_nextPlace = vec3(0);
};

}  // namespace baker::streets

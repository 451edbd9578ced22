/*
 * Turns planned and built street pieces into the JSON that the game reads. DescribeTemplates gives
 * one table of named templates, while SceneWriter collects the sectors and light probes of one
 * scene, piece by piece, until scene() puts them together. The Describe functions below return
 * plain Json objects; Adopt hangs such an object under a parent and answers the "#name" reference
 * that component fields then store. Templates, models and sectors are tied together by name alone,
 * so a name that changes in one place has to change in all of them.
 */
#include "recipes/streets/layout/templates.h"

#include <algorithm>
#include <numeric>

namespace baker::streets {
namespace {

using enum Piece::Kind;

constexpr float TEMPLATE_SPACING = 128;  // keeps one template's lamps off the next
constexpr float PROBE_SHARE = 0.45f;     // a probe lights a figure from all sides, a lamp only from one
constexpr float MIN_PROBE_RANGE = 5;
// A decal lying exactly in the plane of the ground would flicker against it.
constexpr float STAIN_HEIGHT = 0.016f;
constexpr float PURSUER_SPREAD = 4.3f;  // the last zombies need ground this far to each side of the finish camera
constexpr vec3 FINISH_CAMERA = {2.2f, 2.4f, -12};  // from the door

// Rounds in double, because a float cannot hold three decimals exactly: 0.016f is scaled to about
// 16, rounded to 16 and divided to give 0.016, where the bare float would print with a long tail.
double Rounded(float value) { return std::round(double(value) * 1000) / 1000; }
Json ToJson(vec3 v) { return {Rounded(v.x), Rounded(v.y), Rounded(v.z)}; }
Json ToJson(Color c) { return {Rounded(c.r), Rounded(c.g), Rounded(c.b), Rounded(c.a)}; }
// A braced list of pairs that start with a string becomes a JSON object, while the plain number
// lists above become arrays.
Json ToJson(const Box& box) { return {{"_Center", ToJson(box.center)}, {"_Size", ToJson(box.size)}}; }
Json BoxAround(const Mesh& mesh) { return ToJson(Box{mesh.bounds().center(), mesh.bounds().size()}); }

// The default is an empty object and not a null, so a component without fields is still written as
// {}.
Json ObjectWith(const std::string& component, Json fields = Json::object()) {
    Json object;
    object["components"][component] = std::move(fields);
    return object;
}

// Works on its own copy of the object, so a caller can place the same Json again elsewhere.
Json At(vec3 position, Json object) {
    object["position"] = ToJson(position);
    return object;
}

Json CopyOf(const std::string& path) { return Json::object({{"extends", path}}); }

/// Adds a child named by `kind` and a number, and answers the reference to it.
std::string Adopt(Json& parent, const std::string& kind, Json child) {
    // The count covers children of every kind, so the numbers are unique but not consecutive
    // within a kind: a sector that already holds "Looks" gets "Joint1" as its first joint. A
    // parent without children yet counts as 0. The name has to be made before the child is put in,
    // and children must not be removed in between, or a name could come up twice.
    const std::string name = kind + std::to_string(parent["children"].size());
    parent["children"][name] = std::move(child);
    return "#" + name;
}

std::string KindName(Piece::Kind kind) {
    // Indexed by the value of the enum, so the names must stay in the order of Piece::Kind. The
    // first two kinds share one name and so end up with the same component.
    return std::array{"Street", "Street", "LeftTurn", "RightTurn", "TJunction", "Crossroads", "Finish"}[size_t(kind)];
}

// Writes the halos of a site as sprites next to its model. The lamps are left out here;
// SceneWriter::add turns those of a sector into probes.
Json DescribeLooks(const Scenery& scenery, const std::string& name, const Site& site) {
    Json looks{{"model", ModelPath(scenery, name)}};
    for (const Site::Halo& halo : site.halos) {
        Json sprite = CopyOf("Effects/Street/halo");
        sprite["components"]["SpriteRenderer"] = {{"_Size", Rounded(halo.size)}, {"_Color", ToJson(halo.color)}};
        Adopt(looks, "Halo", At(halo.position, sprite));
    }
    return looks;
}

Json DescribeVolume(const Volume& volume) {
    // The text must be valid JSON, or parse throws, and it must hold an object, since the collider
    // is added to it by key.
    Json object{{"layer", volume.layer}, {"components", Json::parse(volume.components)}};
    object["components"]["BoxCollider"] = ToJson(volume.box);
    // The tag decides what the volume is: with one it becomes a trigger, without one it stays
    // solid. DescribeSector makes the same test to name the child, so the two have to agree.
    if (!volume.tag.empty()) {
        object["tag"] = volume.tag;
        object["components"]["BoxCollider"]["_IsTrigger"] = true;
    }
    return object;
}

// A link with an empty name is left out altogether. The others refer to sibling nodes, which is
// why DescribeSector stores track nodes under their own names and not through Adopt.
Json DescribeTrackNode(const TrackNode& node) {
    Json links = Json::object();
    if (!node.left.empty()) links["LeftPoint"] = "#" + node.left;
    if (!node.forward.empty()) links["ForwardPoint"] = "#" + node.forward;
    if (!node.right.empty()) links["RightPoint"] = "#" + node.right;
    return At(node.position, ObjectWith("TrackPoint", links));
}

/// A street's neighbours are laid before its ends come out of the fog, so it needs no covers; but behind the start
/// there never is a neighbour.
Json DescribeJoint(const Scenery& scenery, const Piece& piece, const Plan& plan, Side side) {
    // Reads the joint without a check, so the caller has to make sure that this side has one;
    // DescribeSector asks plan.has(side) first.
    Json joint = At(*plan.joints[side], ObjectWith("SectorConnectionPoint"));
    // A plain street gets no cover, a start with a straight plan gets one at its Down end, and a
    // piece whose plan is not straight gets one at each of its joints.
    if (!plan.isStraight || (piece.kind == Start && side == Down)) {
        joint["children"]["Cover"] = CopyOf(TemplatesPath(scenery) + "/cover");
        joint["children"]["Cover"]["rotation"] = {0, YawOf(side), 0};
        joint["components"]["SectorConnectionPoint"]["_Cover"] = "#Cover";
    }
    return joint;
}

// Expects a sector that DescribeSector has already filled: update adds three fields to
// Sector_Finish and keeps the joints and the prepared reference that are there.
void AddFinish(Json& sector, const Scenery& scenery, const Piece& piece, const Model& door) {
    const vec3 doorway(0, 0, piece.length);
    Json& children = sector["children"];
    children["Door"] = At(doorway, {{"model", ModelPath(scenery, piece.name + "Door")}});
    for (const Model::Node& leaf : door.nodes) {
        children["Door"]["children"][leaf.name] = ObjectWith("BoxCollider", BoxAround(leaf.mesh));
    }
    vec3 camera = doorway + FINISH_CAMERA;
    // Moves the camera inwards on narrow floors. With a half width of 7 the limit is 7 - 4.3 = 2.7
    // and the camera stays at 2.2; with 6 it would move in to 1.7. The limit takes over below 6.5.
    camera.x = std::min(camera.x, scenery.floorHalfWidth - PURSUER_SPREAD);
    children["Camera"] = At(camera, Json::object());
    sector["components"]["Sector_Finish"].update({{"_Door", "#Door"},
                                                  {"_CameraFinishPoint", "#Camera"},
                                                  {"_StartCharAnimationPoint", std::string("#") + FINISH_WALK}});
}

Json DescribeSector(const Scenery& scenery, const Piece& piece, const Plan& plan, const Site& site) {
    Json sector{{"tag", "sector"}, {"active", false}};
    // Has to match the key under which SceneWriter::add stores the prepared half of the piece.
    Json kind{{"m_preparedSector", "#" + piece.name + "_prepared"}};
    sector["children"]["Looks"] = DescribeLooks(scenery, piece.name, site);
    for (const Side side : SIDES) {
        if (!plan.has(side)) continue;
        const std::string joint = Adopt(sector, "Joint", DescribeJoint(scenery, piece, plan, side));
        // The track point is referred to by name, so plan.track needs a node called PortOf(side)
        // for this side.
        kind["_Points"][NameOf(side)] = {{"connectionPoint", joint}, {"trackPoint", "#" + PortOf(side)}};
    }
    sector["components"]["Sector_" + KindName(piece.kind)] = kind;

    // push_back makes an array of the missing entry, so a sector can carry several colliders where
    // other objects carry a single one. A plan without floors leaves the key out.
    for (const Box& floor : plan.floors) sector["components"]["BoxCollider"].push_back(ToJson(floor));
    for (const TrackNode& node : plan.track) sector["children"][node.name] = DescribeTrackNode(node);
    for (const Volume& volume : plan.volumes)
        Adopt(sector, volume.tag.empty() ? "Solid" : "Trigger", DescribeVolume(volume));
    return sector;
}

/// The references to the spawn points, in the order in which a runner from `side` meets them.
Json InMeetingOrder(const Plan& plan, const std::vector<std::string>& references, Side side) {
    // A side without a joint is measured from the origin. It still gets a list, so that m_respawns
    // holds one entry for each of SIDES, in that order.
    const vec3 entry = plan.joints[side].value_or(vec3(0));
    const auto way = [&](size_t i) { return glm::distance(plan.spawns[i].place, vec2(entry.x, entry.z)); };
    std::vector<size_t> order(references.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices and not references, because the distance is looked up by index. Being stable,
    // it keeps the order of the plan for equal distances: 12, 3 and 12 give 1, 0, 2.
    std::ranges::stable_sort(order, {}, way);

    Json sorted = Json::array();
    for (const size_t i : order) sorted.push_back(references[i]);
    return Json::object({{"respawns", sorted}});
}

Json DescribeSpawn(const Spawn& spawn) {
    Json fields = Json::object();
    // A spawn without an actor gets no _Objects field at all; otherwise the actor is the single
    // candidate.
    if (!spawn.actor.empty()) fields["_Objects"].push_back({{"_Object", spawn.actor}, {"_Weight", 1}});
    return At({spawn.place.x, 0, spawn.place.y}, ObjectWith("Respawn", fields));
}

Json DescribePrepared(const Scenery& scenery, const Plan& plan, const Site& site) {
    Json prepared = Json::object(), fields;
    std::vector<std::string> spawns;
    // Reference i must belong to plan.spawns[i], as InMeetingOrder pairs them by index. All spawns
    // have to be adopted before the lists for the sides are made.
    for (const Spawn& spawn : plan.spawns) spawns.push_back(Adopt(prepared, "Spawn", DescribeSpawn(spawn)));
    for (const Side side : SIDES) fields["m_respawns"].push_back(InMeetingOrder(plan, spawns, side));

    for (const vec3& spot : plan.pickupSpots) {
        fields["m_autoPickables"].push_back(Adopt(prepared, "Spot", At(spot, ObjectWith("AutoPickable"))));
    }
    for (const PlacedProp& prop : plan.props) {
        // Extends the template that DescribeTemplates writes for the prop of this name, so the
        // plan may place just those props that the scenery lists.
        Json object = At(prop.position, CopyOf(TemplatesPath(scenery) + "/" + prop.name));
        object["rotation"] = {0, Rounded(prop.yaw), 0};
        fields["m_physics"].push_back(Adopt(prepared, prop.name, object));
    }
    for (size_t i = 0; i < plan.stains.size(); ++i) {
        const Json stain = CopyOf(i % 2 ? "Effects/Street/soot" : "Effects/Street/stain");
        fields["m_decals"].push_back(Adopt(prepared, "Stain", At(plan.stains[i] + vec3(0, STAIN_HEIGHT, 0), stain)));
    }
    for (const Site::Effect& effect : site.effects) {
        fields["m_particles"].push_back(Adopt(prepared, "Effect", At(effect.position, CopyOf(effect.path))));
    }
    prepared["components"]["SectorPrepared"] = fields;
    return prepared;
}

// Draws the prop into a mesh that is thrown away, merely to measure its box; the visible model is
// given as a path.
Json DescribeProp(const Scenery& scenery, const Prop& prop) {
    Mesh mesh;
    prop.draw(mesh);
    Json object{{"model", ModelPath(scenery, prop.name)}, {"layer", "kickable"}};
    object["components"]["BoxCollider"] = BoxAround(mesh);
    // Must follow the assignment above, which replaces the whole collider. With the collider off
    // and the body kinematic, physics does not move the prop until something switches both over.
    object["components"]["BoxCollider"]["enabled"] = false;
    object["components"]["RigidBody"] = {{"_Mass", Rounded(prop.mass)}, {"_IsKinematic", true}};
    return object;
}

/// Of the pieces of these kinds, and the finish.
Json DescribeContainer(const Scenery& scenery, std::initializer_list<Piece::Kind> kinds) {
    Json slots = Json::object();
    for (const Piece& piece : scenery.pieces) {
        const std::string descriptor = TemplatesPath(scenery) + "/" + piece.name;
        // Stands before the filter, since none of the lists passed in names Finish and the piece
        // would be skipped. Should there be several finishes, the last one wins.
        if (piece.kind == Finish) slots["_FinishSector"] = descriptor;
        if (std::ranges::count(kinds, piece.kind) == 0) continue;
        const std::string slot =
            piece.kind == TJunction ? "_T_JunctionSectors" : "_" + KindName(piece.kind) + "Sectors";
        slots[slot].push_back({{"_Sector", descriptor}, {"_Weight", Rounded(piece.weight)}});
    }
    return ObjectWith("SectorContainer", slots);
}

Json DescribeEnvironment(const Atmosphere& air) {
    // The sun's direction is negated because toSun points at the sun, while the field holds the
    // way the light travels: a y of 0.8 is written as -0.8.
    return ObjectWith("Environment", {{"_FogColor", ToJson(air.fog)},
                                      {"_FogStart", Rounded(air.fogStart)},
                                      {"_FogEnd", Rounded(air.fogEnd)},
                                      {"_AmbientSky", ToJson(air.ambientSky)},
                                      {"_AmbientGround", ToJson(air.ambientGround)},
                                      {"_SunColor", ToJson(air.sun)},
                                      {"_SunDirection", ToJson(-air.toSun)}});
}

}  // namespace

std::string ModelPath(const Scenery& scenery, const std::string& name) {
    return "models/streets/" + scenery.name + "/" + name;
}

std::string TemplatesPath(const Scenery& scenery) { return "Sectors/" + scenery.name; }

Json DescribeTemplates(const Scenery& scenery, const Site& cover) {
    Json templates;
    // Containers, sky, cover, pieces and props share one table, so a piece or prop must not be
    // called "all", "straight" or "cover" either. A silent overwrite would redirect whatever
    // extends the first of the two.
    const auto add = [&](const std::string& name, Json description) {
        if (templates.contains(name)) Fail("{} has two things called {}", scenery.name, name);
        templates[name] = std::move(description);
    };
    add("all", DescribeContainer(scenery, {Street, LeftTurn, RightTurn, TJunction, Crossroads}));
    add("noJunctions", DescribeContainer(scenery, {Street, LeftTurn, RightTurn}));
    add("straight", DescribeContainer(scenery, {Street}));
    add("sky", Json::object({{"model", ModelPath(scenery, "sky")}}));
    add("cover", DescribeLooks(scenery, "cover", cover));
    // A descriptor is just an empty component of the right kind; the content of the piece goes
    // into the scene.
    for (const Piece& piece : scenery.pieces) add(piece.name, ObjectWith("DSector_" + KindName(piece.kind)));
    for (const Prop& prop : scenery.props) add(prop.name, DescribeProp(scenery, prop));
    return Json::object({{"templates", templates}});
}

void SceneWriter::add(const Piece& piece, const Plan& plan, const Site& site, const Model& door) {
    // Takes the current place and moves the next one on in one step, so pieces stand at x = 0,
    // 128, 256 and so on in the order they are added. Both halves of a piece use the same place.
    const vec3 place = std::exchange(m_nextPlace, m_nextPlace + vec3(TEMPLATE_SPACING, 0, 0));
    Json sector = DescribeSector(m_scenery, piece, plan, site);
    if (piece.kind == Finish) AddFinish(sector, m_scenery, piece, door);
    m_sectors[piece.name] = At(place, sector);
    m_sectors[piece.name + "_prepared"] = At(place, DescribePrepared(m_scenery, plan, site));

    for (const Lamp& lamp : site.lamps) {
        // Small lamps give no probe: the one over a house entrance, with a range of 4.5, is
        // skipped, while a lit shop window with 5.5 gets one.
        if (lamp.range < MIN_PROBE_RANGE) continue;
        // The probes sit on the light object and not under a sector, so the place of the piece has
        // to be added to the lamp's own position.
        m_probes.push_back({{"_Position", ToJson(place + lamp.position)},
                            {"_Radius", Rounded(lamp.range)},
                            {"_Color", ToJson(lamp.color * PROBE_SHARE)}});
    }
}

// Reads what add has gathered so far, so it belongs after the last piece. The scenery is held by
// reference and has to outlive the writer.
Json SceneWriter::scene() const {
    Json root = ObjectWith("SectorPrefabs", {{"_LineCount", LANE_COUNT}, {"_LineDistance", LANE_WIDTH}});
    root["tag"] = "sector_prefabs";
    root["children"] = m_sectors;
    Json light = DescribeEnvironment(m_scenery.atmosphere);
    light["components"]["LightProbes"]["_Probes"] = m_probes;

    Json scene;
    scene["objects"] = {{"Sectors", root}, {"Light", light}};
    return scene;
}

}  // namespace baker::streets

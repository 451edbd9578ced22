/*
 * Turns a Model into a binary glTF file. The Writer's constructor fills a tinygltf document with
 * the skin, the nodes with their meshes and materials, and then the clips; encode() writes it out.
 * The data of all accessors and pictures goes into one buffer through addView(), and the rest
 * refers to it by index. Nodes keep their place in the model's list, which is why joints and
 * animation channels can use the model's own indices. Everything with a direction passes through
 * Flipped(), as the file's x axis is the mirror of the model's.
 */
#include "kit/model/gltf.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <glm/gtc/type_precision.hpp>
#include <map>
#include <sstream>

namespace baker {
namespace {

constexpr int MAX_EMBEDDED_TEXTURE = 64;  // palettes travel with their models; atlases are files of their own
constexpr const char* UNLIT = "KHR_materials_unlit";

vec3 Flipped(vec3 v) { return {-v.x, v.y, v.z}; }
// Mirroring x keeps the x part of a rotation and turns y and z around. The result is in glTF's
// order, with w last.
glm::vec4 Flipped(quat q) { return {q.x, -q.y, -q.z, q.w}; }
mat4 Flipped(const mat4& matrix) {
    const mat4 mirror = Transform{.scale = {-1, 1, 1}}.matrix();
    // The mirror is its own inverse: a flipped point is taken back, moved by the matrix and
    // flipped again.
    return mirror * matrix * mirror;
}

/// How a C++ type is described in an accessor.
template <class T>
constexpr std::pair<int, int> LAYOUT = {TINYGLTF_COMPONENT_TYPE_FLOAT, int(sizeof(T) / sizeof(float))};
// The general case uses the number of floats as the type, which matches tinygltf's constants for
// vectors of 2, 3 and 4. A single float and a matrix have constants that do not follow that count,
// so they need entries of their own.
template <>
constexpr std::pair<int, int> LAYOUT<float> = {TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR};
template <>
constexpr std::pair<int, int> LAYOUT<mat4> = {TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4};
template <>
constexpr std::pair<int, int> LAYOUT<uint16_t> = {TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR};
template <>
constexpr std::pair<int, int> LAYOUT<glm::u8vec4> = {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4};

/// The triangles of one material, with equal vertices shared.
struct Streams {
    // One entry per distinct vertex, in the same order in each list. Joints and weights are the
    // exception: they stay empty for a mesh without a skin.
    std::vector<vec3> positions, normals;
    std::vector<vec2> uvs;
    std::vector<glm::u8vec4> colors, joints;
    std::vector<glm::vec4> weights;
    std::vector<uint16_t> indices;
    std::map<std::array<float, 15>, uint16_t> known;

    void add(const Vertex& vertex, const std::vector<int>& jointOfNode) {
        const vec3 p = vertex.position, n = vertex.normal;
        const auto& [r, g, b, a] = vertex.paint.color;
        const glm::vec4 c = glm::round(glm::clamp(glm::vec4(r, g, b, a), 0.0f, 1.0f) * 255.0f);
        const vec2 uv = vertex.paint.uv;
        const auto& [bone, other, share] = vertex.binding;
        // The 15 numbers are position 3, normal 3, colour 4, uv 2 and binding 3. The colour is
        // already rounded to bytes, so vertices whose colours differ by less than the file can
        // hold are shared. The index offered is the one a new vertex would get; a known vertex
        // keeps its first.
        const auto [entry, isNew] = known.try_emplace(
            {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, uv.x, uv.y, float(bone), float(other), share},
            uint16_t(positions.size()));
        indices.push_back(entry->second);
        if (!isNew) return;
        // The highest index handed out is therefore 65534. 65535 must stay unused, since glTF
        // reserves the largest value for restarting a primitive.
        if (positions.size() == UINT16_MAX) Fail("a mesh has too many vertices of one material");
        positions.push_back(Flipped(p));
        normals.push_back(Flipped(n));
        uvs.push_back(uv);
        colors.emplace_back(c);
        if (!jointOfNode.empty()) addBinding(vertex.binding, jointOfNode);
    }

    /// The heavier bone goes first, and an unused slot holds joint 0.
    void addBinding(Binding binding, const std::vector<int>& jointOfNode) {
        // `share` is the weight of `other`. A share of 0.7 swaps the two bones and becomes 0.3,
        // which gives the weights 0.7 and 0.3.
        if (binding.share > 0.5f) binding = {binding.other, binding.bone, 1 - binding.share};
        // The same bone named twice becomes a single one with the full weight.
        const float share = binding.bone == binding.other ? 0 : binding.share;
        const int first = jointOfNode.at(binding.bone), second = share > 0 ? jointOfNode.at(binding.other) : 0;
        if (first < 0 || second < 0) Fail("a vertex is bound to a node that is no bone");
        joints.emplace_back(first, second, 0, 0);
        weights.emplace_back(1 - share, share, 0, 0);
    }
};

/// Which parts of a node some clip moves. Every clip keys those, so that none inherits a pose from another.
struct Driven {
    bool position = false, rotation = false, scale = false;
};

class Writer {
public:
    explicit Writer(const Model& model) : m_model(model) {
        m_file.asset.version = "2.0";
        m_file.asset.generator = "Kestrow baker";
        m_file.buffers.resize(1);
        m_file.scenes.resize(1);
        m_file.defaultScene = 0;
        // Must come before the nodes: it fills m_jointOfNode, which skinned meshes look up while
        // their vertices are added.
        addSkin();
        for (const Model::Node& node : model.nodes) addNode(node);
        addClips();
        // glTF does not allow a buffer of no bytes, so a model without any data has none.
        if (m_file.bufferViews.empty()) m_file.buffers.clear();
    }

    std::string encode() {
        std::ostringstream bytes;
        tinygltf::TinyGLTF io;
        // The pictures already lie in the buffer as PNG, so there is nothing for an image writer
        // to do.
        io.SetImageWriter(nullptr, nullptr);
        if (!io.WriteGltfSceneToStream(&m_file, bytes, false, true)) Fail("cannot encode the model");
        return std::move(bytes).str();
    }

private:
    int addView(const void* data, size_t size, int target) {
        std::vector<unsigned char>& buffer = m_file.buffers[0].data;
        tinygltf::BufferView& view = m_file.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = size;
        view.target = target;
        const auto* bytes = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), bytes, bytes + size);
        // Pads to a multiple of 4, so that the next view starts where floats may be read: after 10
        // bytes it starts at 12. byteLength keeps the true 10.
        buffer.resize((buffer.size() + 3) / 4 * 4);
        return int(m_file.bufferViews.size()) - 1;
    }

    template <class T>
    int addAccessor(const std::vector<T>& values, int target = 0) {
        // This reference stays valid through addView(), which adds views and bytes but no
        // accessors.
        tinygltf::Accessor& accessor = m_file.accessors.emplace_back();
        accessor.bufferView = addView(values.data(), values.size() * sizeof(T), target);
        accessor.count = values.size();
        std::tie(accessor.componentType, accessor.type) = LAYOUT<T>;
        return int(m_file.accessors.size()) - 1;
    }

    void addSkin() {
        tinygltf::Skin skin;
        std::vector<mat4> inverseBinds;
        for (int i = 0; i < int(m_model.nodes.size()); ++i) {
            // The number of joints so far is the index the next one gets: a plain node followed by
            // two bones gives -1, 0, 1.
            m_jointOfNode.push_back(m_model.nodes[i].isBone ? int(skin.joints.size()) : -1);
            if (!m_model.nodes[i].isBone) continue;
            skin.joints.push_back(i);
            inverseBinds.push_back(Flipped(glm::inverse(m_model.matrixOf(i, m_model.restPose()))));
        }
        // Bones without a skinned mesh are ordinary nodes and need no skin. When one is written it
        // is the only one, so addNode() can refer to skin 0.
        if (std::ranges::none_of(m_model.nodes, &Model::Node::isSkinned)) return;
        skin.inverseBindMatrices = addAccessor(inverseBinds);
        m_file.skins.push_back(skin);
    }

    void addNode(const Model::Node& source) {
        tinygltf::Node node;
        node.name = source.name;
        const vec3 position = Flipped(source.rest.position), scale = source.rest.scale;
        const glm::vec4 rotation = Flipped(source.rest.rotation);
        if (position != vec3(0)) node.translation = {position.x, position.y, position.z};
        // A unit quaternion with w = 1 turns nothing. Values equal to glTF's defaults are left
        // out.
        if (rotation.w != 1) node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        if (scale != vec3(1)) node.scale = {scale.x, scale.y, scale.z};
        if (!source.mesh.triangles.empty()) node.mesh = addMesh(source);
        if (source.isSkinned) node.skin = 0;
        // at() looks among the nodes written so far, so a parent must come before its children in
        // the model.
        auto& siblings =
            source.parent == Model::NO_PARENT ? m_file.scenes[0].nodes : m_file.nodes.at(source.parent).children;
        // Has to happen before the push below: `siblings` may refer into m_file.nodes, which can
        // move when it grows. The size before that push is the new node's index.
        siblings.push_back(int(m_file.nodes.size()));
        m_file.nodes.push_back(node);
    }

    int addMesh(const Model::Node& node) {
        const std::vector<int> jointOfNode = node.isSkinned ? m_jointOfNode : std::vector<int>();
        std::map<int, Streams> parts;
        for (const Triangle& triangle : node.mesh.triangles) {
            // Mirroring turns the winding around, and swapping the last two corners restores it;
            // otherwise the front faces would be culled.
            for (const int corner : {0, 2, 1}) parts[triangle.material].add(triangle.corners[corner], jointOfNode);
        }
        tinygltf::Mesh mesh;
        mesh.name = node.name;
        for (const auto& [material, streams] : parts) {
            mesh.primitives.push_back(addPrimitive(streams));
            mesh.primitives.back().material = addMaterial(node.mesh.materials[material]);
        }
        m_file.meshes.push_back(mesh);
        return int(m_file.meshes.size()) - 1;
    }

    tinygltf::Primitive addPrimitive(const Streams& streams) {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.indices = addAccessor(streams.indices, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        // The accessor returned is good only until the next one is added, so `positions` gets its
        // limits before the normals follow.
        const auto attribute = [&](const char* name, const auto& values) -> tinygltf::Accessor& {
            primitive.attributes[name] = addAccessor(values, TINYGLTF_TARGET_ARRAY_BUFFER);
            return m_file.accessors.back();
        };
        // glTF demands the limits of POSITION. They are taken from the stored positions, which are
        // already flipped.
        Bounds bounds;
        for (const vec3& position : streams.positions) bounds.include(position);
        tinygltf::Accessor& positions = attribute("POSITION", streams.positions);
        positions.minValues = {bounds.low.x, bounds.low.y, bounds.low.z};
        positions.maxValues = {bounds.high.x, bounds.high.y, bounds.high.z};
        attribute("NORMAL", streams.normals);
        attribute("TEXCOORD_0", streams.uvs);
        // Normalized makes readers take the bytes 0 to 255 as 0 to 1.
        attribute("COLOR_0", streams.colors).normalized = true;
        if (!streams.joints.empty()) {
            attribute("JOINTS_0", streams.joints);
            attribute("WEIGHTS_0", streams.weights);
        }
        return primitive;
    }

    int addMaterial(const Material& source) {
        // Materials are shared across the whole file by name: the first one with a name is
        // written, and later ones with that name use it whatever their settings.
        const auto known = std::ranges::find(m_file.materials, source.name, &tinygltf::Material::name);
        if (known != m_file.materials.end()) return int(known - m_file.materials.begin());

        using enum Material::Blend;
        tinygltf::Material material;
        material.name = source.name;
        material.doubleSided = source.twoSided;
        material.alphaMode = source.blend == Opaque ? "OPAQUE" : source.blend == Cutout ? "MASK" : "BLEND";
        // Without this line glTF's default of 1 would make everything metal.
        material.pbrMetallicRoughness.metallicFactor = 0;
        // A wider texture is not written, and the material then carries only its name and
        // settings.
        if (source.texture && source.texture->width() <= MAX_EMBEDDED_TEXTURE) {
            material.pbrMetallicRoughness.baseColorTexture.index = addTexture(*source.texture);
        }
        if (!source.lit) {
            material.extensions[UNLIT] = tinygltf::Value(tinygltf::Value::Object());
            // Assigned rather than appended, so the extension is listed once however many
            // materials use it.
            m_file.extensionsUsed = {UNLIT};
        }
        m_file.materials.push_back(material);
        return int(m_file.materials.size()) - 1;
    }

    int addTexture(const Image& picture) {
        const std::string png = picture.encodePng();
        tinygltf::Image& image = m_file.images.emplace_back();
        image.mimeType = "image/png";
        image.bufferView = addView(png.data(), png.size(), 0);
        m_file.textures.emplace_back().source = int(m_file.images.size()) - 1;
        return int(m_file.textures.size()) - 1;
    }

    // Samples all clips before it writes any, because what one clip moves decides which channels
    // the others need.
    void addClips() {
        std::vector<std::vector<Pose>> sampled;
        std::vector<Driven> driven(m_model.nodes.size());
        for (const Clip& clip : m_model.clips) {
            std::vector<Pose>& poses = sampled.emplace_back();
            for (int frame = 0; frame <= clip.frames; ++frame) {
                // A clip of 30 frames gets 31 poses, with both ends included. A loop takes its
                // last pose from frame 0, so that it closes without a jump.
                poses.push_back(clip.poseAt(clip.loop && frame == clip.frames ? 0 : float(frame)));
                noteDriven(poses.back(), driven);
            }
        }
        for (size_t i = 0; i < sampled.size(); ++i) addClip(m_model.clips[i], sampled[i], driven);
    }

    void noteDriven(const Pose& pose, std::vector<Driven>& driven) const {
        for (size_t node = 0; node < pose.size(); ++node) {
            const Transform& rest = m_model.nodes.at(node).rest;
            // Marks are only ever set, so they gather over all frames of all clips. The comparison
            // is exact: a part counts as still only while it equals the rest pose.
            driven[node].position |= pose[node].position != rest.position;
            driven[node].rotation |= pose[node].rotation != rest.rotation;
            driven[node].scale |= pose[node].scale != rest.scale;
        }
    }

    void addClip(const Clip& clip, const std::vector<Pose>& poses, const std::vector<Driven>& driven) {
        tinygltf::Animation& animation = m_file.animations.emplace_back();
        animation.name = clip.name;
        animation.extras = extrasOf(clip);
        const int everyFrame = addTimes(clip.frames, 1), endsOnly = addTimes(clip.frames, clip.frames);
        // Works on its own copy of the values, since a track that does not change is cut to two
        // keys. Those match the two times of `endsOnly`, so the track still lasts as long as the
        // clip.
        const auto channel = [&](size_t node, const char* path, auto values) {
            const bool isStill = std::ranges::count(values, values.front()) == std::ssize(values);
            if (isStill) values.resize(2);
            tinygltf::AnimationChannel& target = animation.channels.emplace_back();
            target.sampler = int(animation.samplers.size());
            target.target_node = int(node);
            target.target_path = path;
            tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
            sampler.input = isStill ? endsOnly : everyFrame;
            sampler.output = addAccessor(values);
        };
        for (size_t node = 0; node < poses.front().size(); ++node) {
            std::vector<vec3> positions, scales;
            std::vector<glm::vec4> rotations;
            for (const Pose& pose : poses) {
                const glm::vec4 rotation = Flipped(glm::normalize(pose[node].rotation));
                // q and -q are the same rotation, but blending between opposite signs would go the
                // long way round. A key whose dot product with the one before is negative is
                // therefore negated: after (0, 0, 0, 1), the key (0, 0, 0, -1) is stored as (0, 0,
                // 0, 1).
                const bool isLongWay = !rotations.empty() && glm::dot(rotation, rotations.back()) < 0;
                rotations.push_back(isLongWay ? -rotation : rotation);
                positions.push_back(Flipped(pose[node].position));
                scales.push_back(pose[node].scale);
            }
            // Asks whether any clip moves this part, not whether this one does; a clip that leaves
            // it alone writes a still track.
            if (driven[node].position) channel(node, "translation", positions);
            if (driven[node].rotation) channel(node, "rotation", rotations);
            if (driven[node].scale) channel(node, "scale", scales);
        }
        if (animation.channels.empty()) Fail("the clip {} moves nothing", clip.name);
    }

    int addTimes(int frames, int step) {
        std::vector<float> times;
        for (int frame = 0; frame <= frames; frame += step) times.push_back(float(frame) / FRAME_RATE);
        const int accessor = addAccessor(times);
        // glTF demands limits for key times. They start at 0 and rise, so the last is the largest.
        m_file.accessors[accessor].minValues = {0};
        m_file.accessors[accessor].maxValues = {times.back()};
        return accessor;
    }

    // glTF has no field for looping or events, so they travel as extras. Event times are in
    // seconds, like the keys.
    static tinygltf::Value extrasOf(const Clip& clip) {
        using tinygltf::Value;
        Value::Array events;
        for (const auto& [name, frame] : clip.events) {
            events.emplace_back(
                Value::Object{{"time", Value(double(float(frame) / FRAME_RATE))}, {"name", Value(name)}});
        }
        Value::Object extras = {{"loop", Value(clip.loop)}};
        if (!events.empty()) extras["events"] = Value(events);
        return Value(extras);
    }

    // Held by reference, so the model must outlive the Writer.
    const Model& m_model;
    tinygltf::Model m_file;
    std::vector<int> m_jointOfNode;
};

}  // namespace

std::string EncodeGlb(const Model& model) { return Writer(model).encode(); }

void SaveModel(Oven& oven, const std::string& path, const Model& model) { oven.write(path + ".glb", EncodeGlb(model)); }

void SaveModel(Oven& oven, const std::string& path, const Mesh& mesh) {
    // The model is named after the last part of the path: "props/crate" gives "crate". Without a
    // slash, npos + 1 wraps to 0 and the whole path is the name.
    SaveModel(oven, path, Model(path.substr(path.rfind('/') + 1), mesh));
}

}  // namespace baker

/*
 * Turns a binary glTF file into a Model. ReadGlb has tinygltf parse the bytes, and a ModelReader
 * then converts the result in a fixed order: meshes, nodes, the links from nodes to meshes,
 * materials and skins, and at last the clips. Each step looks up what earlier ones stored, by the
 * file's indices. Positions, rotations and matrices are mirrored in x on the way. Whatever breaks
 * a rule throws Malformed, which ends the reading with a logged error and no model.
 */
#include "engine/render/gltf_reader.h"

#include <tiny_gltf.h>

#include <glm/gtc/quaternion.hpp>
#include <map>

#include "engine/assets/resources.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/render/gltf_accessor.h"

namespace engine {
namespace {

using gltf::Accessor;
using gltf::At;
using gltf::Require;

// Bounds the recursion over nodes, so that a very deep file cannot exhaust the stack. Depths 0 to
// 199 pass.
constexpr int MAX_NODE_DEPTH = 200;

// glTF is right-handed. Mirroring in x makes it ours, and turns every triangle over.
Vec3 Mirrored(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
// A turn about x stays as it is, while turns about y and z reverse: 90 degrees about y become -90.
Quat Mirrored(Quat rotation) { return glm::normalize(Quat(rotation.w, rotation.x, -rotation.y, -rotation.z)); }
// The mirror is its own inverse, so putting it on both sides converts what goes in and what comes
// out. A translation's x changes sign; a scale stays the same.
Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 mirror = Compose(Vec3(), Quat(), {-1, 1, 1});
    return mirror * matrix * mirror;
}

// Numbers that the file leaves out keep their value from the given vector; those past the fourth
// are ignored.
Vec4 VectorOr(const std::vector<double>& numbers, Vec4 vector) {
    for (int i = 0; i < std::min<int>(numbers.size(), 4); ++i) vector[i] = static_cast<float>(numbers[i]);
    return vector;
}

void ReadPose(const tinygltf::Node& source, Model::Node& node) {
    node.position = VectorOr(source.translation, Vec4());
    node.rotation = ToRotation(VectorOr(source.rotation, {0, 0, 0, 1}));
    node.scale = VectorOr(source.scale, Vec4(1));
    // A full matrix takes the place of the three separate values.
    if (source.matrix.size() == 16) {
        Mat4 matrix;
        for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = static_cast<float>(source.matrix[i]);
        node.position = matrix[3];
        node.rotation = LookRotation(matrix[2], matrix[1]);
        // Each axis is measured after the rotation is undone, which keeps its sign: a first column
        // of (-2, 0, 0) with plain others gives a scale of -2, where its length would give 2. Skew
        // is lost.
        for (int axis = 0; axis < 3; ++axis) node.scale[axis] = (Inverse(node.rotation) * Vec3(matrix[axis]))[axis];
    }
    // The scale needs no mirroring, as it acts along the node's own axes.
    node.position = Mirrored(node.position);
    node.rotation = Mirrored(node.rotation);
}

BoneWeight HeaviestFirst(Vec4 joints, Vec4 weights) {
    std::array order{0, 1, 2, 3};
    // Negated weights put the heaviest first, and the index settles ties, so the result is the
    // same on each run.
    std::ranges::sort(order, {}, [weights](int i) { return std::pair(-weights[i], i); });
    BoneWeight sorted;
    // Weights of zero end the loop, since only zeros can follow in a valid file. Weights of 0.1,
    // 0.6, 0 and 0.3 are taken in the order 1, 3, 0, as far as there is room.
    for (int i = 0; i < BoneWeight::MAX_BONES && weights[order[i]] > 0; ++i) {
        sorted.bones[i] = TruncateToInt(joints[order[i]]);
        sorted.weights[i] = weights[order[i]];
    }
    return sorted;
}

// Other targets, such as the weights of morph shapes, give nothing, and ReadClip passes over them.
std::optional<Channel> ChannelOf(const std::string& path) {
    if (path == "translation") return Channel::Position;
    if (path == "rotation") return Channel::Rotation;
    if (path == "scale") return Channel::Scale;
    return std::nullopt;
}

// Only positions and rotations change; a scale is the same in both systems.
Vec4 MirroredKey(Channel channel, Vec4 value) {
    if (channel == Channel::Rotation) return ToChannelValue(Mirrored(ToRotation(value)));
    return {channel == Channel::Position ? Mirrored(Vec3(value)) : Vec3(value), 0};
}

const tinygltf::Value& MemberOf(const tinygltf::Value& object, const std::string& key) {
    // Static, because a reference to it is returned. Its null value reads as false, zero or an
    // empty list, so members that are left out need no special case.
    static const tinygltf::Value NOTHING;
    return object.Has(key) ? object.Get(key) : NOTHING;
}

/// Pictures stay encoded, to be decoded only if a material needs them.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    // The bytes must be copied, as they belong to the parser. Returning true lets the parsing go
    // on.
    image->image.assign(bytes, bytes + size);
    return true;
}

tinygltf::Model Parse(const std::string& bytes) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepEncoded, nullptr);
    tinygltf::Model file;
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // Warnings do not stop the reading and are not reported.
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size())) throw gltf::Malformed{error};
    return file;
}

/// Converts one parsed file.
class ModelReader {
public:
    // Both are held by reference and must outlive the reader.
    ModelReader(const tinygltf::Model& file, Model& model) : m_file(file), m_model(model) {}

    void Read() {
        for (const tinygltf::Mesh& mesh : m_file.meshes) ReadMesh(mesh);
        // A file that names no default scene has -1 here, and its first scene is used.
        for (const int top : At(m_file.scenes, std::max(m_file.defaultScene, 0)).nodes) ReadNode(top, std::nullopt, 0);
        // Meshes are attached only once all nodes exist, because a skin may name a joint that
        // comes later in the tree. Nodes outside the scene are not in the map and are left out.
        for (const auto& [index, node] : m_nodeOfIndex) AttachMesh(m_file.nodes[index], m_model.nodes[node]);
        for (const tinygltf::Animation& animation : m_file.animations) ReadClip(animation);
    }

private:
    void ReadNode(int index, std::optional<std::size_t> parent, int depth) {
        const tinygltf::Node& source = At(m_file.nodes, index);
        const std::size_t own = m_model.nodes.size();
        // An index that is already in the map means a loop or a node with two parents. Storing it
        // before the children are read is what stops a loop.
        Require(m_nodeOfIndex.emplace(index, own).second && depth < MAX_NODE_DEPTH, "the nodes are not a tree");
        Model::Node& node = m_model.nodes.emplace_back();
        node.name = source.name.empty() ? "node" + std::to_string(index) : source.name;
        node.parent = parent;
        ReadPose(source, node);
        // Children get the parent's index, since adding them may move the nodes in memory. For the
        // same reason the reference to this node must not be used after the first child.
        for (const int child : source.children) ReadNode(child, own, depth + 1);
    }

    std::size_t NodeOf(int index) const {
        Require(m_nodeOfIndex.contains(index), "a skin or a clip names a node outside the scene");
        return m_nodeOfIndex.at(index);
    }

    // Joins the names from the top node down, as in "body/arm/hand".
    std::string PathOf(const Model::Node& node) const {
        return node.parent ? PathOf(m_model.nodes[*node.parent]) + '/' + node.name : node.name;
    }

    void ReadMesh(const tinygltf::Mesh& source) {
        MeshData data;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
            // All primitives share one vertex list, and each becomes a sub-mesh. If the first has
            // 100 vertices, index 5 of the second becomes 105.
            const std::size_t firstVertex = data.vertices.size();
            ReadVertices(primitive, data);
            data.subMeshes.push_back(ReadTriangles(primitive, firstVertex, data.vertices.size() - firstVertex));
        }
        m_model.meshes.emplace_back(std::make_unique<Mesh>(std::move(data)))->setName(source.name);
    }

    // An attribute that is absent gives nothing, whereas one that is present but broken throws.
    std::optional<Accessor> Attribute(const tinygltf::Primitive& primitive, const char* name) const {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? std::nullopt : std::optional(Accessor(m_file, found->second));
    }

    void ReadVertices(const tinygltf::Primitive& primitive, MeshData& data) const {
        const auto positions = Attribute(primitive, "POSITION");
        const auto normals = Attribute(primitive, "NORMAL");
        const auto uvs = Attribute(primitive, "TEXCOORD_0");
        const auto colors = Attribute(primitive, "COLOR_0");
        const auto joints = Attribute(primitive, "JOINTS_0");
        const auto weights = Attribute(primitive, "WEIGHTS_0");
        Require(positions.has_value(), "a mesh has no positions");

        // The positions set the count. Any other attribute that is shorter makes its accessor
        // throw.
        for (std::size_t i = 0; i < positions->size(); ++i) {
            const Vec4 uv = uvs ? uvs->VectorAt(i) : Vec4();
            const Vec4 color = colors ? colors->VectorAt(i) : Vec4(1);
            data.vertices.push_back(Mirrored(Vec3(positions->VectorAt(i))));
            data.normals.push_back(normals ? Mirrored(Vec3(normals->VectorAt(i))) : UP);
            // In glTF, v runs down from the top of the picture; here it runs up, so 0.25 becomes
            // 0.75.
            data.uv.emplace_back(uv.x, 1 - uv.y);
            data.colors.push_back(PackedColor::Of({color.r, color.g, color.b, color.a}));
            // Both are needed. A primitive without them leaves this list shorter than the
            // vertices, which AttachSkin notices.
            if (joints && weights) data.boneWeights.push_back(HeaviestFirst(joints->VectorAt(i), weights->VectorAt(i)));
        }
    }

    std::vector<std::uint32_t> ReadTriangles(const tinygltf::Primitive& primitive, std::size_t firstVertex,
                                             std::size_t vertexCount) const {
        // Without indices, the vertices themselves are taken in threes. A remainder of one or two
        // corners is dropped.
        const auto listed = primitive.indices < 0 ? std::nullopt : std::optional(Accessor(m_file, primitive.indices));
        std::vector<std::uint32_t> indices;
        for (std::size_t first = 0; first + 3 <= (listed ? listed->size() : vertexCount); first += 3) {
            // Swapping the last two corners makes up for the mirroring, which would otherwise
            // leave each front facing backwards.
            for (const std::size_t corner : {first, first + 2, first + 1}) {
                const std::size_t vertex = listed ? listed->IntegerAt(corner) : corner;
                // Checked against this primitive's own vertices, before the offset is added, so
                // that no triangle can reach into another primitive.
                Require(vertex < vertexCount, "a triangle names a vertex that does not exist");
                indices.push_back(firstVertex + vertex);
            }
        }
        return indices;
    }

    void AttachMesh(const tinygltf::Node& source, Model::Node& node) {
        if (source.mesh < 0) return;
        // The file's index fits the model's list, because Read converts each mesh in order and
        // skips none.
        node.mesh = At(m_model.meshes, source.mesh).get();
        for (const tinygltf::Primitive& primitive : m_file.meshes[source.mesh].primitives) {
            // One material for each primitive, and so in the order of the sub-meshes.
            node.materials.emplace_back(MaterialOf(primitive.material));
        }
        if (source.skin >= 0) AttachSkin(At(m_file.skins, source.skin), node);
    }

    void AttachSkin(const tinygltf::Skin& skin, Model::Node& node) const {
        // The bones keep the order of the skin's joints, which is what the vertices' bone numbers
        // count by.
        for (const int joint : skin.joints) node.bones.push_back(NodeOf(joint));

        MeshData& data = node.mesh->Edit();
        data.bindPoses.assign(node.bones.size(), Mat4());
        if (skin.inverseBindMatrices >= 0) {
            const Accessor matrices(m_file, skin.inverseBindMatrices);
            // A skin with fewer matrices than joints throws here.
            for (std::size_t i = 0; i < node.bones.size(); ++i) data.bindPoses[i] = Mirrored(matrices.MatrixAt(i));
        }
        Require(data.boneWeights.size() == data.vertices.size(), "a skinned mesh lacks weights");
        for (const BoneWeight& weight : data.boneWeights) {
            // With 20 bones, the numbers 0 to 19 pass. Checking here spares later users of the
            // mesh an index out of range.
            Require(std::ranges::max(weight.bones) < node.bones.size(), "a vertex names a bone that does not exist");
        }
    }

    Material* MaterialOf(int index) {
        // Each index is converted at most once, so primitives that name the same material share
        // it. Primitives without one share the entry for their negative index.
        const auto [entry, isNew] = m_materialOfIndex.try_emplace(index);
        if (isNew) {
            const tinygltf::Material source = index < 0 ? tinygltf::Material() : At(m_file.materials, index);
            // A material of that name among the resources takes precedence over the file's own,
            // which is then not converted.
            entry->second = Resources::Load<Material>(source.name);
            if (!entry->second) entry->second = &ConvertMaterial(source);
        }
        return entry->second;
    }

    Material& ConvertMaterial(const tinygltf::Material& source) {
        const bool blended = source.alphaMode == "BLEND";
        const bool unlit = source.extensions.contains("KHR_materials_unlit");
        // The unlit extension decides first. Only without lighting does blending choose between
        // the other two shaders.
        const Shader* shader = Shader::Find(!unlit ? "lit" : blended ? "unlit" : "world");
        Require(shader != nullptr, "a standard shader is missing");

        // The model owns the material through a pointer, so this reference stays valid when the
        // list grows.
        Material& material = *m_model.materials.emplace_back(std::make_unique<Material>(*shader));
        material.setName(source.name);
        material.SetVector("_Color", VectorOr(source.pbrMetallicRoughness.baseColorFactor, Vec4(1)));
        RenderState& state = material.state();
        // This replaces the whole state, so the cutout, culling and texture settings have to
        // follow it.
        if (blended) state = {.queue = RenderState::BLENDED_QUEUE, .blend = BlendMode::Alpha, .depth = DepthMode::Test};
        if (source.alphaMode == "MASK") state.blend = BlendMode::Cutout;
        if (source.doubleSided) state.cull = CullMode::None;
        const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
        if (texture >= 0) SetMainTexture(material, At(m_file.textures, texture));
        return material;
    }

    void SetMainTexture(Material& material, const tinygltf::Texture& source) {
        const std::vector<unsigned char>& bytes = At(m_file.images, source.source).image;
        // The picture is decoded only now, from the bytes that KeepEncoded stored. Materials that
        // share a picture each decode their own texture.
        std::unique_ptr<Texture> texture =
            Texture::FromBytes({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        Require(texture != nullptr, "a picture is neither PNG nor JPEG");
        // The material gets a plain pointer; the model's list owns the texture.
        material.setMainTexture(m_model.textures.emplace_back(std::move(texture)).get());

        // A texture without a sampler gets tinygltf's default one, which repeats.
        const tinygltf::Sampler sampler =
            source.sampler < 0 ? tinygltf::Sampler() : At(m_file.samplers, source.sampler);
        // Only these two settings are carried over. With any other, the material's state stays as
        // it was.
        if (sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST) material.state().filter = TextureFilter::Nearest;
        if (sampler.wrapS == TINYGLTF_TEXTURE_WRAP_REPEAT) material.state().wrap = TextureWrap::Repeat;
    }

    void ReadClip(const tinygltf::Animation& animation) {
        std::vector<AnimationTrack> tracks;
        float length = 0;
        for (const tinygltf::AnimationChannel& target : animation.channels) {
            const std::optional<Channel> channel = ChannelOf(target.target_path);
            if (!channel) continue;
            AnimationTrack& track = tracks.emplace_back(
                AnimationTrack{.path = PathOf(m_model.nodes[NodeOf(target.target_node)]), .channel = *channel});
            // Yields at least one key, since an accessor is never empty, so the calls to back and
            // front below are sound.
            ReadKeys(At(animation.samplers, target.sampler), track);
            // The length is taken before the track is shortened, so a track that holds still
            // counts in full.
            length = std::max(length, track.times.back());
            // A track whose values are all equal needs a single key. Keys at 0, 1 and 2 seconds
            // shrink to the one at 0, and the clip still lasts 2 seconds.
            if (std::ranges::count(track.values, track.values.front()) == std::ssize(track.values)) {
                track.times.resize(1);
                track.values.resize(1);
            }
        }

        // Looping and events are not part of glTF's animations; they come from the free-form
        // extras. A clip without them plays once and has no events.
        const bool loops = MemberOf(animation.extras, "loop").Get<bool>();
        auto& clip = *m_model.clips.emplace_back(std::make_unique<AnimationClip>(std::move(tracks), length, loops));
        clip.setName(animation.name);
        for (const tinygltf::Value& event : MemberOf(animation.extras, "events").Get<tinygltf::Value::Array>()) {
            clip.AddEvent(static_cast<float>(MemberOf(event, "time").GetNumberAsDouble()),
                          MemberOf(event, "name").Get<std::string>());
        }
    }

    /// A spline keeps its keys and loses the tangents on either side of each.
    void ReadKeys(const tinygltf::AnimationSampler& sampler, AnimationTrack& track) const {
        const Accessor times(m_file, sampler.input);
        const Accessor values(m_file, sampler.output);
        const bool spline = sampler.interpolation == "CUBICSPLINE";
        track.stepped = sampler.interpolation == "STEP";
        // The times set the number of keys, and too few values make the accessor throw.
        for (std::size_t key = 0; key < times.size(); ++key) {
            track.times.push_back(times.VectorAt(key).x);
            // A spline stores three entries for each key, with the value in the middle, so key 2
            // is entry 7.
            track.values.push_back(MirroredKey(track.channel, values.VectorAt(spline ? 3 * key + 1 : key)));
        }
        // Equal times are allowed; a step backwards is not.
        Require(std::ranges::is_sorted(track.times), "a clip's keys are out of order");
    }

    const tinygltf::Model& m_file;
    Model& m_model;
    // From the file's node index to the place in the model, which differs, as nodes are stored in
    // the order they are visited.
    std::map<int, std::size_t> m_nodeOfIndex;
    std::map<int, Material*> m_materialOfIndex;
};

}  // namespace

std::unique_ptr<Model> ReadGlb(const std::string& file) {
    try {
        auto model = std::make_unique<Model>();
        // The parsed file is a temporary that lasts until this statement ends, and so as long as
        // the reader that refers to it.
        ModelReader(Parse(ReadFile(file).value_or("")), *model).Read();
        return model;
    } catch (const gltf::Malformed& error) {
        // The half-built model has been freed by now. Only Malformed is caught; other exceptions
        // go on to the caller.
        LogError(file + ": " + error.problem);
        return nullptr;
    }
}

}  // namespace engine

/*
 * Builds scenes and templates from descriptions and resolves the references written in them. An
 * ObjectBuilder first creates the tree and queues the fields of its components, then reads the
 * queue. Reading a reference field comes back into this code through ResolveObject, which searches
 * near the owner, in the scene's roots or in a template, and builds that template if needed.
 * Templates are cached by path, while the roots of a scene are shared through g_sceneRoots only
 * until its fields are read.
 */
#include "engine/authoring/object_builder.h"

#include <map>
#include <set>

#include "engine/authoring/component_registry.h"
#include "engine/authoring/template_library.h"
#include "engine/render/model.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Builds in two passes, first every object and component and then their fields, so that references may point
/// forwards and templates may refer to each other in circles.
class ObjectBuilder {
public:
    void Build(GameObject& object, const AuthoredValue& description) {
        // The model comes first wherever its key is written, because children and components may
        // then adopt nodes and parts that it brought.
        if (description.Has("model")) AddModel(object, description.Member("model"));
        description.ForEachMember([&](const std::string& key, const AuthoredValue& value) {
            if (key == "components") {
                AddComponents(object, value);
            } else if (key == "children") {
                AddChildren(object, value);
            } else if (key != "model") {
                SetProperty(object, key, value);
            }
        });
    }

    // Must run after the last Build, when all objects that references may name exist. A reference
    // can build a template meanwhile, but that uses a builder of its own, so this queue does not
    // change during the loop.
    void ReadFields() const {
        for (const Unread& unread : m_unread) {
            // "enabled" is no listed field but a property with a setter, so a local stands in for
            // it. It starts at the current state, which is kept if the description does not
            // mention it.
            bool enabled = unread.component->enabled();
            FieldList fields = unread.type->fieldsOf(*unread.component);
            fields.Add("enabled", enabled);
            fields.Read(unread.fields);
            unread.component->setEnabled(enabled);
        }
    }

private:
    // A component whose fields wait for the second pass. The value carries the object as its
    // owner, the starting point for ".", "^" and "#" references.
    struct Unread {
        Component* component;
        const ComponentType* type;
        AuthoredValue fields;
    };

    template <class T>
    static T ValueOf(const AuthoredValue& value) {
        T result{};
        Read(result, value);
        return result;
    }

    static void SetProperty(GameObject& object, const std::string& key, const AuthoredValue& value) {
        if (key == "name") return object.setName(value.AsString());
        if (key == "active") return object.SetActive(value.AsBool());
        if (key == "static") return object.setStatic(value.AsBool());
        // The vector rules of Read apply here too: a scale of 2 means (2, 2, 2), and a rotation is
        // given as Euler angles in degrees.
        if (key == "position") return object.transform().setLocalPosition(ValueOf<Vec3>(value));
        if (key == "rotation") return object.transform().setLocalRotation(ValueOf<Quat>(value));
        if (key == "scale") return object.transform().setLocalScale(ValueOf<Vec3>(value));
        if (key == "tag") {
            if (value.Expect(IsKnownTag(value.AsString()), "a tag of Engine/Layers")) object.setTag(value.AsString());
        } else if (key == "layer") {
            const int layer = LayerNumber(value.AsString());
            // A negative number from LayerNumber stands for an unknown name; the object then keeps
            // its layer.
            if (value.Expect(layer >= 0, "a layer of Engine/Layers")) object.setLayer(layer);
        } else {
            value.Report("unknown key");
        }
    }

    void AddModel(GameObject& object, const AuthoredValue& path) {
        if (const Ref<Model> model = ValueOf<Ref<Model>>(path)) model->BuildInto(object);
        // Records what is there right after the model was built, before this description adds
        // anything, so that the model's parts can be told from those added later.
        for (const Component* part : object.GetComponentsInChildren<Component>(true)) m_fromModel.insert(part);
        for (const Transform* node : object.GetComponentsInChildren<Transform>(true)) m_fromModel.insert(node);
    }

    void AddChildren(GameObject& object, const AuthoredValue& children) {
        children.ForEachMember([&](const std::string& name, const AuthoredValue& description) {
            // Null means no such child. Overlay removes a null member that meets a base, but one
            // inside newly added content reaches this point.
            if (description.isNull()) return;
            Transform* node = object.transform().FindDescendant(name);
            // A name is matched to an existing node only inside a model, and both ends must come
            // from it. FindDescendant may go deeper than one level, so a hand can be listed
            // without its arm. A null node is not in the set, and a new child is created.
            const bool isModelNode = m_fromModel.contains(&object.transform()) && m_fromModel.contains(node);
            Build(isModelNode ? node->gameObject() : World::CreateChild(name, object.transform()), description);
        });
    }

    void AddComponents(GameObject& object, const AuthoredValue& components) {
        components.ForEachMember([&](const std::string& name, const AuthoredValue& value) {
            const ComponentType* type = FindComponentType(name);
            if (!type) return value.Report("unknown component");
            if (value.isNull()) return;
            if (!value.isArray()) return AddComponent(object, *type, value);
            // A list stands for several components of one class, one per element.
            for (std::size_t i = 0; i < value.size(); ++i) AddComponent(object, *type, value[i]);
        });
    }

    /// A component that the model brought along is given the fields in place of a second one.
    void AddComponent(GameObject& object, const ComponentType& type, const AuthoredValue& fields) {
        Component* component = nullptr;
        for (Component* present : object.GetComponents<Component>()) {
            // Types are compared by address, which works because the registry has one entry per
            // class. erase returns 1 just once per component, so a part of the model is adopted a
            // single time: if the model brought one and the list has two elements, the first
            // configures it and the second creates a new one. Testing `component` first keeps the
            // loop from claiming more than one.
            if (!component && FindComponentType(*present) == &type && m_fromModel.erase(present)) component = present;
        }
        if (!component) component = &object.AddComponent(type.create());
        m_unread.push_back({component, &type, AuthoredValue(fields.json(), fields.place(), &object)});
    }

    std::vector<Unread> m_unread;
    std::set<const Component*> m_fromModel;
};

/// The roots of the scene whose fields are being read: its objects may refer to each other across roots.
std::vector<Ref<GameObject>> g_sceneRoots;

void BuildTemplate(GameObject& root, const AuthoredValue& description) {
    ObjectBuilder builder;
    builder.Build(root, description);
    builder.ReadFields();
}

GameObject* BuildTemplateInPlace(const AuthoredValue& value) {
    // A copy, since resolving "extends" rewrites the description. Unlike a template named by path,
    // this one is not cached: reading the value again builds another.
    Json description = value.json();
    ResolveExtends(description, value.place());
    // The object is named after the last part of its place: one ending in ".target" gives
    // "target".
    GameObject& root = World::CreateAsleep(value.place().substr(value.place().find_last_of(". ") + 1), true);
    BuildTemplate(root, AuthoredValue(description, value.place()));
    return &root;
}

/// Follows "Arm/Hand" from `scope`: each name is the object reached so far or one of its descendants.
GameObject* FindWithin(GameObject& scope, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Descendants come before the scope itself, so in an "Arm" that contains another "Arm" the
    // inner one is found. There is no second try: if the one found lacks the rest of the path, the
    // result is null.
    Transform* found = scope.transform().FindDescendant(name);
    if (!found && scope.name() == name) found = &scope.transform();
    if (!found) return nullptr;
    return slash == std::string_view::npos ? &found->gameObject()
                                           : FindWithin(found->gameObject(), path.substr(slash + 1));
}

// Widens the search step by step: the owner's own subtree, its parent's and so on up, so the match
// in the smallest enclosing subtree wins. The scene's other roots come last, in file order.
GameObject* FindNearest(GameObject* from, std::string_view path) {
    for (Transform* scope = from ? &from->transform() : nullptr; scope; scope = scope->parent()) {
        if (GameObject* found = FindWithin(scope->gameObject(), path)) return found;
    }
    // Templates outlive the scene being read, since they are cached, so their references must not
    // reach into its roots.
    if (!from || from->isTemplate()) return nullptr;
    for (const Ref<GameObject>& root : g_sceneRoots) {
        if (GameObject* found = FindWithin(*root, path)) return found;
    }
    return nullptr;
}

// The search begins at the owner itself, not at its parent.
GameObject* FindUpwards(GameObject* from, bool (*accepts)(GameObject&)) {
    for (Transform* node = from ? &from->transform() : nullptr; node; node = node->parent()) {
        if (accepts(node->gameObject())) return &node->gameObject();
    }
    return nullptr;
}

GameObject* FindReferenced(const std::string& reference, GameObject* owner, bool (*accepts)(GameObject&)) {
    if (reference == ".") return owner;
    if (reference == "^") return FindUpwards(owner, accepts);
    const std::size_t mark = reference.find('#');
    // "#Arm/Hand" is searched around the owner, "Props/Lamp" is a whole template, and
    // "Props/Lamp#Bulb" is an object inside that template.
    if (mark == 0) return FindNearest(owner, reference.substr(1));
    GameObject* root = BuildTemplateOnce(reference.substr(0, mark));
    return root && mark != std::string::npos ? FindWithin(*root, reference.substr(mark + 1)) : root;
}

}  // namespace

GameObject* detail::ResolveObject(const AuthoredValue& value, bool (*accepts)(GameObject&)) {
    // A description written where a reference is expected becomes a nameless template of its own,
    // in the sense that no path leads to it.
    if (value.isObject()) return BuildTemplateInPlace(value);
    if (!value.Expect(value.isString(), "a reference")) return nullptr;
    GameObject* object = FindReferenced(value.AsString(), value.owner(), accepts);
    if (!object) value.Report("unknown reference \"" + value.AsString() + "\"");
    return object;
}

GameObject* BuildTemplateOnce(const std::string& path) {
    static std::map<std::string, GameObject*> templates;
    if (const auto known = templates.find(path); known != templates.end()) return known->second;

    const TemplateDescription* description = FindTemplateDescription(path);
    if (!description) return nullptr;
    GameObject& root = World::CreateAsleep(path.substr(path.rfind('/') + 1), true);
    // Entered before its fields are read: if two templates refer to each other, the second finds
    // the first here, though unfinished, and takes its address. Entered later, they would build
    // each other without end.
    templates[path] = &root;
    BuildTemplate(root, AuthoredValue(description->json, description->place));
    return &root;
}

std::vector<Ref<GameObject>> BuildSceneAsleep(const std::string& file) {
    std::optional<Json> json = ParseAuthoredFile(file);
    if (!json) return {};
    const AuthoredValue scene(*json, file + ":");
    scene.ForEachMember([](const std::string& key, const AuthoredValue& value) {
        // Other keys are reported, but the objects are still built.
        if (key != "objects") value.Report("unknown key");
    });
    if (!scene.Member("objects").Expect(scene.Member("objects").isObject(), "an object")) return {};

    ObjectBuilder builder;
    for (auto& [name, description] : (*json)["objects"].get_ref<Json::object_t&>()) {
        const std::string place = scene.Member(name).place();
        ResolveExtends(description, place);
        // The root joins g_sceneRoots as it is created, and fields are read after the loop, so the
        // first root may refer to the last.
        builder.Build(*g_sceneRoots.emplace_back(&World::CreateAsleep(name, false)), AuthoredValue(description, place));
    }
    builder.ReadFields();
    // Hands over the roots and leaves the shared list empty for the next scene.
    return std::exchange(g_sceneRoots, {});
}

}  // namespace engine

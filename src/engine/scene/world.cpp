/*
 * Owns every GameObject and runs its life: creation, activation, cloning, updates and destruction.
 * New trees start asleep at the root, are filled with components and children, and come alive
 * through Wake, which sets the active flags and then runs the components' life cycle. Destruction
 * runs the callbacks over the whole tree first, then unlinks it, marks it dead and hands the
 * memory to FreeAfterFrame. Since callbacks may create, move or destroy objects, the code walks
 * snapshots of Refs or searches afresh after each one.
 */
#include "engine/scene/world.h"

#include <unordered_map>
#include <utility>

#include "engine/authoring/component_registry.h"
#include "engine/base/log.h"
#include "engine/host/time.h"

namespace engine {
namespace {

struct Doomed {
    Ref<GameObject> object;
    double time;
};

// The map holds ownership; roots holds plain pointers in the order the objects became roots.
// Templates are in the map but neither among the roots nor in the count.
struct State {
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects;
    std::vector<GameObject*> roots;
    int objectsInPlay = 0;
    ActiveList<Component> running;
    std::vector<Doomed> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

/// Never freed: at exit, components' destructors would reach into systems that are already gone.
State& TheState() {
    static auto* const state = new State;
    return *state;
}

std::vector<Ref<GameObject>> SnapshotChildren(const GameObject& object) {
    std::vector<Ref<GameObject>> children;
    for (const Transform* child : object.transform().children()) children.emplace_back(&child->gameObject());
    return children;
}

bool MayDestroy(const GameObject& object) {
    if (object.isTemplate()) LogError("unable to destroy the template " + object.name());
    return !object.isTemplate();
}

}  // namespace

// Maps each source object, transform and component to its copy, and keeps the copied fields until
// that map is complete.
struct World::Cloning {
    CloneMap clones;
    std::vector<FieldList> copiedFields;
};

GameObject& World::Allocate(std::string name, bool isTemplate) {
    // The constructor is private, which World may call as a friend but std::make_unique may not.
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject& object = *owned;
    object.m_template = isTemplate;
    TheState().objects.emplace(&object, std::move(owned));
    if (!isTemplate) ++TheState().objectsInPlay;
    return object;
}

GameObject& World::CreateAsleep(std::string name, bool isTemplate) {
    GameObject& root = Allocate(std::move(name), isTemplate);
    // Holds the whole tree inactive until Wake, so components can be added and set up before their
    // life cycle runs.
    root.m_asleep = true;
    if (!isTemplate) TheState().roots.push_back(&root);
    return root;
}

GameObject& World::CreateChild(std::string name, Transform& parent) {
    // The child inherits the template flag, so a tree is either all template or all live.
    GameObject& child = Allocate(std::move(name), parent.gameObject().m_template);
    child.m_transform.m_parent = &parent;
    // Taken over directly, without callbacks, as the new child has no components yet.
    child.m_activeInHierarchy = parent.gameObject().m_activeInHierarchy;
    parent.m_children.push_back(&child.m_transform);
    return child;
}

void World::Wake(GameObject& root) {
    root.m_asleep = false;
    RefreshActive(root);
}

// The copy is returned asleep; the caller has to Wake it.
GameObject& World::Clone(const GameObject& source) {
    GameObject& copy = CreateAsleep(source.m_name, false);
    Cloning cloning;
    CloneInto(source, copy, cloning);
    // Waits for the whole tree, because a field may refer to an object that is copied later than
    // its own.
    for (const FieldList& fields : cloning.copiedFields) fields.Remap(cloning.clones);

    const Transform& from = source.transform();
    // The copy is a root, so the source's world pose becomes its local one. A source at x = 2
    // under an unturned, unscaled parent at x = 5 gives a copy at x = 7.
    copy.transform().SetLocalPose(from.position(), from.rotation(), from.worldScale());
    return copy;
}

void World::CloneInto(const GameObject& source, GameObject& copy, Cloning& cloning) {
    const Transform& from = source.transform();
    copy.m_tag = source.m_tag;
    copy.m_layer = source.m_layer;
    copy.m_static = source.m_static;
    copy.m_activeSelf = source.m_activeSelf;
    copy.transform().SetLocalPose(from.localPosition(), from.localRotation(), from.localScale());
    cloning.clones[&source] = &copy;
    cloning.clones[&from] = &copy.transform();

    for (const auto& component : source.m_components) {
        const ComponentType* type = FindComponentType(*component);
        if (!type) {
            LogError("unable to clone an unregistered component of " + source.m_name);
            // The component is left out of the copy and of the map; the others are still cloned.
            continue;
        }
        Component& twin = copy.AddComponent(type->create());
        twin.m_enabled = component->m_enabled;
        cloning.copiedFields.emplace_back(type->fieldsOf(twin)).CopyFrom(type->fieldsOf(*component));
        cloning.clones[component.get()] = &twin;
    }
    for (const Transform* child : from.children()) {
        CloneInto(child->gameObject(), CreateChild(child->name(), copy.transform()), cloning);
    }
}

void World::RefreshActive(GameObject& object) {
    const Transform* parent = object.transform().parent();
    // A live root counts as having an active parent, a template root as having an inactive one,
    // which keeps templates inactive throughout.
    const bool parentActive = parent ? parent->gameObject().m_activeInHierarchy : !object.m_template;

    // All flags first, so that every callback sees the finished state.
    std::vector<Ref<Component>> changed;
    SetActiveInHierarchy(object, parentActive, changed);
    for (const Ref<Component>& component : changed) {
        // An earlier callback in this loop may have destroyed the component.
        if (component) component->RunLifeCycle();
    }
}

void World::SetActiveInHierarchy(GameObject& object, bool parentActive, std::vector<Ref<Component>>& changed) {
    const bool active = parentActive && object.m_activeSelf && !object.m_asleep;
    // Children depend on this flag and their own, so if it stays the same, nothing below changes
    // either.
    if (active == object.m_activeInHierarchy) return;
    object.m_activeInHierarchy = active;
    for (const auto& component : object.m_components) changed.emplace_back(component.get());
    for (const Transform* child : object.transform().children()) {
        SetActiveInHierarchy(child->gameObject(), active, changed);
    }
}

void World::OnReparented(GameObject& object) {
    if (object.m_template) return;
    // Erasing first prevents a double entry; an object that becomes a root goes to the end.
    std::erase(TheState().roots, &object);
    if (!object.transform().parent()) TheState().roots.push_back(&object);
}

void World::DestroyNow(GameObject& object) {
    // The dying flag makes a repeated call from within the object's own callbacks do nothing.
    if (object.m_dying || !MayDestroy(object)) return;
    RunDestructionCallbacks(object);
    if (!object.alive()) return;  // a callback destroyed an ancestor
    if (Transform* parent = object.transform().parent()) {
        std::erase(parent->m_children, &object.transform());
    } else {
        std::erase(TheState().roots, &object);
    }
    Bury(object);
}

void World::RunDestructionCallbacks(GameObject& object) {
    object.m_dying = true;
    object.ForEachComponent([](Component& component) { component.RunDestruction(); });
    // A callback may move a child out of harm's way, or add one.
    for (bool visitedAny = true; std::exchange(visitedAny, false);) {
        for (const Ref<GameObject>& child : SnapshotChildren(object)) {
            if (!child || child->m_dying || child->transform().parent() != &object.transform()) continue;
            RunDestructionCallbacks(*child);
            visitedAny = true;
        }
    }
}

void World::Bury(GameObject& object) {
    object.m_dying = true;
    object.m_activeInHierarchy = false;
    // Also reaches components that were added after the first round of callbacks.
    object.ForEachComponent([](Component& component) { component.RunDestruction(); });
    for (const auto& component : object.m_components) component->MarkDead();

    Transform& transform = object.transform();
    // Takes the list away first, so the walk does not depend on the transform's own list.
    for (const Transform* child : std::exchange(transform.m_children, {})) Bury(child->gameObject());
    transform.m_parent = nullptr;
    transform.MarkDead();

    // Needs no template check: DestroyNow turns templates away, and trees are never mixed.
    --TheState().objectsInPlay;
    FreeAfterFrame(std::move(TheState().objects.extract(&object).mapped()));
}

void World::DestroyNow(Component& component) {
    GameObject& object = component.gameObject();
    // The transform is a member of its object, not an entry in m_components, so it cannot be
    // destroyed by itself.
    if (component.m_dying || &component == &object.transform() || !MayDestroy(object)) return;
    component.RunDestruction();
    const auto owned = std::ranges::find(object.m_components, &component, &std::unique_ptr<Component>::get);
    FreeAfterFrame(std::move(*owned));
    object.m_components.erase(owned);
}

void World::DestroyAt(GameObject& object, double time) { TheState().doomedObjects.push_back({&object, time}); }

void World::DestroyLater(Component& component) { TheState().doomedComponents.emplace_back(&component); }

void World::DestroyRoots(bool keptOnesToo) {
    // Destruction callbacks may set children free as new roots.
    const auto isDoomed = [keptOnesToo](GameObject* root) {
        // Skipping dying roots matters when this runs inside a destruction callback: DestroyNow
        // ignores them, and the loop would find the same one forever.
        return !root->m_dying && (keptOnesToo || !root->m_persistent);
    };
    for (auto root = std::ranges::find_if(roots(), isDoomed); root != roots().end();) {
        DestroyNow(**root);
        // Searches from the start, since the callbacks may have changed the list and invalidated
        // the iterator.
        root = std::ranges::find_if(roots(), isDoomed);
    }
}

const std::vector<GameObject*>& World::roots() { return TheState().roots; }

int World::objectCount() { return TheState().objectsInPlay; }

ActiveList<Component>& World::running() { return TheState().running; }

void World::Update() {
    running().ForEach([](Component& component) {
        if (!std::exchange(component.m_started, true)) component.OnStart();
        // Checked again because OnStart may have stopped the component.
        if (component.m_running) component.OnUpdate();
    });
}

void World::LateUpdate() {
    running().ForEach([](Component& component) {
        // A component that began running after this frame's Update has not started yet and waits
        // for the next one.
        if (component.m_started) component.OnLateUpdate();
    });
}

void World::RunDueDestructions() {
    State& state = TheState();
    // By index: a callback may doom more, and those go in this frame too.
    for (std::size_t i = 0; i < state.doomedObjects.size(); ++i) {
        Doomed& doomed = state.doomedObjects[i];
        // Empties the entry before the callbacks run. They may add to the vector and move its
        // storage, after which the reference must not be used.
        if (doomed.time <= Time::time()) engine::DestroyNow(std::exchange(doomed.object, nullptr).get());
    }
    // Drops the entries just handled and those whose object was destroyed in some other way; later
    // ones stay.
    std::erase_if(state.doomedObjects, [](const Doomed& doomed) { return !doomed.object; });
    // Components doomed by the object callbacks above are included; those doomed during this loop
    // go into a fresh list for the next call.
    for (const Ref<Component>& component : std::exchange(state.doomedComponents, {})) {
        engine::DestroyNow(component.get());
    }
}

void World::Broadcast(const std::function<void(Component&)>& visit) { running().ForEach(visit); }

}  // namespace engine

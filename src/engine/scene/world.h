#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/active_list.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Owns every object and runs their life cycles. Private to the engine: the game goes through `Scene` and `GameObject`.
class World {
public:
    /// A root that stays asleep, so that it can be built without callbacks, until `Wake`. Templates never wake.
    static GameObject& CreateAsleep(std::string name, bool isTemplate);
    static GameObject& CreateChild(std::string name, Transform& parent);
    static void Wake(GameObject& root);

    /// A sleeping copy of the tree, posed where the source is.
    static GameObject& Clone(const GameObject& source);

    /// Brings the subtree's active state in line with its flags and parent, and runs the callbacks that follow.
    static void RefreshActive(GameObject& object);
    static void OnReparented(GameObject& object);
    static void OnLayerChanged(GameObject& object) { object.transform().MarkStale(); }

    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);
    static void DestroyAt(GameObject& object, double time);
    static void DestroyLater(Component& component);
    static void DestroyRoots(bool keptOnesToo);

    /// The roots in play, oldest first.
    static const std::vector<GameObject*>& roots();
    static int objectCount();
    static ActiveList<Component>& running();

    // The frame's steps.
    static void Update();
    static void LateUpdate();
    static void RunDueDestructions();

    /// Calls `visit` for every running component.
    static void Broadcast(const std::function<void(Component&)>& visit);

private:
    static GameObject& Allocate(std::string name, bool isTemplate);
    static void SetActiveInHierarchy(GameObject& object, bool parentActive, std::vector<Ref<Component>>& changed);
    static void RunDestructionCallbacks(GameObject& object);
    static void Bury(GameObject& object);

    struct Cloning;
    static void CloneInto(const GameObject& source, GameObject& copy, Cloning& cloning);
};

}  // namespace engine

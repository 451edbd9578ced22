#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

enum class LoadingPriority { Low, BelowNormal, Normal, High };

/// The objects in play, and the loading of the scenes in content/Stages.
/// Loads finish in request order, one a frame, never in the frame that asked; each ends with `OnSceneLoaded`.
class Scene {
public:
    /// Replaces every object that is not kept across scenes. False, and logged, if there is no such scene.
    static bool Load(const std::string& name);
    /// Adds the scene's objects to those in play and leaves the active name as it is.
    static bool LoadAdditive(const std::string& name);
    /// Forgets the oldest pending load of that scene, and answers whether there was one.
    static bool CancelLoad(const std::string& name);
    static bool Exists(const std::string& name);
    static bool isLoading();

    /// How much of a frame loading may take from the game. Whatever the priority, a load finishes whole in one frame,
    /// one load a frame and never in the frame that asked: the gentlest pacing there is, so the choice is only kept.
    static void SetBackgroundLoadingPriority(LoadingPriority priority);
    static LoadingPriority backgroundLoadingPriority();

    static const std::string& activeName();
    /// Scaled seconds since the last replacing load.
    static float timeSinceLoad();

    static std::vector<GameObject*> roots();
    static int objectCount();

    // Searches see active objects only, oldest root first.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindAllWithTag(std::string_view tag);

    template <class T>
    static T* FindComponent() {
        for (GameObject* root : roots()) {
            if (T* found = root->activeSelf() ? root->GetComponentInChildren<T>() : nullptr) return found;
        }
        return nullptr;
    }

    /// The frame loop's step: finishes the oldest load that an earlier frame asked for.
    static void FinishPendingLoad();
    /// Destroys everything in play, kept objects too, and forgets pending loads.
    static void Clear();
};

}  // namespace engine

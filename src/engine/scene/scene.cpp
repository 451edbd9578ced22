/*
 * Queues scene loads and finishes them from the front, one per call of FinishPendingLoad. A
 * request only looks up the file and notes the frame; objects are destroyed and built when the
 * load finishes. The queue, the active name and the load time are shared by all of Scene's
 * functions, while the objects themselves belong to World.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <deque>

#include "engine/assets/resources.h"
#include "engine/authoring/object_builder.h"
#include "engine/base/log.h"
#include "engine/host/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct PendingLoad {
    std::string name;
    std::string file;
    bool additive;
    std::int64_t frame;
};

std::deque<PendingLoad> g_pending;
std::string g_activeName;
double g_loadedAt = 0;
LoadingPriority g_loadingPriority = LoadingPriority::Normal;

std::optional<std::string> FileOf(const std::string& name) { return Resources::Locate("Stages/" + name, {".json"}); }

// An unknown scene is logged and not queued. Asking twice for the same scene queues two loads.
bool Request(const std::string& name, bool additive) {
    const std::optional<std::string> file = FileOf(name);
    if (file) {
        g_pending.push_back({name, *file, additive, Time::frameCount()});
    } else {
        LogError("unable to find the scene " + name);
    }
    return file.has_value();
}

void CollectTagged(GameObject& object, std::string_view tag, std::vector<GameObject*>& found) {
    // An inactive object hides its whole subtree from the search.
    if (!object.activeInHierarchy()) return;
    if (object.tag() == tag) found.push_back(&object);
    for (const Transform* child : object.transform().children()) CollectTagged(child->gameObject(), tag, found);
}

}  // namespace

bool Scene::Load(const std::string& name) { return Request(name, false); }

bool Scene::LoadAdditive(const std::string& name) { return Request(name, true); }

bool Scene::CancelLoad(const std::string& name) {
    const auto load = std::ranges::find(g_pending, name, &PendingLoad::name);
    if (load == g_pending.end()) return false;
    g_pending.erase(load);
    return true;
}

bool Scene::Exists(const std::string& name) { return FileOf(name).has_value(); }

bool Scene::isLoading() { return !g_pending.empty(); }

void Scene::SetBackgroundLoadingPriority(LoadingPriority priority) { g_loadingPriority = priority; }

LoadingPriority Scene::backgroundLoadingPriority() { return g_loadingPriority; }

const std::string& Scene::activeName() { return g_activeName; }

// Subtracts as double and narrows only the difference, which keeps small steps exact enough late
// in a long session.
float Scene::timeSinceLoad() { return static_cast<float>(Time::time() - g_loadedAt); }

std::vector<GameObject*> Scene::roots() { return World::roots(); }

int Scene::objectCount() { return World::objectCount(); }

GameObject* Scene::FindWithTag(std::string_view tag) {
    const std::vector<GameObject*> found = FindAllWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (GameObject* root : World::roots()) CollectTagged(*root, tag, found);
    return found;
}

void Scene::FinishPendingLoad() {
    // The queue is in request order, so if the front entry was asked for in this frame, so were
    // those behind it.
    if (g_pending.empty() || g_pending.front().frame == Time::frameCount()) return;
    const PendingLoad load = std::move(g_pending.front());
    // Removed before any callback runs, since callbacks may request or cancel loads and so change
    // the queue.
    g_pending.pop_front();

    // Comes before the build, or the new roots would be destroyed along with the old.
    if (!load.additive) World::DestroyRoots(false);
    const std::vector<Ref<GameObject>> newRoots = BuildSceneAsleep(load.file);
    if (!load.additive) {
        // Name and time are set before waking, so the new objects' first callbacks already see
        // this scene as the active one.
        g_activeName = load.name;
        g_loadedAt = Time::time();
    }
    for (const Ref<GameObject>& root : newRoots) {
        // Waking one root may destroy another, whose Ref is then null.
        if (root) World::Wake(*root);
    }
    World::Broadcast([&load](Component& component) { component.OnSceneLoaded(load.name); });
}

void Scene::Clear() {
    // Comes first, so that loads requested by destruction callbacks are forgotten as well.
    World::DestroyRoots(true);
    g_pending.clear();
    g_activeName.clear();
}

}  // namespace engine

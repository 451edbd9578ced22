#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/game_object.h"

namespace engine {

/// Templates and assets by resource path: a path below content/ or baked/, without its extension.
/// Loading a path twice gives the same object, and it lives as long as the program.
class Resources {
public:
    /// An asset, a template (`GameObject`) or a component of a template's root.
    /// Null, silently, when there is no such resource; a malformed one is logged.
    template <class T>
    static T* Load(const std::string& path) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return LoadTemplate(path);
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            return LoadAsset<T>(path);
        } else {
            GameObject* root = LoadTemplate(path);
            return root ? root->GetComponent<T>() : nullptr;
        }
    }

    /// Unloads the bulk of every asset that was not used since the last call.
    static void UnloadUnused();

    /// The first file that holds the resource under one of the extensions. Nothing for a path that leaves the roots.
    static std::optional<std::string> Locate(const std::string& path,
                                             std::initializer_list<std::string_view> extensions);

    /// The sorted paths of all resources with the extension in `folder` and below; "" is everything.
    static std::vector<std::string> List(const std::string& folder, std::string_view extension);

    /// Searches `folder` before the standard roots, which lie beside the program's own folder.
    static void AddRoot(const std::string& folder);

private:
    template <class T>
    static T* LoadAsset(const std::string& path) {
        if constexpr (requires { T::FindInside(path, path); }) {
            const std::size_t mark = path.find('#');
            if (mark != std::string::npos) return T::FindInside(path.substr(0, mark), path.substr(mark + 1));
        }
        if constexpr (requires { T::LoadAsset(path); }) {
            Asset* known = FindAsset(typeid(T), path);
            return static_cast<T*>(known ? known : KeepAsset(typeid(T), path, T::LoadAsset(path)));
        }
        return nullptr;
    }

    static GameObject* LoadTemplate(const std::string& path);
    static Asset* FindAsset(const std::type_info& type, const std::string& path);
    static Asset* KeepAsset(const std::type_info& type, const std::string& path, std::unique_ptr<Asset> asset);
};

}  // namespace engine

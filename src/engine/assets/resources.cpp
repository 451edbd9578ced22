/*
 * Maps resource paths to files under an ordered list of root folders and keeps each loaded asset
 * in one table. The Load template in the header asks FindAsset first, and passes a newly loaded
 * asset to KeepAsset, which takes ownership.
 */
#include "engine/assets/resources.h"

#include <filesystem>
#include <map>
#include <set>
#include <typeindex>
#include <utility>

#include "engine/authoring/object_builder.h"
#include "engine/base/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Assets = std::map<std::pair<std::string, std::type_index>, std::unique_ptr<Asset>>;

/// Never freed: at exit the drawing and sound contexts that assets live in are already gone.
Assets& TheAssets() {
    static auto* const assets = new Assets;
    return *assets;
}

std::vector<std::string>& Roots() {
    static std::vector<std::string> roots = [] {
        std::error_code ignored;
        // Two steps up from the program: for /opt/game/bin/run the roots are /opt/game/content and
        // /opt/game/baked.
        const fs::path home = fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
        return std::vector<std::string>{fs::weakly_canonical(home / "content", ignored), home / "baked"};
    }();
    return roots;
}

bool StaysInsideRoot(const std::string& path) {
    // Refuses ".." anywhere, even within a name such as "a..b". A NUL would end the file name
    // early in system calls and drop the extension.
    return !path.empty() && path.find("..") == std::string::npos && path.find('\0') == std::string::npos;
}

}  // namespace

void Resources::UnloadUnused() {
    for (const auto& [key, asset] : TheAssets()) {
        // Reads and clears the mark in one go. A new asset starts out marked, so it survives the
        // first call after its loading.
        if (!std::exchange(asset->m_used, false)) asset->Unload();
    }
}

std::optional<std::string> Resources::Locate(const std::string& path,
                                             std::initializer_list<std::string_view> extensions) {
    if (!StaysInsideRoot(path)) return std::nullopt;
    for (const std::string& root : Roots()) {
        // Roots are the outer loop, so an earlier root wins whatever the extension.
        for (const std::string_view extension : extensions) {
            std::string file = root + '/' + path + std::string(extension);
            if (FileExists(file)) return file;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Resources::List(const std::string& folder, std::string_view extension) {
    // The set sorts the paths and merges a resource found under several roots.
    std::set<std::string> paths;
    for (const fs::path root : Roots()) {
        std::error_code absent;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            if (entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(root).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

void Resources::AddRoot(const std::string& folder) { Roots().insert(Roots().begin(), folder); }

GameObject* Resources::LoadTemplate(const std::string& path) { return BuildTemplateOnce(path); }

Asset* Resources::FindAsset(const std::type_info& type, const std::string& path) {
    // The type is part of the key, so one path can hold assets of several classes.
    const auto found = TheAssets().find({path, type});
    return found == TheAssets().end() ? nullptr : found->second.get();
}

Asset* Resources::KeepAsset(const std::type_info& type, const std::string& path, std::unique_ptr<Asset> asset) {
    if (!asset) return nullptr;
    asset->setName(path);
    // If the key is already taken, emplace leaves the first asset in place and returns it, so
    // pointers handed out earlier stay valid.
    return TheAssets().emplace(std::pair(path, std::type_index(type)), std::move(asset)).first->second.get();
}

}  // namespace engine

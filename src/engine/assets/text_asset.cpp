/*
 * Loads a text from the first file that Locate finds, trying .txt, .fnt and .json in that order
 * within each root; null if there is none or reading fails.
 */
#include "engine/assets/text_asset.h"

#include "engine/assets/resources.h"
#include "engine/base/files.h"

namespace engine {

std::unique_ptr<TextAsset> TextAsset::LoadAsset(const std::string& path) {
    const std::optional<std::string> file = Resources::Locate(path, {".txt", ".fnt", ".json"});
    std::optional<std::string> text = file ? ReadFile(*file) : std::nullopt;
    return text ? std::make_unique<TextAsset>(std::move(*text)) : nullptr;
}

}  // namespace engine

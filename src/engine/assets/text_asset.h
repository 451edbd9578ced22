#pragma once

#include "engine/assets/asset.h"

namespace engine {

/// The text of a .txt, .fnt or .json resource.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : m_text(std::move(text)) {}
    static std::unique_ptr<TextAsset> LoadAsset(const std::string& path);

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

}  // namespace engine

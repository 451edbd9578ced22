#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/authoring/authored_value.h"
#include "engine/authoring/object_builder.h"
#include "support/game_harness.h"

namespace {

using engine::AuthoredValue;
using engine::Resources;

std::string FileOf(const std::string& path) { return Resources::Locate(path, {".json"}).value_or(path); }

/// The templates that a file describes: none for a material, a scene, a style sheet or plain data.
std::vector<std::string> TemplatesIn(const std::string& path) {
    std::vector<std::string> templates;
    engine::ReadAuthoredFile(FileOf(path), [&](const AuthoredValue& file) {
        if (file.Has("templates")) {
            file.Member("templates").ForEachMember([&](const std::string& name, const auto&) {
                templates.push_back(path + "/" + name);
            });
        } else if (file.Has("components") || file.Has("children") || file.Has("model") || file.Has("extends")) {
            templates.push_back(path);
        }
    });
    return templates;
}

TEST(Content, EveryTemplateLoadsWithoutAnError) {
    test::GameHarness game;
    for (const std::string& path : Resources::List("", ".json")) {
        if (path.starts_with("Materials/")) continue;
        for (const std::string& name : TemplatesIn(path))
            EXPECT_TRUE(Resources::Load<engine::GameObject>(name)) << name;
    }
}

TEST(Content, EverySceneLoadsWithoutAnError) {
    test::GameHarness game;
    for (const std::string& path : Resources::List("Stages", ".json")) engine::BuildSceneAsleep(FileOf(path));
}

}  // namespace

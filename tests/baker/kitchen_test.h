/*
 * Provides the fixture for tests that bake into real folders: each test gets a fresh temporary
 * root, deleted with everything in it afterwards.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "bakery/files.h"
#include "bakery/oven.h"

namespace baker {

/// Gives a test empty source, content and baked folders of its own.
class KitchenTest : public testing::Test {
protected:
    ~KitchenTest() override { std::filesystem::remove_all(root); }

    std::string baked(const std::string& path) const { return ReadFile(kitchen.baked + "/" + path).value_or("none"); }

    // Must stay declared before kitchen and oven, which are initialised from it in this order.
    const std::string root = makeFolder();
    const Kitchen kitchen = {root + "/sources", root + "/content", root + "/baked"};
    Oven oven{kitchen};

private:
    static std::string makeFolder() {
        std::string path = std::filesystem::temp_directory_path() / "kestrow-baker-XXXXXX";
        return mkdtemp(path.data());
    }
};

}  // namespace baker

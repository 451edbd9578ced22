/*
 * Bakes a small cookbook in temporary folders and checks which recipes run again after a change,
 * which baked files are removed and how failures are reported. The fixture's two recipes react to
 * different things: cake to its source files, toast also to the content folder bread. The steps
 * within a test build on each other, because a bake is judged against what the previous one left
 * behind.
 */
#include "bakery/bakery.h"

#include "baker/kitchen_test.h"

namespace baker {
namespace {

using Names = std::vector<std::string>;

class Bakery : public KitchenTest {
protected:
    Bakery() {
        WriteFile(kitchen.sources + "/recipes/cake/recipes.cpp", "#include \"kit/whisk/whisk.h\"");
        WriteFile(kitchen.sources + "/recipes/toast/recipes.cpp", "");
        WriteFile(kitchen.sources + "/kit/whisk/whisk.h", "");
        WriteFile(kitchen.content + "/bread/rye", "rye");
        // The path begins outside this kitchen, yet a change under kitchen.sources has to reach
        // cake, so the part from recipes/ onwards must be enough to find the source.
        book.add({"cake", [](Oven& oven) { oven.write("cake", "sweet"); }, {"/elsewhere/recipes/cake/recipes.cpp"}});
        book.add({"toast", toast, {"recipes/toast/recipes.cpp"}});
    }

    static void toast(Oven& oven) {
        for (const std::string& slice : oven.list("bread")) oven.write(slice, "toasted " + oven.read(slice));
    }

    Names bake() {
        Names names;
        for (const auto& [name, seconds] : Bake(book, kitchen, 2).baked) names.push_back(name);
        return names;
    }

    Cookbook book;
};

TEST_F(Bakery, BakesAgainOnlyWhatAChangeReaches) {
    EXPECT_EQ(bake(), (Names{"cake", "toast"}));
    WriteFile(kitchen.content + "/bread/rye", "rye");
    EXPECT_EQ(bake(), Names{}) << "a newer file with the same bytes";

    // Cake's source includes whisk.h and does not mention whisk.cpp; the new file counts because
    // it sits beside that header.
    WriteFile(kitchen.sources + "/kit/whisk/whisk.cpp", "faster");
    EXPECT_EQ(bake(), Names{"cake"});
    WriteFile(kitchen.content + "/bread/rye", "dark rye");
    EXPECT_EQ(bake(), Names{"toast"});
    // No earlier bake read wheat, so toast runs again because the list of files in bread is itself
    // an input.
    WriteFile(kitchen.content + "/bread/wheat", "wheat");
    EXPECT_EQ(bake(), Names{"toast"});
    std::filesystem::remove(kitchen.baked + "/cake");
    EXPECT_EQ(bake(), Names{"cake"});
    EXPECT_EQ(baked("bread/rye"), "toasted dark rye");
}

TEST_F(Bakery, RemovesWhatNoRecipeMakesAnyMore) {
    bake();
    std::filesystem::remove(kitchen.content + "/bread/rye");
    bake();
    EXPECT_EQ(baked("bread/rye"), "none");
    EXPECT_EQ(baked("cake"), "sweet");
    Bake(Cookbook(), kitchen, 1);
    EXPECT_EQ(baked("cake"), "none");
}

TEST_F(Bakery, KeepsReportingFailuresAndBakesTheRest) {
    book.add({"pie", [](Oven& oven) { oven.read("apples"); }, {"recipes/toast/recipes.cpp"}});
    book.add({"tart", [](Oven& oven) { oven.write("cake", "sweet"); }, {"recipes/toast/recipes.cpp"}});
    // Nothing changes between the two attempts, so the second shows that a failed recipe is not
    // mistaken for one that is up to date.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(Bake(book, kitchen, 2).failed,
                    testing::ElementsAre(testing::Pair("pie", "cannot read content/apples"),
                                         testing::Pair("tart", "cake also writes cake")));
    }
    EXPECT_EQ(baked("bread/rye"), "toasted rye");
}

}  // namespace
}  // namespace baker

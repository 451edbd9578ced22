/*
 * Turns the authored art folders and the registered sprite makers into recipes. Folders and makers
 * meet in one map keyed by atlas name, so an atlas can have drawn sprites, generated ones or both.
 */
#include "recipes/art/recipes.h"

#include "bakery/files.h"
#include "kit/image/atlas.h"
#include "kit/image/svg.h"

namespace baker {
namespace {

void AddAtlas(Cookbook& book, const std::string& name, const std::vector<SpriteMaker>& makers) {
    // Captures copies, because the recipe runs after the map that owns the name and makers is
    // gone.
    const auto bake = [=](Oven& oven) {
        Atlas atlas;
        atlas.addDrawn(oven, name);
        for (const SpriteMaker& maker : makers) maker.make(oven, atlas);
        SaveAtlas(oven, "atlases/" + name, atlas.pack());
    };
    Recipe recipe = {"atlases/" + name, bake, {__FILE__}};
    // Lists the makers' own files as sources too, as their code shapes the atlas as much as this
    // file does.
    for (const SpriteMaker& maker : makers) recipe.sourceFiles.push_back(maker.sourceFile);
    book.add(recipe);
}

void AddAtlases(Cookbook& book, const std::string& content) {
    std::map<std::string, std::vector<SpriteMaker>> atlases;
    for (const std::string& file : FilesBelow(content + "/art/atlases")) {
        const size_t slash = file.find('/');
        // "effects/spark.svg" gives the atlas "effects", even with no makers. A file directly in
        // the folder belongs to no atlas.
        if (slash != std::string::npos) atlases.try_emplace(file.substr(0, slash));
    }
    for (const SpriteMaker& maker : book.spriteMakers()) atlases[maker.atlas].push_back(maker);
    for (const auto& [name, makers] : atlases) AddAtlas(book, name, makers);
}

void AddPictures(Cookbook& book, const std::string& content) {
    for (const std::string& file : FilesBelow(content + "/art/pictures")) {
        if (!file.ends_with(".svg")) continue;
        book.add("pictures/" + file, [file](Oven& oven) {
            // "a/b.svg" gives "a/". Without a slash, `npos + 1` wraps to 0 and the folder is
            // empty.
            const std::string folder = file.substr(0, file.rfind('/') + 1);
            for (const auto& [name, picture] : LoadSvg(oven, "art/pictures/" + file)) {
                SavePicture(oven, folder + name, picture);
            }
        });
    }
}

}  // namespace

void AddArtRecipes(Cookbook& book, const std::string& content) {
    AddAtlases(book, content);
    AddPictures(book, content);
}

}  // namespace baker

/*
 * Registers one recipe for each folder of sounds, which builds the folder's whole table and saves
 * each effect at its own level.
 */
#include "recipes/sounds/recipes.h"

#include "kit/sound/mastering.h"
#include "recipes/sounds/effects.h"

namespace baker {

void AddSoundRecipes(Cookbook& book) {
    using namespace sound;
    const std::pair<std::string, Effects (*)()> folders[] = {
        {"sounds/ui", InterfaceEffects},   {"sounds/player", PlayerEffects}, {"sounds/weapons", WeaponEffects},
        {"sounds/zombies", ZombieEffects}, {"sounds/world", WorldEffects},
    };
    for (const auto& folder : folders) {
        // The folder is captured by copy, because the table is gone once this function returns.
        book.add(folder.first, [folder](Oven& oven) {
            for (const Effect& effect : folder.second()) {
                SaveEffect(oven, folder.first + "/" + effect.name, effect.sound, effect.level);
            }
        });
    }
}

}  // namespace baker

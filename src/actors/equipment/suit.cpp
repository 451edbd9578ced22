/*
 * Loads a suit's look by its id: "Red" would load "Suits/Red".
 */
#include "actors/equipment/suit.h"

#include "engine/assets/resources.h"

namespace ks {

SuitData* Suit::LoadSuitData() const { return engine::Resources::Load<SuitData>("Suits/" + _SuitID); }

}  // namespace ks

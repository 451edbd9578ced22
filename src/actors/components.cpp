/*
 * Registers the component types of all the actor groups in one call, by handing over to each
 * group's own function.
 */
#include "actors/components.h"

#include "actors/combat/components.h"
#include "actors/equipment/components.h"
#include "actors/player/components.h"
#include "actors/zombie/components.h"

namespace ks {

void RegisterActorsComponents() {
    RegisterCombatComponents();
    RegisterEquipmentComponents();
    RegisterPlayerComponents();
    RegisterZombieComponents();
}

}  // namespace ks

#include "actors/components.h"

#include "actors/equipment/components.h"

namespace ks {

void RegisterActorsComponents() { RegisterEquipmentComponents(); }

}  // namespace ks

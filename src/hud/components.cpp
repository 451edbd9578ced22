#include "hud/components.h"

namespace ks {

void RegisterHudComponents() {}

}  // namespace ks

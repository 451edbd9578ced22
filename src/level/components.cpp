#include "level/components.h"

namespace ks {

void RegisterLevelComponents() {}

}  // namespace ks

#include "core/components.h"

namespace ks {

void RegisterCoreComponents() {}

}  // namespace ks

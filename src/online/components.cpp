#include "online/components.h"

namespace ks {

void RegisterOnlineComponents() {}

}  // namespace ks

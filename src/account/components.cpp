#include "account/components.h"

namespace ks {

void RegisterAccountComponents() {}

}  // namespace ks

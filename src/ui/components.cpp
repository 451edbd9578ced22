#include "ui/components.h"

namespace ks {

void RegisterUiComponents() {}

}  // namespace ks

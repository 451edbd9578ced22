#include "actors/components.h"

namespace ks {

void RegisterActorsComponents() {}

}  // namespace ks

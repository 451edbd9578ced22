#include "menu/components.h"

namespace ks {

void RegisterMenuComponents() {}

}  // namespace ks

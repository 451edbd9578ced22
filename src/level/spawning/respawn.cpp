#include "level/spawning/respawn.h"

namespace ks {

void Respawn::Prepare(Objects& objects) {
    float sum = 0;
    for (RespawnObject& entry : objects) {
        if (!entry._Object || entry._Weight <= 0) entry = {};
        sum += entry._Weight;
    }

    // Adding up weights, not chances, ends the list at exactly 1: no draw falls beyond it.
    float weightSoFar = 0;
    for (RespawnObject& entry : objects) {
        if (!entry._Object) continue;
        weightSoFar += entry._Weight;
        entry.normalizedWeight = entry._Weight / sum;
        entry.scaledWeight = weightSoFar / sum;
    }
}

}  // namespace ks

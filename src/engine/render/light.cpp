/*
 * Holds the one list that enabled lights join and disabled ones leave.
 */
#include "engine/render/light.h"

namespace engine {

ActiveList<Light>& Light::all() {
    static ActiveList<Light> lights;
    return lights;
}

}  // namespace engine

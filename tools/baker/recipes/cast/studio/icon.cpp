/*
 * Frames a mesh with a narrow 20 degree camera, renders it, outlines the picture and saves it
 * under icons/.
 */
#include "recipes/cast/studio/icon.h"

#include "kit/model/camera.h"

namespace baker::cast {

void SaveIcon(Oven& oven, const std::string& id, const Mesh& mesh, vec3 from) {
    constexpr float OUTLINE = 4;
    const Camera camera = Camera{.fieldOfView = 20}.frame(mesh, from, 0.03f);
    SavePicture(oven, "icons/" + id, Render(mesh, camera).outlined(OUTLINE, 0x15131a));
}

}  // namespace baker::cast

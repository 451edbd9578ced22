#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a rigid mesh at its object's pose. A sub-mesh without a material is left out.
class MeshRenderer final : public Renderer {
public:
    Ref<Mesh> _Mesh;
    AUTHORED_FIELDS_AFTER(Renderer, _Mesh)

    Bounds bounds() const override;
    void Submit(DrawQueue& queue) const override;
};

}  // namespace engine

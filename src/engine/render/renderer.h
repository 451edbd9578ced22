#pragma once

#include "engine/base/active_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class DrawQueue;

/// One material for each sub-mesh. Authored as a list of resource paths, or as a single one.
struct MaterialList : std::vector<Ref<Material>> {
    using vector::vector;
    void ReadShorthand(const AuthoredValue& value);
};

/// The base of all that cameras draw. It is drawn while it is enabled and its object is active and on a layer of the
/// camera's mask.
class Renderer : public Component {
public:
    MaterialList _Materials;
    /// Whether the light of the scene's `LightProbes` reaches it, if its shader is lit.
    bool _UseLightProbes = true;
    /// Where the probes are sampled; without one, at the middle of the bounds.
    Ref<Transform> _ProbeAnchor;
    AUTHORED_FIELDS(_Materials, _UseLightProbes, _ProbeAnchor)

    /// The first material, which others may use too.
    Material* sharedMaterial() const { return _Materials.empty() ? nullptr : _Materials.front().get(); }
    void setSharedMaterial(Material* material);
    /// The first material, after replacing it with a copy of this renderer's own unless it is one already.
    /// The copy lives as long as the renderer, whatever is drawn with later. Null without a material.
    Material* OwnMaterial();

    /// In world space; also right for an inactive object.
    virtual Bounds bounds() const = 0;

    /// For drawing: adds what it shows to a camera's queue.
    virtual void Submit(DrawQueue& queue) const = 0;
    static ActiveList<Renderer>& all();

    void OnEnable() override { all().Add(this); }
    void OnDisable() override { all().Remove(this); }

protected:
    /// Null when there is none.
    const Material* MaterialOf(std::size_t subMesh) const;

private:
    std::vector<std::unique_ptr<Material>> m_ownMaterials;
};

}  // namespace engine

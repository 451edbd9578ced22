#pragma once

#include "engine/scene/object.h"

namespace engine {

/// A texture, mesh, material, sound or text. One loaded by path belongs to `Resources` and is never destroyed, so
/// references to it stay good; only its bulk comes and goes. One made at run time belongs to whoever made it.
///
/// A loadable class has `static std::unique_ptr<T> LoadAsset(const std::string& path)`, null when there is no such
/// resource. One that lives inside another file ("models/runner#run") has
/// `static T* FindInside(const std::string& path, const std::string& name)`.
class Asset : public Object {
public:
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    /// Frees the bulk (pixels, samples, buffers) that the next use can bring back from the file.
    virtual void Unload() {}

protected:
    /// Tells `Resources::UnloadUnused` to spare this asset once more.
    void MarkUsed() const { m_used = true; }

private:
    friend class Resources;

    std::string m_name;
    mutable bool m_used = true;
};

}  // namespace engine

#pragma once

#include "kit/model/model.h"

namespace baker {

/// The model as binary glTF 2.0. That space is right-handed, so x is negated and the winding turned.
std::string EncodeGlb(const Model& model);

/// Writes `path`.glb.
void SaveModel(Oven& oven, const std::string& path, const Model& model);
/// Writes `path`.glb with a single node, named like the file.
void SaveModel(Oven& oven, const std::string& path, const Mesh& mesh);

}  // namespace baker

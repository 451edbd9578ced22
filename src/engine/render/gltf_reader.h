#pragma once

#include "engine/render/model.h"

namespace engine {

/// Reads a binary glTF file. Null, with the reason logged, if it is malformed.
std::unique_ptr<Model> ReadGlb(const std::string& file);

}  // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/rotation.h"

namespace tinygltf {
class Model;
}

namespace engine::gltf {

/// Thrown while a file is read, and caught by `ReadGlb`.
struct Malformed {
    std::string problem;
};

inline void Require(bool condition, const char* problem) {
    if (!condition) throw Malformed{problem};
}

/// The entry that an index from the file names.
template <class List>
auto& At(List& list, int index) {
    Require(index >= 0 && static_cast<std::size_t>(index) < list.size(), "an index points at nothing");
    return list[index];
}

/// A list of numbers, vectors or matrices in a glTF file, checked to lie within its buffer.
class Accessor {
public:
    Accessor(const tinygltf::Model& file, int index);

    std::size_t size() const { return m_size; }

    /// What an element lacks of four components is taken from (0, 0, 0, 1).
    Vec4 VectorAt(std::size_t element) const;
    Mat4 MatrixAt(std::size_t element) const;
    std::uint32_t IntegerAt(std::size_t element) const;

private:
    double Component(std::size_t element, int component) const;

    const unsigned char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_stride = 0;
    int m_components = 0;
    int m_componentType = 0;
    bool m_normalized = false;
};

}  // namespace engine::gltf

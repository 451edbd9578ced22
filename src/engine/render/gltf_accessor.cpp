/*
 * Reads numbers out of a glTF buffer, whatever their stored type. The constructor checks the
 * layout and the extent once; after that, each read goes through Component, which checks the
 * element's index and converts to double. Failures are thrown as Malformed.
 */
#include "engine/render/gltf_accessor.h"

#include <tiny_gltf.h>

#include <cstring>
#include <limits>

namespace engine::gltf {
namespace {

template <class T>
double ReadNumber(const unsigned char* element, int component, bool normalized) {
    T number;
    // Copied byte by byte, because the data need not be aligned for its type.
    std::memcpy(&number, element + component * sizeof(T), sizeof(T));
    // For signed bytes, 127 becomes 1, while -128 would give about -1.008 and is held at -1.
    return normalized ? std::max(static_cast<double>(number) / std::numeric_limits<T>::max(), -1.0) : number;
}

}  // namespace

Accessor::Accessor(const tinygltf::Model& file, int index) {
    const tinygltf::Accessor& accessor = At(file.accessors, index);
    Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
    const tinygltf::BufferView& view = At(file.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& buffer = At(file.buffers, view.buffer).data;

    const int stride = accessor.ByteStride(view);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    m_components = tinygltf::GetNumComponentsInType(accessor.type);
    // An invalid stride or an unknown type comes back from tinygltf as a number that is not
    // positive.
    Require(stride > 0 && componentSize > 0 && m_components > 0, "an accessor has an unknown layout");
    m_stride = stride;
    m_size = accessor.count;
    m_componentType = accessor.componentType;
    m_normalized = accessor.normalized;

    // Each term is bounded first, so that the sum cannot wrap round.
    const bool fits = m_size > 0 && std::max({m_size, view.byteOffset, accessor.byteOffset}) <= buffer.size() &&
                      view.byteOffset + accessor.byteOffset + (m_size - 1) * m_stride +
                              static_cast<std::size_t>(m_components) * static_cast<std::size_t>(componentSize) <=
                          buffer.size();
    // The last element needs only its own bytes, not a full stride. Four elements of 12 bytes, 16
    // apart and starting at 8, end at 8 + 48 + 12 = 68. Callers can rely on at least one element.
    Require(fits, "an accessor is empty or reaches beyond its buffer");
    // Points into the parsed file, which must outlive the accessor.
    m_data = buffer.data() + view.byteOffset + accessor.byteOffset;
}

Vec4 Accessor::VectorAt(std::size_t element) const {
    Vec4 vector(0, 0, 0, 1);
    for (int i = 0; i < std::min(m_components, 4); ++i) vector[i] = static_cast<float>(Component(element, i));
    return vector;
}

Mat4 Accessor::MatrixAt(std::size_t element) const {
    Require(m_components == 16, "a matrix is not 4 by 4");
    Mat4 matrix;
    // The numbers run column by column, so 12 to 14 are the translation in column 3.
    for (int i = 0; i < m_components; ++i) matrix[i / 4][i % 4] = static_cast<float>(Component(element, i));
    return matrix;
}

// Only the first component is read. A double holds every 32-bit integer exactly.
std::uint32_t Accessor::IntegerAt(std::size_t element) const { return TruncateToInt(Component(element, 0)); }

double Accessor::Component(std::size_t element, int component) const {
    Require(element < m_size, "an accessor has too few elements");
    const unsigned char* data = m_data + element * m_stride;
    switch (m_componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>(data, component, m_normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(data, component, m_normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>(data, component, m_normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(data, component, m_normalized);
        // Integers of 32 bits are read as they are, even if marked as normalized.
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(data, component, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            const double number = ReadNumber<float>(data, component, false);
            // Stops infinities and NaN here, before they can spread into poses and bounds.
            Require(std::isfinite(number), "a number is not finite");
            return number;
        }
        default: throw Malformed{"an accessor has an unknown component type"};
    }
}

}  // namespace engine::gltf

#pragma once

#include <cstddef>
#include <optional>

#include "core/data/bytes.h"

namespace ks {

/// Whole buffers to and from the gzip format. Empty input or content gives nothing; so does a failure, which is logged.
class Zip {
public:
    /// Far above any save, and low enough that a hostile one cannot exhaust memory.
    static constexpr std::size_t MAX_UNZIPPED_SIZE = 32 << 20;

    static std::optional<Bytes> Compress(ByteView data);
    static std::optional<Bytes> Decompress(ByteView data);
};

}  // namespace ks

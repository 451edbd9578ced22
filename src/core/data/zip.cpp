#include "core/data/zip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <string>

#include "core/log.h"

namespace ks {

namespace {

constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;  // adding 16 selects the gzip wrapper
constexpr int MEMORY_LEVEL = 8;
constexpr uInt CHUNK_SIZE = 64 << 10;
/// Above it the fastest level: the default costs a large text several times as long for next to nothing. The places
/// of a tournament of 22,000 players, a saved store of 1.4 MB, took 47 ms instead of 6, and came out no smaller.
constexpr std::size_t LARGE_DATA = 512 << 10;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(ByteView data) {
    z_stream stream{};
    stream.next_in = data.data();
    stream.avail_in = static_cast<uInt>(data.size());
    return stream;
}

std::nullopt_t Fail(const std::string& reason) {
    KS_LOG::Error("Zip: " + reason);
    return std::nullopt;
}

std::nullopt_t Fail(const z_stream& stream, int status) { return Fail(stream.msg ? stream.msg : zError(status)); }

}  // namespace

std::optional<Bytes> Zip::Compress(ByteView data) {
    if (data.empty()) return {};

    z_stream stream = StreamOver(data);
    const int level = data.size() > LARGE_DATA ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION;
    int status = deflateInit2(&stream, level, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY);
    if (status != Z_OK) return Fail(stream, status);
    const StreamCloser closer(&stream, deflateEnd);

    Bytes zipped(deflateBound(&stream, data.size()));
    stream.next_out = zipped.data();
    stream.avail_out = static_cast<uInt>(zipped.size());
    status = deflate(&stream, Z_FINISH);
    if (status != Z_STREAM_END) return Fail(stream, status);
    zipped.resize(stream.total_out);
    return zipped;
}

std::optional<Bytes> Zip::Decompress(ByteView data) {
    if (data.empty()) return {};

    z_stream stream = StreamOver(data);
    int status = inflateInit2(&stream, GZIP_WINDOW_BITS);
    if (status != Z_OK) return Fail(stream, status);
    const StreamCloser closer(&stream, inflateEnd);

    Bytes unzipped;
    while (status == Z_OK) {
        unzipped.resize(stream.total_out + CHUNK_SIZE);
        stream.next_out = unzipped.data() + stream.total_out;
        stream.avail_out = CHUNK_SIZE;
        status = inflate(&stream, Z_NO_FLUSH);
        if (stream.total_out > MAX_UNZIPPED_SIZE) return Fail("the content is too large");
    }
    if (status != Z_STREAM_END) return Fail(stream, status);
    if (stream.total_out == 0) return {};
    unzipped.resize(stream.total_out);
    return unzipped;
}

}  // namespace ks

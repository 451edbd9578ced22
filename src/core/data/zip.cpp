#include "core/data/zip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "core/log.h"

namespace ks {

namespace {

constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;  // adding 16 selects the gzip wrapper
constexpr int MEMORY_LEVEL = 8;
constexpr uInt CHUNK_SIZE = 64 << 10;
/// Above it the fastest level: the default costs a large text several times as long for next to nothing. The places
/// of a tournament of 22,000 players, a saved store of 1.4 MB, took 47 ms instead of 6, and came out no smaller.
constexpr std::size_t LARGE_DATA = 512 << 10;

constexpr std::size_t PIECE_SIZE = 256 << 10;
constexpr std::size_t MAX_PIECES = 4;
constexpr std::size_t DICTIONARY_SIZE = 32 << 10;
constexpr std::size_t EMPTY_BLOCK_SIZE = 8;
/// Deflated, no name or time, the fastest level, made on a Unix system.
constexpr std::uint8_t GZIP_HEADER[] = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 4, 3};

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

/// One piece of a large text as raw deflate blocks, starting from the end of the piece before as its dictionary so
/// that it compresses as well as one stream would; all but the last end on a byte with an empty block, and go on.
struct Piece {
    ByteView data;
    ByteView dictionary;
    bool last = false;
    Bytes zipped;
    uLong crc = 0;
    int status = Z_OK;
    std::string message;
};

void CompressPiece(Piece& piece) {
    piece.crc = crc32_z(crc32_z(0, nullptr, 0), piece.data.data(), piece.data.size());
    z_stream stream = StreamOver(piece.data);
    piece.status = deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY);
    if (piece.status != Z_OK) return;
    const StreamCloser closer(&stream, deflateEnd);
    if (!piece.dictionary.empty()) {
        piece.status =
            deflateSetDictionary(&stream, piece.dictionary.data(), static_cast<uInt>(piece.dictionary.size()));
        if (piece.status != Z_OK) return;
    }
    piece.zipped.resize(deflateBound(&stream, piece.data.size()) + EMPTY_BLOCK_SIZE);
    stream.next_out = piece.zipped.data();
    stream.avail_out = static_cast<uInt>(piece.zipped.size());
    const int status = deflate(&stream, piece.last ? Z_FINISH : Z_SYNC_FLUSH);
    const bool done = piece.last ? status == Z_STREAM_END : status == Z_OK && stream.avail_in == 0;
    piece.status = done ? Z_OK : (status == Z_OK ? Z_BUF_ERROR : status);
    if (!done && stream.msg) piece.message = stream.msg;
    piece.zipped.resize(stream.total_out);
}

void AppendLittleEndian(Bytes& bytes, uLong value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

/// A large text is compressed in pieces side by side, into one gzip stream that any reader takes as it would take
/// one made in one go: the store of a tournament of tens of thousands of players would take half a frame alone.
std::optional<Bytes> CompressInPieces(ByteView data) {
    const std::size_t count = std::clamp<std::size_t>(data.size() / PIECE_SIZE, 1, MAX_PIECES);
    const std::size_t size = (data.size() + count - 1) / count;
    std::vector<Piece> pieces(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t start = i * size;
        pieces[i].data = data.subspan(start, std::min(size, data.size() - start));
        pieces[i].dictionary = data.subspan(start - std::min<std::size_t>(start, DICTIONARY_SIZE),
                                            std::min<std::size_t>(start, DICTIONARY_SIZE));
        pieces[i].last = i + 1 == count;
    }
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < count; ++i) {
        try {
            helpers.emplace_back(CompressPiece, std::ref(pieces[i]));
        } catch (const std::system_error&) {
            CompressPiece(pieces[i]);  // no thread to be had: this one is made here, as the first is
        }
    }
    CompressPiece(pieces[0]);
    for (std::thread& helper : helpers) helper.join();

    Bytes zipped(std::begin(GZIP_HEADER), std::end(GZIP_HEADER));
    uLong crc = crc32_z(0, nullptr, 0);
    for (const Piece& piece : pieces) {
        if (piece.status != Z_OK) return Fail(piece.message.empty() ? zError(piece.status) : piece.message);
        zipped.insert(zipped.end(), piece.zipped.begin(), piece.zipped.end());
        crc = crc32_combine(crc, piece.crc, static_cast<z_off_t>(piece.data.size()));
    }
    AppendLittleEndian(zipped, crc);
    AppendLittleEndian(zipped, static_cast<uLong>(data.size() & 0xFFFF'FFFFU));
    return zipped;
}

}  // namespace

std::optional<Bytes> Zip::Compress(ByteView data) {
    if (data.empty()) return {};
    if (data.size() > LARGE_DATA) return CompressInPieces(data);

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

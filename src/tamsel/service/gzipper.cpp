/*
 * Packs text into gzip and unpacks it again through zlib. Zip and UnZip each set up a stream and
 * hand it to Pump with the matching step and end functions, so one loop serves both directions.
 * Pump takes the stream over and collects its output piece by piece.
 */
#include "tamsel/service/gzipper.h"

#include <array>
#include <memory>
#define ZLIB_CONST
#include <zlib.h>

#include "base/errors.h"

namespace Velkor::Tamsel::Service::GZipper {
namespace {

// In zlib, adding 16 to the window bits selects the gzip wrapper instead of the zlib one: 15 + 16
// = 31.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;
constexpr size_t ChunkSize = 1024;

/// Feeds the bytes through an initialised stream until it ends, and releases it. Throws once the output would pass
/// the limit.
std::string Pump(z_stream& stream, std::string_view bytes, int (*step)(z_streamp, int), int flush,
                 int (*end)(z_streamp), std::size_t limit) {
    // Runs the end function on the throwing paths as well as on return.
    const std::unique_ptr<z_stream, int (*)(z_streamp)> release(&stream, end);
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());

    std::string result;
    std::array<char, ChunkSize> chunk{};
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = ChunkSize;
        status = step(&stream, flush);
        // Input that stops short ends here: with no bytes left, inflate makes no progress and
        // returns Z_BUF_ERROR instead of looping on.
        if (status != Z_OK && status != Z_STREAM_END) throw FormatError("The data is not whole gzip data.");
        const std::size_t made = ChunkSize - stream.avail_out;
        // The result never exceeds the limit, so the subtraction cannot wrap. With a limit of 1500
        // and 1024 bytes held, a chunk of 476 passes and one of 477 throws before it is appended.
        if (made > limit - result.size()) throw FormatError("The gzip data unzips to more than the limit.");
        result.append(chunk.data(), made);
    }
    return result;
}

}  // namespace

std::string Zip(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY);
    // Z_FINISH suits input that is given whole; deflate returns Z_OK while output remains, and
    // npos sets no practical limit.
    return Pump(stream, bytes, &deflate, Z_FINISH, &deflateEnd, std::string::npos);
}

std::string UnZip(std::string_view bytes, std::size_t limit) {
    z_stream stream{};
    inflateInit2(&stream, GzipWindowBits);
    return Pump(stream, bytes, &inflate, Z_NO_FLUSH, &inflateEnd, limit);
}

}  // namespace Velkor::Tamsel::Service::GZipper

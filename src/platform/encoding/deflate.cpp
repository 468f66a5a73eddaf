#include <climits>

#include <zlib.h>

#include "platform/encoding.h"

namespace vandrel {
namespace {

constexpr size_t kBlock = 8192;

Bytef* In(std::string_view bytes) {
  return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
}

}  // namespace

std::string DeflateRaw(std::string_view bytes) {
  z_stream stream{};
  // -15 asks for no zlib header or trailer. What is deflated here stays in memory and is made
  // while the player waits: the quickest level halves the time that the island's ground colours
  // take, for a tenth more bytes.
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflate is not available");
  std::string out;
  char block[kBlock];
  size_t fed = 0;
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    if (stream.avail_in == 0 && fed < bytes.size()) {
      const size_t count = std::min(kBlock, bytes.size() - fed);
      stream.next_in = In(bytes.substr(fed));
      stream.avail_in = static_cast<uInt>(count);
      fed += count;
    }
    stream.next_out = reinterpret_cast<Bytef*>(block);
    stream.avail_out = kBlock;
    result = deflate(&stream, fed == bytes.size() ? Z_FINISH : Z_NO_FLUSH);
    out.append(block, kBlock - stream.avail_out);
  }
  deflateEnd(&stream);
  return out;
}

std::optional<std::string> InflateRaw(std::string_view bytes, size_t most) {
  if (bytes.size() > UINT_MAX) return std::nullopt;
  z_stream stream{};
  if (inflateInit2(&stream, -15) != Z_OK) return std::nullopt;
  stream.next_in = In(bytes);
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  char block[kBlock];
  int result = Z_OK;
  while (result == Z_OK && out.size() < most) {
    stream.next_out = reinterpret_cast<Bytef*>(block);
    stream.avail_out = static_cast<uInt>(std::min(kBlock, most - out.size()));
    const uInt room = stream.avail_out;
    result = inflate(&stream, Z_NO_FLUSH);
    out.append(block, room - stream.avail_out);
    // No progress with input left means the stream is cut short.
    if (result == Z_BUF_ERROR || (result == Z_OK && stream.avail_in == 0 && stream.avail_out))
      break;
  }
  inflateEnd(&stream);
  if (result == Z_STREAM_END || out.size() >= most) return out;
  return std::nullopt;
}

}  // namespace vandrel

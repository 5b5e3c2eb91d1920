/*
 * Compresses a whole string with one zlib call and throws when that fails.
 */
#include "support/ZlibPack.h"

#include <stdexcept>

namespace SolwendTest {

std::string ZlibPack(const std::string& bytes, int level)
{
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  static_cast<uLong>(bytes.size()), level) != Z_OK)
        throw std::runtime_error("zlib could not pack the bytes");
    // compress2 has replaced the worst-case bound in size with the length written; uncut, zero
    // bytes would trail the stream.
    out.resize(size);
    return out;
}

}  // namespace SolwendTest

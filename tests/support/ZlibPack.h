// Packs bytes into one zlib stream, as the server's packed payloads and PNG image data carry them.
#pragma once

#include <zlib.h>

#include <string>

namespace SolwendTest {

std::string ZlibPack(const std::string& bytes, int level = Z_DEFAULT_COMPRESSION);

}  // namespace SolwendTest

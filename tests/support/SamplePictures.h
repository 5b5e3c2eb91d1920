// Small pictures encoded in memory for the image tests: a PNG of one colour and the bytes of a JPEG frame.
#pragma once

#include <cstdint>
#include <string>

namespace SolwendTest {

// A valid PNG (8-bit RGBA, no interlace) of the given size and colour.
std::string SamplePng(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b);

}  // namespace SolwendTest

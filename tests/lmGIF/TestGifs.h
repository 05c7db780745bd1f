#pragma once

#include "GifBytes.h"

#include <cstdint>
#include <vector>

// Pixel index i % colours, row by row.
std::vector<uint8_t> cyclingPixels(int width, int height, int colours);

// An image whose pixels cycle through the 2^minCodeSize root colours.
GifBytes::Image plainImage(uint16_t width, uint16_t height, int minCodeSize = 2);

// A well-formed file: a 4-colour global table, `frames` plain 4x3 images and a trailer.
GifBytes smallGif(int frames = 1, const std::string &signature = "GIF89a");

/*
 * Builds small well-formed GIF byte streams for reader tests. Each image's pixel indices cycle
 * through every root colour and are encoded by plainCodes. smallGif stacks 4x3 images under a
 * 4-colour global table.
 */
#include "TestGifs.h"

std::vector<uint8_t> cyclingPixels(int width, int height, int colours) {
    std::vector<uint8_t> pixels(size_t(width) * height);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = uint8_t(i % colours);
    return pixels;
}

GifBytes::Image plainImage(uint16_t width, uint16_t height, int minCodeSize) {
    GifBytes::Image image;
    image.width = width;
    image.height = height;
    image.minCodeSize = minCodeSize;
    // 1 << minCodeSize is the root colour count, which is 4 for the default of 2.
    image.codes = plainCodes(cyclingPixels(width, height, 1 << minCodeSize), minCodeSize);
    return image;
}

GifBytes smallGif(int frames, const std::string &signature) {
    GifBytes gif(4, 3, GifBytes::table(4), signature);
    for (int i = 0; i < frames; ++i)
        gif.image(plainImage(4, 3));
    gif.trailer();
    return gif;
}

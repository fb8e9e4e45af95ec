/*
 * Builds the two BMP headers byte by byte in memory and writes them, then the caller's pixel rows,
 * in file order. The first failure decides the result code, and the file is closed on every path
 * once it is open.
 */
#include "renderer/BmpWriter.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// Low byte first whatever the byte order of the host, as BMP requires: 0x4D42 is stored as 42 4D,
// the letters BM.
void put16(unsigned char *p, std::uint16_t v) {
    p[0] = static_cast<unsigned char>(v & 0xff);
    p[1] = static_cast<unsigned char>(v >> 8);
}

void put32(unsigned char *p, std::uint32_t v) {
    for (int i = 0; i < 4; i++) p[i] = static_cast<unsigned char>((v >> (8 * i)) & 0xff);
}

}  // namespace

int BmpWriter::write(const char *fileName, int width, int height, const unsigned char *bgrRows) {
    std::string name = fileName != nullptr ? fileName : "";
    std::string full = name + ".BMP";
    if (name.empty()) {
        std::fprintf(stderr, "OpenGLDevice::saveBmpImage() - could not open file named%s\n", full.c_str());
        return -1;
    }
    // Missing pixels or an empty size also give -1, before a file is created.
    if (bgrRows == nullptr || width < 1 || height < 1) {
        std::fprintf(stderr, "OpenGLDEvice::saveImage - BITS ZERO\n");
        return -1;
    }
    std::FILE *fp = std::fopen(full.c_str(), "wb");
    if (fp == nullptr) {
        std::fprintf(stderr, "OpenGLDevice::saveBmpImage() - could not open file named%s\n", full.c_str());
        return -1;
    }
    const std::uint32_t infoSize = 40;
    // bgrRows must hold this many bytes, already padded and bottom row first. A 3 by 2 picture has
    // rows of 12 bytes, so 24 here and 78 for the whole file.
    const std::uint32_t imageSize = static_cast<std::uint32_t>(height) * static_cast<std::uint32_t>(rowSize(width));
    unsigned char fileHeader[14] = {};
    put16(fileHeader, 0x4D42);
    put32(fileHeader + 2, 14 + infoSize + imageSize);
    put32(fileHeader + 10, 14 + infoSize);
    unsigned char info[40] = {};
    put32(info, infoSize);
    put32(info + 4, static_cast<std::uint32_t>(width));
    // A positive height marks the rows as bottom-up.
    put32(info + 8, static_cast<std::uint32_t>(height));
    put16(info + 12, 1);
    put16(info + 14, 24);
    int result = 0;
    if (std::fwrite(fileHeader, 1, 14, fp) != 14) {
        std::fprintf(stderr, "OpenGLDevice::saveBmpImage() - failed to write BITMAPHEADER\n");
        result = -4;
    } else if (std::fwrite(info, 1, infoSize, fp) != infoSize) {
        std::fprintf(stderr, "OpenGLDevice::saveBmpImage() - failed to write BITMAPINFOHEADER\n");
        result = -5;
    } else if (std::fwrite(bgrRows, 1, imageSize, fp) != imageSize) {
        std::fprintf(stderr, "OpenGLDevice::saveBmpImage() - failed to write BITMAPINFOHEADER\n");
        result = -6;
    }
    // Buffered bytes may reach the disk only at the close, so its failure counts as a pixel
    // failure unless an earlier code is already set.
    if (std::fclose(fp) != 0 && result == 0) {
        std::fprintf(stderr, "OpenGLDevice::saveBmpImage() - failed to write BITMAPINFOHEADER\n");
        result = -6;
    }
    return result;
}

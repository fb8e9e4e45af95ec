#ifndef BmpImage_h
#define BmpImage_h

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Reads back a 24-bit BMP file written by the renderer, for pixel and header checks.
struct BmpImage {
    std::vector<unsigned char> bytes;
    bool read(const std::string &path) {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return bytes.size() >= 54;
    }
    std::uint32_t u32(size_t at) const {
        return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
    }
    std::uint16_t u16(size_t at) const { return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)); }
    int width() const { return static_cast<int>(u32(18)); }
    int height() const { return static_cast<int>(u32(22)); }
    int row() const { return ((24 * width() + 31) / 32) * 4; }
    // Red, green, blue of pixel (x, y), y counted from the bottom row.
    void rgb(int x, int y, int &r, int &g, int &b) const {
        size_t at = u32(10) + static_cast<size_t>(y) * row() + static_cast<size_t>(x) * 3;
        b = bytes[at];
        g = bytes[at + 1];
        r = bytes[at + 2];
    }
};

#endif

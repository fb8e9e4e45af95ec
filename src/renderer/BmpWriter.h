#ifndef BmpWriter_h
#define BmpWriter_h

// Writes a 24-bit uncompressed bottom-up BMP file: 14-byte file header, 40-byte info header,
// rows of blue-green-red bytes padded to a multiple of 4.
//   row = ceil(24 w / 32) 4,  bfOffBits = 54,  bfSize = 54 + h row
// `fileName` is used byte for byte and ".BMP" is always appended. Returns 0, -1 (empty name or
// the file cannot be opened), -4 (file header), -5 (info header) or -6 (pixels); messages go to
// the standard error channel.
class BmpWriter {
  public:
    static int rowSize(int width) { return ((24 * width + 31) / 32) * 4; }
    static int write(const char *fileName, int width, int height, const unsigned char *bgrRows);
};

#endif

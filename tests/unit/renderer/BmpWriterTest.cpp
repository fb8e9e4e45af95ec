/*
 * Writes small images with BmpWriter and reads them back through BmpImage, comparing header fields
 * and file size with values worked out by hand. A second test checks the return code and the error
 * text for names that cannot be opened.
 */
#include "renderer/BmpWriter.h"

#include "BmpImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

// Rows are padded to 4 bytes: 401 pixels -> 1203 bytes -> 1204; 400 -> 1200.
TEST(BmpWriter, HeadersFollowTheRowPadding) {
    const std::string base = (std::filesystem::current_path() / "tremvale_bmp_header").string();
    // The size is 54 header bytes plus row * h: 1204 * 300 + 54 = 361254, and 4 + 54 = 58 for a
    // single pixel.
    struct { int w, h, row; std::uint32_t size; } rows[] = {{401, 300, 1204, 361254}, {400, 300, 1200, 360054}, {1, 1, 4, 58}};
    for (const auto &c : rows) {
        SCOPED_TRACE(c.w);
        // The buffer handed over already includes the row padding. Its first byte differs from the
        // rest so that the start of the pixel data can be recognized at offset 54.
        std::vector<unsigned char> pixels(static_cast<size_t>(c.row) * c.h, 7);
        pixels[0] = 1;
        ASSERT_EQ(BmpWriter::write(base.c_str(), c.w, c.h, pixels.data()), 0);
        BmpImage img;
        ASSERT_TRUE(img.read(base + ".BMP"));
        EXPECT_EQ(img.u16(0), 0x4D42);
        EXPECT_EQ(img.u32(2), c.size);
        EXPECT_EQ(img.bytes.size(), c.size);
        EXPECT_EQ(img.u32(10), 54u);
        EXPECT_EQ(img.u32(14), 40u);
        EXPECT_EQ(img.width(), c.w);
        EXPECT_EQ(img.height(), c.h);
        EXPECT_EQ(img.u16(26), 1);
        EXPECT_EQ(img.u16(28), 24);
        EXPECT_EQ(img.u32(30), 0u);
        EXPECT_EQ(BmpWriter::rowSize(c.w), c.row);
        EXPECT_EQ(img.bytes[54], 1);
    }
    std::filesystem::remove(base + ".BMP");
}

TEST(BmpWriterBadInput, EmptyOrUnopenableNamesFail) {
    std::vector<unsigned char> pixels(4, 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(BmpWriter::write("", 1, 1, pixels.data()), -1);
    EXPECT_EQ(BmpWriter::write("/nonexistent-dir/x", 1, 1, pixels.data()), -1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not open file named/nonexistent-dir/x.BMP\n"), std::string::npos) << err;
    // The name follows "named" directly, so this search cannot match inside the other message.
    EXPECT_NE(err.find("could not open file named.BMP\n"), std::string::npos) << err;
}

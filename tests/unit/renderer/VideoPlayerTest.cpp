/*
 * Draws a small frame with a logging renderer, plays the log back through a VideoPlayer and
 * compares the two saved pictures. The log file is what links the two halves, so it must be
 * complete before the player opens it. The other test hands the player logs it cannot use and
 * expects an invalid player, a message and a failing play().
 */
#include "renderer/VideoPlayer.h"

#include "BmpImage.h"
#include "core/Vector.h"
#include "renderer/OpenGLRenderer.h"
#include "renderer/PlainMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

std::string tempPath(const char *name) { return (std::filesystem::current_path() / name).string(); }  // the test's scratch folder

Vector vec3(double x, double y, double z) {
    Vector v(3);
    v(0) = x;
    v(1) = y;
    v(2) = z;
    return v;
}

}  // namespace

// The portal drawn through a logging renderer (coordinates exact in six digits), then
// replayed from the log: the two saved images agree byte for byte.
TEST(VideoPlayer, ReplayOfTheLogGivesTheSameImage) {
    const std::string logName = tempPath("tremvale_replay.log");
    const std::string original = tempPath("tremvale_replay_original"), replay = tempPath("tremvale_replay_copy");
    PlainMap map;
    {
        // The block ends this renderer's life before the player reads the log, so the last records
        // are in the file by then.
        OpenGLRenderer r("Logged", 0, 0, 400, 300, map, logName.c_str(), nullptr);
        r.setVRP(2, 1.5, 0);
        r.setVPN(0, 0, 1);
        r.setVUV(0, 1, 0);
        r.setCOP(2, 1.5, 10);
        r.setViewWindow(-2.5, 2.5, -2.5, 2.5);
        r.setClippingPlanes(5, -5);
        const double ends[][4] = {{0, 0, 0.225, 3}, {0.225, 3, 4.225, 3}, {4.225, 3, 4, 0}};
        // The log holds two images but only the picture after the second is saved, so the replay
        // has to run through both to end on the same one.
        for (int frame = 0; frame < 2; frame++) {
            ASSERT_EQ(r.startImage(), 0);
            r.clearImage();
            for (const auto &e : ends)
                r.drawLine(vec3(e[0], e[1], 0), vec3(e[2], e[3], 0), static_cast<float>(frame), -1.0f, 1, 1);
            r.doneImage();
        }
        ASSERT_EQ(r.saveImage(original.c_str()), 0);
    }
    VideoPlayer player("Replay", logName.c_str(), nullptr, nullptr, 1.0);
    // Checked with ASSERT because getRenderer() is dereferenced below.
    ASSERT_TRUE(player.isValid());
    ASSERT_EQ(player.play(), 0);
    ASSERT_EQ(player.getRenderer()->saveImage(replay.c_str()), 0);
    BmpImage a, b;
    ASSERT_TRUE(a.read(original + ".BMP"));
    ASSERT_TRUE(b.read(replay + ".BMP"));
    EXPECT_EQ(a.width(), 400);
    // Compared inside EXPECT_TRUE, so a failure does not print the pixel arrays.
    EXPECT_TRUE(a.bytes == b.bytes);
    // and the picture is not blank: the left chord's midpoint (49, 150) is drawn
    int red, green, blue;
    bool drawn = false;
    // The window spans x from -0.5 to 4.5 and the chord's midpoint is at x = 0.1125, so the column
    // is 0.6125/5 * 400 = 49. One column either side allows for rounding.
    for (int dx = -1; dx <= 1; dx++) {
        a.rgb(49 + dx, 150, red, green, blue);
        drawn = drawn || red + green + blue < 3 * 255;
    }
    EXPECT_TRUE(drawn);
    for (const std::string &f : {logName, original + ".BMP", replay + ".BMP"}) std::filesystem::remove(f);
}

TEST(VideoPlayerBadInput, MissingOrGarbledLogsBuildNoPlayer) {
    const std::string garbled = tempPath("tremvale_garbled.log");
    {
        std::ofstream out(garbled);
        // The second line should give the window as four numbers, but a word stands in place of
        // the width.
        out << "Title\n0 0 width 100\n";
    }
    // Both constructors run under one capture, so each message is searched for in the combined
    // text.
    testing::internal::CaptureStderr();
    VideoPlayer missing("M", tempPath("no_such_log_file.log").c_str(), nullptr, nullptr, 1.0);
    VideoPlayer bad("G", garbled.c_str(), nullptr, nullptr, 1.0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(missing.isValid());
    EXPECT_FALSE(bad.isValid());
    EXPECT_EQ(missing.play(), -1);
    EXPECT_NE(err.find("WARNING TclVideoPlayer::TclVideoPlayer() - could not open file "), std::string::npos) << err;
    EXPECT_NE(err.find("could not read the header of " + garbled), std::string::npos) << err;
    std::filesystem::remove(garbled);
}

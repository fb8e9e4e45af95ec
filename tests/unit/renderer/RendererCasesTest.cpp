// The renderer, its colour map, its window device and the viewer on their boundary cases: text
// at positions of one or two components, the colour of a fresh map, the name of a saved image,
// a second window on one device, and the display modes of the viewer's command.

#include <gtest/gtest.h>
#include <tcl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BmpImage.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "interpreter/GlobalCommands.h"
#include "renderer/BmpWriter.h"
#include "renderer/FeViewer.h"
#include "renderer/OpenGLRenderer.h"
#include "renderer/OpenGlDevice.h"
#include "renderer/PlainMap.h"

namespace {

std::string scratch(const char *name) { return (std::filesystem::current_path() / name).string(); }

Vector vec(std::initializer_list<double> v) {
    Vector out(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

// The picture of one text at `pos` on a 100 x 100 window of the unit view, as saved.
std::vector<unsigned char> textImage(const Vector &pos, const char *name) {
    PlainMap map;
    OpenGLRenderer r(name, 0, 0, 100, 100, map);
    r.setVRP(0, 0, 0);
    r.setVPN(0, 0, 1);
    r.setVUV(0, 1, 0);
    r.setCOP(0, 0, 10);
    r.setViewWindow(-1, 1, -1, 1);
    r.setClippingPlanes(1, -1);
    EXPECT_EQ(r.startImage(), 0);
    EXPECT_EQ(r.drawText(pos, "Hi", 2, 'l', 'b'), 0);
    EXPECT_EQ(r.doneImage(), 0);
    const std::string file = scratch(name);
    EXPECT_EQ(r.saveImage(file.c_str()), 0);
    BmpImage img;
    EXPECT_TRUE(img.read(file + ".BMP"));
    std::filesystem::remove(file + ".BMP");
    return img.bytes;
}

}  // namespace

// A position of one component is (x, 0, 0), of two (x, y, 0): the same picture as the full
// position; a text at another height makes another picture.
TEST(RendererCases, TextPositionsOfOneOrTwoComponents) {
    std::vector<unsigned char> full = textImage(vec({0.25, 0.0, 0.0}), "TextFull");
    EXPECT_EQ(textImage(vec({0.25}), "TextOne"), full);
    EXPECT_EQ(textImage(vec({0.25, 0.0}), "TextTwo"), full);
    EXPECT_NE(textImage(vec({0.25, 0.5}), "TextHigh"), full);
}

// A fresh map gives (0.5, 1, 0.5625) for every value.
TEST(RendererCases, FreshMapColour) {
    PlainMap map;
    for (float v : {-100.0f, 0.0f, 3.5f}) {
        float r = 0, g = 0, b = 0;
        map.getRGB(v, r, g, b);
        EXPECT_FLOAT_EQ(r, 0.5f);
        EXPECT_FLOAT_EQ(g, 1.0f);
        EXPECT_FLOAT_EQ(b, 0.5625f);
    }
}

// Saving as frame writes frame.BMP, as frame.BMP writes frame.BMP.BMP. A second window on one
// device replaces the first: the device has the second's size.
TEST(RendererCases, ImageNamesAndASecondWindow) {
    std::vector<unsigned char> pixels(static_cast<size_t>(BmpWriter::rowSize(4)) * 2, 255);
    const std::string frame = scratch("frame");
    ASSERT_EQ(BmpWriter::write(frame.c_str(), 4, 2, pixels.data()), 0);
    EXPECT_TRUE(std::filesystem::exists(frame + ".BMP"));
    ASSERT_EQ(BmpWriter::write((frame + ".BMP").c_str(), 4, 2, pixels.data()), 0);
    EXPECT_TRUE(std::filesystem::exists(frame + ".BMP.BMP"));
    std::filesystem::remove(frame + ".BMP");
    std::filesystem::remove(frame + ".BMP.BMP");

    OpenGlDevice device;
    ASSERT_EQ(device.openWindow("First", 0, 0, 40, 30), 0);
    ASSERT_EQ(device.openWindow("Second", 0, 0, 64, 16), 0);
    EXPECT_TRUE(device.isOpen());
    EXPECT_EQ(device.getWidth(), 64);
    EXPECT_EQ(device.getHeight(), 16);
    const std::string saved = scratch("second");
    ASSERT_EQ(device.saveImage(saved.c_str()), 0);
    BmpImage img;
    ASSERT_TRUE(img.read(saved + ".BMP"));
    EXPECT_EQ(img.width(), 64);
    EXPECT_EQ(img.height(), 16);
    std::filesystem::remove(saved + ".BMP");
}

// display 2 1.0 draws the elements in mode 2 and the nodes in mode -1.
TEST(RendererCases, DisplayCommandModes) {
    Tcl_Interp *interp = Tcl_CreateInterp();
    registerGlobalCommands(interp);
    ASSERT_EQ(Tcl_Eval(interp, "model basic -ndm 2 -ndf 3; node 1 0 0; node 2 1 0\n"
                               "recorder display Modes 0 0 40 30 -wipe; vup 0 1 0; vpn 0 0 1\n"
                               "display 2 1.0"),
              TCL_OK)
        << Tcl_GetStringResult(interp);
    ASSERT_NE(FeViewer::current(), nullptr);
    EXPECT_EQ(FeViewer::current()->getElementMode(), 2);
    EXPECT_EQ(FeViewer::current()->getNodeMode(), -1);
    ASSERT_EQ(Tcl_Eval(interp, "display 0 3 1.0"), TCL_OK);
    EXPECT_EQ(FeViewer::current()->getElementMode(), 0);
    EXPECT_EQ(FeViewer::current()->getNodeMode(), 3);
    Tcl_Eval(interp, "wipe");
    Tcl_DeleteInterp(interp);
}

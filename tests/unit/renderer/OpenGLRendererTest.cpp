/*
 * Drives a renderer through its cycle of view settings, startImage(), drawing, doneImage() and
 * saveImage(), and checks what comes out: matrices, viewport, log text, error text and the pixels
 * of saved BMP files. Settings are made first and startImage() must succeed before results are
 * read, since it is the step that reports an unusable view. Further tests hand the library loaders
 * names that cannot work and expect a null result with a reason in a string. The tests share the
 * renderer registry, stderr, the environment and the working folder, so they put back or remove
 * what they change there.
 */
#include "renderer/OpenGLRenderer.h"

#include "BmpImage.h"
#include "core/Vector.h"
#include "renderer/GlxLibrary.h"
#include "renderer/OsMesaLibrary.h"
#include "renderer/PlainMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <set>
#include <fstream>
#include <sstream>

namespace {

std::string tempPath(const char *name) { return (std::filesystem::current_path() / name).string(); }  // the test's scratch folder

Vector vec3(double x, double y, double z) {
    Vector v(3);
    v(0) = x;
    v(1) = y;
    v(2) = z;
    return v;
}

// The view of the golden log: VRP 0, VPN (0, 0, 1), VUV (0, 1, 0), COP (0, 0, 10), window +-1,
// planes (1, -1).
void unitView(OpenGLRenderer &r) {
    // The port window and projection mode keep the renderer's defaults, which the golden log shows
    // as -1 1 -1 1 and parallel. A test that needs other settings makes them after this call, or
    // they would be overwritten.
    r.setVRP(0, 0, 0);
    r.setVPN(0, 0, 1);
    r.setVUV(0, 1, 0);
    r.setCOP(0, 0, 10);
    r.setViewWindow(-1, 1, -1, 1);
    r.setClippingPlanes(1, -1);
}

std::string readFile(const std::string &path) {
    // A file that cannot be opened gives an empty string, so a missing log shows up as a failed
    // comparison.
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// Slots are reused first-free; a save by title reaches the lowest slot of that title, and a
// deleted title is no longer found.
TEST(Renderer, RegistryReusesSlotsAndFindsByTitle) {
    PlainMap map;
    // Renderers of earlier tests in the same process may have left slots behind, so the counts
    // below are relative to this one.
    const int before = Renderer::registrySize();
    auto *a = new OpenGLRenderer("RegA", 0, 0, 8, 8, map);
    auto *b = new OpenGLRenderer("RegB", 0, 0, 8, 8, map);
    ASSERT_TRUE(a->isValid());
    const int afterTwo = Renderer::registrySize();
    EXPECT_LE(afterTwo, before + 2) << "free slots of earlier renderers are taken first";
    delete a;
    // Same title as b but twice as wide, so the width of the saved file tells which of the two was
    // reached.
    auto *c = new OpenGLRenderer("RegB", 0, 0, 16, 8, map);
    EXPECT_EQ(Renderer::registrySize(), afterTwo) << "the third renderer takes the freed slot";
    const std::string file = tempPath("tremvale_registry");
    // c (16 wide) sits in the lower slot, b (8 wide) in the higher one.
    EXPECT_EQ(Renderer::saveImage("RegB", file.c_str()), 0);
    BmpImage img;
    ASSERT_TRUE(img.read(file + ".BMP"));
    EXPECT_EQ(img.width(), 16);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Renderer::saveImage("RegA", file.c_str()), -1);
    // The whole captured text is compared, so any extra output on stderr fails the test too.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Renderer::saveImage - no renderer with title: RegA found\n");
    delete b;
    delete c;
    std::filesystem::remove(file + ".BMP");
}

// Model-view and projection last loaded, against the pipeline formulas (column order).
TEST(OpenGLRenderer, MatricesForParallelObliqueAndPerspective) {
    // Declared before the renderer, so the map is destroyed after it.
    PlainMap map;
    OpenGLRenderer r("Matrices", 0, 0, 400, 300, map);
    ASSERT_TRUE(r.isValid());
    r.setVRP(2, 1.5, 0);
    r.setVPN(0, 0, 1);
    r.setVUV(0, 1, 0);
    r.setCOP(2, 1.5, 10);
    r.setViewWindow(-2.5, 2.5, -2.5, 2.5);
    r.setClippingPlanes(5, -5);
    ASSERT_EQ(r.startImage(), 0);
    // The pointers are taken once and read again after each later startImage(), so the test relies
    // on the renderer refilling the same arrays.
    const float *mv = r.modelViewMatrix(), *p = r.projectionMatrix();
    // The view axes coincide with the world axes, which leaves only the shift by minus VRP, (-2,
    // -1.5, 0), in elements 12 to 14.
    const float mvWant[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -2, -1.5, 0, 1};
    // The window is 5 wide and 5 high, giving 2/5 = 0.4; the planes are 10 apart, giving -2/10 =
    // -0.2. Window and planes are symmetric about VRP, so the offsets in elements 12 to 14 are
    // zero.
    const float pWant[16] = {0.4f, 0, 0, 0, 0, 0.4f, 0, 0, 0, 0, -0.2f, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; i++) {
        EXPECT_NEAR(mv[i], mvWant[i], 1e-6) << "model-view " << i;
        EXPECT_NEAR(p[i], pWant[i], 1e-6) << "parallel " << i;
    }
    // COP one unit right of the window centre, 10 in front: shear 2 (1 - 0)/(10 5) = 0.04,
    // times the box's z scale -0.2.
    r.setCOP(3, 1.5, 10);
    ASSERT_EQ(r.startImage(), 0);
    EXPECT_NEAR(p[8], 0.04f * -0.2f, 1e-7);
    // COP and VRP share the height 1.5, so there is no shear in the vertical direction.
    EXPECT_NEAR(p[9], 0.0f, 1e-7);

    // Perspective from (0, 0, 10) at the origin: near distance 9, far 11, half width
    // 9 2 / 20 = 0.9: 2n/(r - l) = 10, -(f + n)/(f - n) = -10, -2fn/(f - n) = -99.
    unitView(r);
    r.setProjectionMode("perspective");
    ASSERT_EQ(r.startImage(), 0);
    EXPECT_NEAR(p[0], 10.0f, 1e-4);
    EXPECT_NEAR(p[5], 10.0f, 1e-4);
    EXPECT_NEAR(p[10], -10.0f, 1e-4);
    // The -1 here makes w the distance in front of the eye, by which x and y are then divided.
    EXPECT_NEAR(p[11], -1.0f, 1e-6);
    EXPECT_NEAR(p[14], -99.0f, 1e-3);
    // In perspective the eye is the origin of the view, so the world origin lies at z = -10; in
    // the parallel view above VRP was the origin.
    EXPECT_NEAR(mv[14], -10.0f, 1e-5);
    EXPECT_NEAR(mv[0], 1.0f, 1e-6);
    EXPECT_NEAR(mv[5], 1.0f, 1e-6);
}

TEST(OpenGLRenderer, ViewportFromThePortWindow) {
    PlainMap map;
    OpenGLRenderer r("Port", 0, 0, 400, 300, map);
    unitView(r);
    // Port bounds run from -1 to 1 across the surface, so -1 to 0 is the left half: (0 + 1)/2 *
    // 400 = 200 pixels wide at full height.
    ASSERT_EQ(r.setPortWindow(-1, 0, -1, 1), 0);
    ASSERT_EQ(r.startImage(), 0);
    EXPECT_EQ(r.viewport()[0], 0);
    EXPECT_EQ(r.viewport()[1], 0);
    EXPECT_EQ(r.viewport()[2], 200);
    EXPECT_EQ(r.viewport()[3], 300);
    // Now the lower half at full width: (0 + 1)/2 * 300 = 150 pixels high, still starting at row
    // 0.
    ASSERT_EQ(r.setPortWindow(-1, 1, -1, 0), 0);
    ASSERT_EQ(r.startImage(), 0);
    EXPECT_EQ(r.viewport()[2], 400);
    EXPECT_EQ(r.viewport()[3], 150);
}

// Settings are checked and refused with their messages; start-up failures name the step.
TEST(OpenGLRendererBadInput, RefusedSettingsAndFailedViews) {
    PlainMap map;
    OpenGLRenderer r("Refusals", 0, 0, 40, 30, map);
    testing::internal::CaptureStderr();
    // The first plane must lie above the second along the view normal: (10, -10) is taken, the
    // same pair swapped is refused.
    EXPECT_EQ(r.setClippingPlanes(10, -10), 0);
    EXPECT_EQ(r.setClippingPlanes(-10, 10), -1);
    EXPECT_EQ(r.setViewWindow(1, -1, 0, 1), -1);
    EXPECT_EQ(r.setPortWindow(-1.5, 1, -1, 1), -1);
    // The mode name is accepted in capitals as well.
    EXPECT_EQ(r.setProjectionMode("PERSPECTIVE"), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("OpenGLRenderer::setClippingPlanes() - invalid planes-10 10\n"), std::string::npos) << err;
    EXPECT_NE(err.find("OpenGLRenderer::setViewWindow() - invalid window 1 -1 0 1\n"), std::string::npos) << err;
    EXPECT_NE(err.find("OpenGLRenderer::setPortWindow() - bounds invalid -1.5 1 -1 1\n"), std::string::npos) << err;

    // Each case prepares a renderer through its function and names the exact text startImage()
    // must print; a null message accepts any text that is not empty.
    struct Case {
        const char *what;
        void (*set)(OpenGLRenderer &);
        const char *message;
    } cases[] = {
        {"all zero", [](OpenGLRenderer &) {}, "View::update() - VPN cannot have zero length\n"},
        {"vuv zero", [](OpenGLRenderer &x) { x.setVPN(0, 0, 1); }, "View::update() - VUV X VPN cannot have zero length\n"},
        {"zero window", [](OpenGLRenderer &x) { unitView(x); x.setViewWindow(0, 0, -1, 1); },
         "View::update() - view window has zero width or height\n"},
        {"perspective behind", [](OpenGLRenderer &x) { unitView(x); x.setCOP(0, 0, 0.5); x.setProjectionMode("perspective"); },
         "View::update() - perspective needs the centre of projection in front of the near plane\n"},
        {"perspective along vuv", [](OpenGLRenderer &x) { unitView(x); x.setVPN(0, 0, 1); x.setCOP(0, 10, 0);
            x.setVPN(0, 0, 1); x.setProjectionMode("perspective"); },
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new renderer for each case keeps settings from leaking into the next, and the first
        // case needs the untouched defaults.
        OpenGLRenderer fresh("Views", 0, 0, 40, 30, map);
        c.set(fresh);
        // Capturing starts after the settings are made, so the text compared is what startImage()
        // prints. A window of zero width gets past its setter and fails only here, unlike the
        // reversed window above.
        testing::internal::CaptureStderr();
        int rc = fresh.startImage();
        std::string msg = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rc, -1);
        if (c.message != nullptr) EXPECT_EQ(msg, c.message);
        else EXPECT_FALSE(msg.empty());
    }
    // vpn zero falls back to cop - vrp.
    OpenGLRenderer fallback("Fallback", 0, 0, 40, 30, map);
    unitView(fallback);
    // Here cop - vrp is (0, 0, 10), which serves as the normal. In the "all zero" case that
    // difference has no length either, so startImage() fails there.
    fallback.setVPN(0, 0, 0);
    EXPECT_EQ(fallback.startImage(), 0);
}

TEST(OpenGLRendererBadInput, NoSurfaceMeansEveryCallFails) {
    PlainMap map;
    // The size is checked while constructing, so capturing has to begin before the renderers are
    // built.
    testing::internal::CaptureStderr();
    OpenGLRenderer zero("ZeroSize", 0, 0, 0, 30, map);
    OpenGLRenderer huge("HugeSize", 0, 0, 100000, 30, map);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(zero.isValid());
    EXPECT_FALSE(huge.isValid());
    EXPECT_NE(err.find("window size 0 x 30 outside"), std::string::npos) << err;
    // A valid view is set so that the failures below come from the lacking surface and not from
    // the view.
    unitView(zero);
    EXPECT_EQ(zero.startImage(), -1);
    EXPECT_EQ(zero.drawLine(vec3(0, 0, 0), vec3(1, 0, 0), 0.0f, 0.0f, 1, 1), -1);
    EXPECT_EQ(zero.saveImage(tempPath("never").c_str()), -1);
    EXPECT_FALSE(std::filesystem::exists(tempPath("never") + ".BMP"));
}

TEST(OsMesaLibraryBadInput, MissingLibrariesAreReportedNotFatal) {
    std::string why;
    EXPECT_EQ(OsMesaLibrary::load({"libNoSuchOSMesa.so.99", "libAlsoMissing.so"}, why), nullptr);
    // The reason must name each library tried, not just the last one.
    EXPECT_NE(why.find("libNoSuchOSMesa.so.99"), std::string::npos) << why;
    EXPECT_NE(why.find("libAlsoMissing.so"), std::string::npos) << why;
    // A library that loads but is not OSMesa.
    EXPECT_EQ(OsMesaLibrary::load({"libm.so.6"}, why), nullptr);
    // The maths library opens without trouble, so this failure comes from looking up the entry
    // points.
    EXPECT_NE(why.find("lacks"), std::string::npos) << why;
}

// The window backend's loader: each missing library, a library without the entry points, and
// no DISPLAY are reasons, never an exit.
TEST(GlxLibraryBadInput, MissingLibrariesOrDisplayAreReportedNotFatal) {
    std::string why;
    // Without the window backend even the usual library names are refused, so the remaining cases
    // apply only where it is built.
    if (!GlxLibrary::built()) {
        EXPECT_EQ(GlxLibrary::load({"libX11.so.6"}, {"libGL.so.1"}, why), nullptr);
        EXPECT_NE(why.find("no X window backend"), std::string::npos) << why;
        return;
    }
    // One list at a time holds bad names while the other holds a usual one, so the reason can be
    // tied to the list at fault.
    EXPECT_EQ(GlxLibrary::load({"libNoSuchX11.so.99"}, {"libGL.so.1"}, why), nullptr);
    EXPECT_NE(why.find("libNoSuchX11.so.99"), std::string::npos) << why;
    EXPECT_EQ(GlxLibrary::load({"libX11.so.6"}, {"libNoSuchGL.so.7", "libNoGLEither.so"}, why), nullptr);
    EXPECT_NE(why.find("libNoSuchGL.so.7"), std::string::npos) << why;
    EXPECT_NE(why.find("libNoGLEither.so"), std::string::npos) << why;
    EXPECT_EQ(GlxLibrary::load({"libm.so.6"}, {"libm.so.6"}, why), nullptr);
    EXPECT_NE(why.find("lacks XOpenDisplay"), std::string::npos) << why;
    EXPECT_EQ(GlxLibrary::load({}, {}, why), nullptr);
    EXPECT_NE(why.find("no library named"), std::string::npos) << why;

    const char *display = std::getenv("DISPLAY");
    // The value is copied before unsetenv(), after which the pointer from getenv() may no longer
    // point to it; later the pointer is only compared with null.
    const std::string saved = display != nullptr ? display : "";
    unsetenv("DISPLAY");
    EXPECT_EQ(GlxLibrary::load({"libX11.so.6"}, {"libGL.so.1"}, why), nullptr);
    // Either reason is accepted, because a machine's libraries may lack an entry point, which
    // stops the loader before it gets to the display.
    EXPECT_TRUE(why == "DISPLAY is not set" || why.find("lacks") != std::string::npos) << why;
    // Put back for later tests in this process; a variable that was unset at the start stays
    // unset.
    if (display != nullptr) setenv("DISPLAY", saved.c_str(), 1);
}

// The loaders try the sonames CMake found first, then the usual names, each once; the first
// OSMesa name is one that loads on the build machine.
TEST(DrawingLibraries, SonamesFoundAtBuildTimeComeFirst) {
    const std::vector<std::vector<std::string>> lists = {OsMesaLibrary::libraryNames(), GlxLibrary::x11Names(),
                                                         GlxLibrary::glNames()};
    // Paired by index with the lists above: row i holds the two usual names for list i.
    const std::vector<std::vector<std::string>> usual = {
        {"libOSMesa.so.8", "libOSMesa.so"}, {"libX11.so.6", "libX11.so"}, {"libGL.so.1", "libGL.so"}};
    for (size_t i = 0; i < lists.size(); i++) {
        const std::vector<std::string> &names = lists[i];
        ASSERT_GE(names.size(), 2u);
        // A set drops duplicates, so equal sizes mean that no name occurs twice.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a name repeats";
        // the usual names follow, in their order, after at most the one found
        const auto first = std::find(names.begin(), names.end(), usual[i][0]);
        const auto second = std::find(names.begin(), names.end(), usual[i][1]);
        ASSERT_TRUE(first != names.end() && second != names.end()) << usual[i][0];
        EXPECT_LT(first, second);
        // Two usual names plus at most one found by CMake; a found name equal to a usual one adds
        // nothing, which leaves two.
        EXPECT_LE(names.size(), 3u);
        for (const std::string &n : names) EXPECT_NE(n.find(".so"), std::string::npos) << n;
    }
    EXPECT_EQ(GlxLibrary::xcbNames().size(), 2u);
    // RTLD_NOW resolves the library's functions at once, so an unresolved one fails here instead
    // of at a first call; RTLD_LOCAL keeps its symbols from serving libraries loaded later.
    void *h = dlopen(OsMesaLibrary::libraryNames().front().c_str(), RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(h, nullptr) << OsMesaLibrary::libraryNames().front();
}

TEST(OpenGLRenderer, GoldenLogOfOneLine) {
    PlainMap map;
    const std::string logName = tempPath("tremvale_golden.log");
    {
        // The inner block destroys the renderer before the log is read, so that everything written
        // has reached the file.
        OpenGLRenderer r("T", 0, 0, 400, 300, map, logName.c_str(), nullptr);
        unitView(r);
        Vector red = vec3(1, 0, 0);
        ASSERT_EQ(r.startImage(), 0);
        EXPECT_EQ(r.drawLine(vec3(0, 0, 0), vec3(1, 0, 0), red, red, 1, 1), 0);
        // A line whose ends coincide is accepted with 0 but leaves no record: the expected log has
        // a single Line entry.
        EXPECT_EQ(r.drawLine(vec3(0.5, 0.5, 0), vec3(0.5, 0.5, 0), red, red, 1, 1), 0);
        EXPECT_EQ(r.doneImage(), 0);
    }
    // Title and window come first, then the view settings of the image, then each line as its two
    // end points followed by its two end colours. The blanks before line ends count in the
    // comparison.
    EXPECT_EQ(readFile(logName),
              "T\n0 0 400 300\nStartImage\nVRP 0 0 0 \nVPN 0 0 1 \nVUV 0 1 0 \nCOP 0 0 10 \nPROJECTIONMODE parallel\n"
              "VPWINDOW -1 1 -1 1 \nPLANES 1 -1\nPORTWINDOW -1 1 -1 1 \nLine\n0 0 0 1 0 0 \n1 0 0 1 0 0 \nDoneImage\n");
    std::filesystem::remove(logName);
}

// A line drawn and saved: its pixels carry the map's colour, the corners stay white, and the
// buffer persists after doneImage.
TEST(OpenGLRenderer, DrawnLineReachesTheSavedImage) {
    PlainMap map;
    OpenGLRenderer r("Pixels", 0, 0, 200, 100, map);
    unitView(r);
    ASSERT_EQ(r.startImage(), 0);
    // Horizontal line at y = 0.5 across the window: row 0.75 * 100 = 75. First image: entry 31.
    ASSERT_EQ(r.drawLine(vec3(-0.5, 0.5, 0), vec3(0.5, 0.5, 0), 3.0f, 3.0f, 1, 1), 0);
    ASSERT_EQ(r.doneImage(), 0);
    const std::string file = tempPath("tremvale_pixels");
    ASSERT_EQ(r.saveImage(file.c_str()), 0);
    BmpImage img;
    ASSERT_TRUE(img.read(file + ".BMP"));
    ASSERT_EQ(img.width(), 200);
    ASSERT_EQ(img.height(), 100);
    int red, green, blue;
    bool found = false;
    // Two rows of tolerance either side allow for how the line is rasterised.
    for (int y = 73; y <= 77 && !found; y++) {
        img.rgb(100, y, red, green, blue);
        // Entry 31 is (0.5, 1, 0.5625), which times 255 is (127.5, 255, 143.4); the tolerance of 1
        // covers rounding either way.
        found = std::abs(red - 128) <= 1 && green == 255 && std::abs(blue - 143) <= 1;
    }
    EXPECT_TRUE(found) << "entry 31 near row 75 of column 100";
    // Besides the corners, the window centre is tested: at row 50 it lies well below the line at
    // row 75.
    for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {0, 99}, {199, 99}, {100, 50}}) {
        img.rgb(x, y, red, green, blue);
        EXPECT_EQ(red + green + blue, 3 * 255) << x << "," << y;
    }
    std::filesystem::remove(file + ".BMP");
}

/*
 * Draws points, lines, polygons and text through an OpenGlDevice, using a camera described by a
 * reference point, a normal, an up vector, a centre of projection, a window and clipping planes.
 * The setters just store values; startImage checks them together, builds the matrices and loads
 * them, the draw calls follow, and doneImage swaps. If the window did not open, the drawing calls
 * return -1. An optional text log records the view and the vertices that are sent.
 */
#include "renderer/OpenGLRenderer.h"

#include "core/StandardStream.h"
#include "renderer/ColorMap.h"
#include "renderer/OpenGlDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Component i of a position, 0 beyond its size.
float comp(const Vector &v, int i) { return i < v.Size() ? static_cast<float>(v(i)) : 0.0f; }

// Double-precision working vector, so the view frame is computed before anything is narrowed to
// float for GL.
struct V3 {
    double x, y, z;
};
// Right-handed: x cross y gives z, which fixes the orientation of the view axes built in
// startImage.
V3 cross(const V3 &a, const V3 &b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double dot(const V3 &a, const V3 &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Reads three components without a size check, unlike comp, so it suits the view vectors, which
// are created with size 3.
V3 toV3(const Vector &v) { return {v(0), v(1), v(2)}; }
bool normalise(V3 &a) {
    double l = std::sqrt(dot(a, a));
    // Zero, infinite and NaN lengths are refused and the vector keeps its old value, so callers
    // have to test the result.
    if (l == 0.0 || !std::isfinite(l)) return false;
    a = {a.x / l, a.y / l, a.z / l};
    return true;
}

// Row-major 4x4 a times b.
void multiply(const double a[4][4], const double b[4][4], double c[4][4]) {
    // The result must be a different array from both inputs, because it is written while they are
    // still being read.
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            double s = 0.0;
            for (int k = 0; k < 4; k++) s += a[i][k] * b[k][j];
            c[i][j] = s;
        }
}

// Row-major to OpenGL's column order.
void toGl(const double m[4][4], float out[16]) {
    // Element (row, col) goes to col * 4 + row, so the x translation at (0, 3) ends up at index
    // 12.
    for (int col = 0; col < 4; col++)
        for (int row = 0; row < 4; row++) out[col * 4 + row] = static_cast<float>(m[row][col]);
}

// glOrtho's matrix.
void ortho(double l, double r, double b, double t, double n, double f, double m[4][4]) {
    // The bounds of each pair must differ, as their differences are divisors. A point at z = -n
    // maps to depth -1 and one at z = -f to 1.
    double o[4][4] = {{2.0 / (r - l), 0, 0, -(r + l) / (r - l)},
                      {0, 2.0 / (t - b), 0, -(t + b) / (t - b)},
                      {0, 0, -2.0 / (f - n), -(f + n) / (f - n)},
                      {0, 0, 0, 1}};
    std::memcpy(m, o, sizeof(o));
}

// glFrustum's matrix.
void frustum(double l, double r, double b, double t, double n, double f, double m[4][4]) {
    // Here n and f are positive distances in front of the eye. The last row sets w to -z, which
    // makes the later division shrink distant points.
    double o[4][4] = {{2 * n / (r - l), 0, (r + l) / (r - l), 0},
                      {0, 2 * n / (t - b), (t + b) / (t - b), 0},
                      {0, 0, -(f + n) / (f - n), -2 * f * n / (f - n)},
                      {0, 0, -1, 0}};
    std::memcpy(m, o, sizeof(o));
}

}  // namespace

// The line width and point size start at -1, which no ordinary size equals, so the first one
// requested reaches GL. The renderer owns the device and deletes it in the destructor.
OpenGLRenderer::OpenGLRenderer(const char *t, int x, int y, int w, int h, ColorMap &map)
    : Renderer(t, map), title(t != nullptr ? t : ""), xLoc(x), yLoc(y), width(w), height(h),
      theDevice(new OpenGlDevice()), valid(false), vrp(3), vuv(3), vpn(3), cop(3), viewOrientation(4, 4),
      projection(4, 4), projectionMode(0), viewWindow(4), nearPlane(0.0), farPlane(0.0), portWindow(4),
      fillMode(0), filledPolygons(true), modelView{}, projectionGl{}, viewportBox{0, 0, 0, 0}, lineWidth(-1.0f), pointSize(-1.0f) {
    open(t, x, y, w, h);
}

OpenGLRenderer::OpenGLRenderer(const char *t, int x, int y, int w, int h, ColorMap &map, const char *logName,
                               const char *imageName)
    : OpenGLRenderer(t, x, y, w, h, map) {
    // An image name is accepted but has no effect beyond this message.
    if (imageName != nullptr) errorStream << "OpenGLRenderer:;OpenGlRenderer - feature to save image only to BMP removed\n";
    if (logName == nullptr) return;
    // Any existing log is truncated. If the file cannot be opened the renderer still works, since
    // each log write first checks is_open.
    log.open(logName, std::ios::out | std::ios::trunc);
    if (!log.is_open()) {
        errorStream << "WARNING - OpenGLRenderer::OpenGLRenderer() - could not open file: " << logName << "\n";
        return;
    }
    logFileName = logName;
    log << title << "\n" << xLoc << " " << yLoc << " " << width << " " << height << "\n";
}

void OpenGLRenderer::open(const char *t, int x, int y, int w, int h) {
    portWindow(0) = -1.0;
    portWindow(1) = 1.0;
    portWindow(2) = -1.0;
    portWindow(3) = 1.0;
    // Leaves valid false, which the drawing methods test before they touch the device or its GL
    // table.
    if (theDevice->openWindow(t, x, y, w, h) != 0) return;
    valid = true;
    theDevice->makeCurrent();
    const GlFunctions &g = theDevice->gl();
    g.ClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    g.Enable(GL_DEPTH_TEST);
    g.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    g.Flush();
    // Swaps once so that the window shows the white background before the first model is drawn.
    theDevice->swapBuffers();
}

OpenGLRenderer::~OpenGLRenderer() {
    delete theDevice;
    if (log.is_open()) log.close();
}

int OpenGLRenderer::clearImage() {
    // Clears without swapping; the change is shown by the next doneImage.
    if (!valid) return -1;
    theDevice->makeCurrent();
    const GlFunctions &g = theDevice->gl();
    g.ClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    g.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    g.Flush();
    return 0;
}

int OpenGLRenderer::saveImage(const char *fileName) {
    if (!valid) return -1;
    return theDevice->saveImageAsBMP(fileName);
}

int OpenGLRenderer::startImage() {
    // The colour map is told about the new image even if there is no window to draw in.
    theMap.startImage();
    if (!valid) return -1;
    theDevice->makeCurrent();
    const GlFunctions &g = theDevice->gl();
    g.PolygonMode(GL_FRONT_AND_BACK, fillMode == 1 ? GL_FILL : GL_LINE);
    // Fixed for the whole image, so a setFillMode call between startImage and doneImage waits for
    // the next image, in step with the polygon mode set above.
    filledPolygons = fillMode == 1;

    V3 n = toV3(vpn);
    // A zero normal falls back to the direction from the reference point to the centre of
    // projection. If these coincide the normal is still zero and the view is refused.
    if (n.x == 0.0 && n.y == 0.0 && n.z == 0.0) n = {cop(0) - vrp(0), cop(1) - vrp(1), cop(2) - vrp(2)};
    if (!normalise(n)) {
        errorStream << "View::update() - VPN cannot have zero length\n";
        return -1;
    }
    // Builds the view axes: u to the right, v up, n towards the viewer. With VUV (0, 1, 0) and n
    // (0, 0, 1), u is (1, 0, 0) and v is (0, 1, 0). A VUV parallel to n leaves no direction for u
    // and is refused.
    V3 u = cross(toV3(vuv), n);
    if (!normalise(u)) {
        errorStream << "View::update() - VUV X VPN cannot have zero length\n";
        return -1;
    }
    V3 v = cross(n, u);
    normalise(v);
    const V3 r = toV3(vrp), c = toV3(cop);

    // The centre of projection in view coordinates, measured from the reference point. With VRP at
    // the origin, n along z and COP at (0, 0, 10), prpN is 10.
    const float prpU = static_cast<float>(dot(u, c) - dot(u, r));
    const float prpV = static_cast<float>(dot(v, c) - dot(v, r));
    const float prpN = static_cast<float>(dot(n, c) - dot(n, r));
    const float du = static_cast<float>(viewWindow(1) - viewWindow(0));
    const float dv = static_cast<float>(viewWindow(3) - viewWindow(2));
    const float cu = static_cast<float>((viewWindow(0) + viewWindow(1)) / 2.0);
    const float cv = static_cast<float>((viewWindow(2) + viewWindow(3)) / 2.0);
    // setViewWindow lets equal bounds through, and both extents are divisors below, so an empty
    // window has to stop here.
    if (du == 0.0f || dv == 0.0f) {
        errorStream << "View::update() - view window has zero width or height\n";
        return -1;
    }
    // setClippingPlanes accepts equal planes, but the matrices divide by their difference.
    if (nearPlane == farPlane) {
        errorStream << "View::update() - the clipping planes leave no depth range\n";
        return -1;
    }

    // Moves the reference point to the origin and turns the axes to u, v and n. The parallel
    // projection uses this matrix as it is, while perspective replaces it.
    double mv[4][4] = {{u.x, u.y, u.z, -dot(u, r)},
                       {v.x, v.y, v.z, -dot(v, r)},
                       {n.x, n.y, n.z, -dot(n, r)},
                       {0, 0, 0, 1}};
    double pr[4][4];
    if (projectionMode == 1) {
        // Turns plane positions along n into distances from the eye: with prpN 10, a near plane at
        // 2 is 8 away and a far plane at -10 is 20 away.
        const double nearDist = prpN - nearPlane, farDist = prpN - farPlane;
        V3 f = {r.x - c.x, r.y - c.y, r.z - c.z};
        // Written as negated comparisons so that NaN is refused as well. Since the far plane
        // cannot lie before the near one, farDist is positive too.
        if (!(prpN > 0.0f) || !(nearDist > 0.0)) {
            errorStream << "View::update() - perspective needs the centre of projection in front of the near plane\n";
            return -1;
        }
        // Stays zero if the look direction has no length, so the check below catches that case
        // together with a look direction parallel to VUV.
        V3 s = {0, 0, 0};
        if (normalise(f)) {
            s = cross(f, toV3(vuv));
        }
        if (!normalise(s)) {
            errorStream << "View::update() - perspective look direction is parallel to VUV\n";
            return -1;
        }
        V3 up = cross(s, f);
        // Places the eye at the centre of projection, looking down negative z as OpenGL expects,
        // hence the negated f row.
        double look[4][4] = {{s.x, s.y, s.z, -dot(s, c)},
                             {up.x, up.y, up.z, -dot(up, c)},
                             {-f.x, -f.y, -f.z, dot(f, c)},
                             {0, 0, 0, 1}};
        std::memcpy(mv, look, sizeof(look));
        // The window lies in the plane through the reference point, at distance prpN, and is
        // scaled back to the near plane by similar triangles. With du 5, prpN 10 and nearDist 8,
        // the half width is 2.
        const double hw = nearDist * du / (2.0 * prpN), hh = nearDist * dv / (2.0 * prpN);
        frustum(-hw, hw, -hh, hh, nearDist, farDist, pr);
    } else {
        // Oblique shear by the centre of projection; none when it lies on the view plane.
        const double shU = prpN != 0.0f ? 2.0 * (prpU - cu) / (prpN * du) : 0.0;
        const double shV = prpN != 0.0f ? 2.0 * (prpV - cv) / (prpN * dv) : 0.0;
        // Maps the window to -1..1. Without shear, a window from 1 to 5 has centre 3 and width 4,
        // so u = 1 gives 0.5 - 1.5 = -1 and u = 5 gives 1.
        double p[4][4] = {{2.0 / du, 0, shU, -2.0 * cu / du}, {0, 2.0 / dv, shV, -2.0 * cv / dv}, {0, 0, 1, 0}, {0, 0, 0, 1}};
        double o[4][4];
        // Plane positions grow towards the viewer while ortho takes distances along negative z,
        // hence the signs. Planes at 10 and -10 map to depths -1 and 1.
        ortho(-1, 1, -1, 1, -nearPlane, -farPlane, o);
        multiply(p, o, pr);
    }
    // Reached only after all checks have passed, so a refused view leaves the previous matrices in
    // place, both here and in GL.
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++) {
            viewOrientation(i, j) = mv[i][j];
            projection(i, j) = pr[i][j];
        }
    toGl(mv, modelView);
    toGl(pr, projectionGl);
    g.MatrixMode(GL_PROJECTION);
    g.LoadMatrixf(projectionGl);
    g.MatrixMode(GL_MODELVIEW);
    g.LoadMatrixf(modelView);

    // Converts the port window from -1..1 to pixels. For a width of 800, a port from 0 to 1 starts
    // at pixel 400 and is 400 wide.
    viewportBox[0] = static_cast<int>(std::floor((portWindow(0) + 1.0) * width / 2.0));
    viewportBox[1] = static_cast<int>(std::floor((portWindow(2) + 1.0) * height / 2.0));
    viewportBox[2] = static_cast<int>(std::floor((portWindow(1) - portWindow(0)) * width / 2.0));
    viewportBox[3] = static_cast<int>(std::floor((portWindow(3) - portWindow(2)) * height / 2.0));
    g.Viewport(viewportBox[0], viewportBox[1], viewportBox[2], viewportBox[3]);

    if (log.is_open()) {
        log << "StartImage\n";
        log << "VRP " << vrp(0) << " " << vrp(1) << " " << vrp(2) << " \n";
        log << "VPN " << vpn(0) << " " << vpn(1) << " " << vpn(2) << " \n";
        log << "VUV " << vuv(0) << " " << vuv(1) << " " << vuv(2) << " \n";
        log << "COP " << cop(0) << " " << cop(1) << " " << cop(2) << " \n";
        log << "PROJECTIONMODE " << (projectionMode == 1 ? "perspective" : "parallel") << "\n";
        log << "VPWINDOW " << viewWindow(0) << " " << viewWindow(1) << " " << viewWindow(2) << " " << viewWindow(3)
            << " \n";
        log << "PLANES " << nearPlane << " " << farPlane << "\n";
        log << "PORTWINDOW " << portWindow(0) << " " << portWindow(1) << " " << portWindow(2) << " " << portWindow(3)
            << " \n";
    }
    return 0;
}

int OpenGLRenderer::doneImage() {
    // Logged even when there is no window, ahead of the validity check.
    if (log.is_open()) log << "DoneImage\n";
    if (!valid) return -1;
    theDevice->swapBuffers();
    return 0;
}

void OpenGLRenderer::writeLogVertex(float x, float y, float z, float r, float g, float b) {
    log << static_cast<double>(x) << " " << static_cast<double>(y) << " " << static_cast<double>(z) << " "
        << static_cast<double>(r) << " " << static_cast<double>(g) << " " << static_cast<double>(b) << " \n";
}

void OpenGLRenderer::vertex(const Vector &pos, float r, float g, float b) {
    const GlFunctions &gl = theDevice->gl();
    const float x = comp(pos, 0), y = comp(pos, 1), z = comp(pos, 2);
    // GL attaches the current colour to each vertex as it is issued, so the colour has to come
    // first. Must be called between Begin and End.
    gl.Color3f(r, g, b);
    gl.Vertex3f(x, y, z);
    if (log.is_open()) writeLogVertex(x, y, z, r, g, b);
}

void OpenGLRenderer::setLineWidth(int w) {
    const float f = static_cast<float>(w);
    // Skips the GL call when the width is unchanged. GL does not accept a width change between
    // Begin and End, so callers set it before starting the primitive.
    if (f != lineWidth) {
        theDevice->gl().LineWidth(f);
        lineWidth = f;
    }
}

void OpenGLRenderer::setPointSize(int w) {
    const float f = static_cast<float>(w);
    // Same caching as for the line width, with the same need to run before Begin.
    if (f != pointSize) {
        theDevice->gl().PointSize(f);
        pointSize = f;
    }
}

int OpenGLRenderer::drawPoint(const Vector &pos, const Vector &rgb, int w) {
    if (!valid) return -1;
    theDevice->makeCurrent();
    setPointSize(w);
    const GlFunctions &g = theDevice->gl();
    if (log.is_open()) log << "Point\n";
    g.Begin(GL_POINTS);
    vertex(pos, comp(rgb, 0), comp(rgb, 1), comp(rgb, 2));
    g.End();
    return 0;
}

int OpenGLRenderer::drawPoint(const Vector &pos, float value, int w) {
    if (!valid) return -1;
    float r, g, b;
    // Turns the value into a colour through the map; the rest matches the version that takes a
    // colour.
    theMap.getRGB(value, r, g, b);
    theDevice->makeCurrent();
    setPointSize(w);
    const GlFunctions &gl = theDevice->gl();
    if (log.is_open()) log << "Point\n";
    gl.Begin(GL_POINTS);
    vertex(pos, r, g, b);
    gl.End();
    return 0;
}

int OpenGLRenderer::drawLine(const Vector &end1, const Vector &end2, const Vector &rgb1, const Vector &rgb2, int w,
                             int) {
    if (!valid) return -1;
    // A line without length counts as done, with nothing drawn or logged. The ends are compared as
    // floats, so points that differ only beyond float precision also coincide.
    if (comp(end1, 0) == comp(end2, 0) && comp(end1, 1) == comp(end2, 1) && comp(end1, 2) == comp(end2, 2)) return 0;
    theDevice->makeCurrent();
    setLineWidth(w);
    const GlFunctions &g = theDevice->gl();
    if (log.is_open()) log << "Line\n";
    g.Begin(GL_LINES);
    vertex(end1, comp(rgb1, 0), comp(rgb1, 1), comp(rgb1, 2));
    vertex(end2, comp(rgb2, 0), comp(rgb2, 1), comp(rgb2, 2));
    g.End();
    return 0;
}

int OpenGLRenderer::drawLine(const Vector &end1, const Vector &end2, float value1, float value2, int w, int) {
    if (!valid) return -1;
    if (comp(end1, 0) == comp(end2, 0) && comp(end1, 1) == comp(end2, 1) && comp(end1, 2) == comp(end2, 2)) return 0;
    float r1, g1, b1, r2, g2, b2;
    // Each end gets its own colour from the map, and GL blends between them along the line under
    // its default smooth shading.
    theMap.getRGB(value1, r1, g1, b1);
    theMap.getRGB(value2, r2, g2, b2);
    theDevice->makeCurrent();
    setLineWidth(w);
    const GlFunctions &g = theDevice->gl();
    if (log.is_open()) log << "Line\n";
    g.Begin(GL_LINES);
    vertex(end1, r1, g1, b1);
    vertex(end2, r2, g2, b2);
    g.End();
    return 0;
}

// Shared by both drawPolygon versions; corner(i, p, c) writes the position and colour of corner i.
// It may be called twice for the same corner, so it must give the same answer each time.
template <class Corner> void OpenGLRenderer::emitPolygon(int n, Corner corner) {
    theDevice->makeCurrent();
    const GlFunctions &g = theDevice->gl();
    constexpr int most = 32;
    float xyz[most][3], colour[most][3];
    // Up to 32 corners are held on the stack; a larger polygon keeps none and is computed again in
    // the second pass.
    const int kept = n <= most ? n : 0;
    for (int i = 0; i < n; i++) {
        float p[3], c[3];
        corner(i, p, c);
        // Logging happens in this first pass, so each corner is written once even if it is later
        // sent to GL twice.
        if (log.is_open()) writeLogVertex(p[0], p[1], p[2], c[0], c[1], c[2]);
        if (i < kept) {
            std::copy(p, p + 3, xyz[i]);
            std::copy(c, c + 3, colour[i]);
        }
    }
    auto put = [&g, &xyz, &colour](int i) {
        g.Color3f(colour[i][0], colour[i][1], colour[i][2]);
        g.Vertex3f(xyz[i][0], xyz[i][1], xyz[i][2]);
    };
    if (kept < n) {  // more corners than kept: formed again as they go
        g.Begin(GL_POLYGON);
        for (int i = 0; i < n; i++) {
            float p[3], c[3];
            corner(i, p, c);
            g.Color3f(c[0], c[1], c[2]);
            g.Vertex3f(p[0], p[1], p[2]);
        }
        g.End();
        return;
    }
    // Filled polygons go out as one GL_POLYGON. Fewer than three corners take the same path, and
    // GL draws nothing for them.
    if (n < 3 || filledPolygons) {
        g.Begin(GL_POLYGON);
        for (int i = 0; i < n; i++)
            put(i);
        g.End();
        return;
    }
    // In wire mode the outline is sent as separate edges, the last one closing back to corner 0.
    // Four corners give 0-1, 1-2, 2-3, 3-0, which is eight vertices.
    g.Begin(GL_LINES);
    for (int i = 0; i < n; i++) {
        put(i);
        put(i + 1 < n ? i + 1 : 0);
    }
    g.End();
}

int OpenGLRenderer::drawPolygon(const Matrix &pos, const Matrix &rgb) {
    if (!valid) return -1;
    const int n = pos.noRows();
    // Every corner needs a colour row; extra rows are ignored.
    if (rgb.noRows() < n) return -1;
    theDevice->makeCurrent();
    // Missing columns read as 0, so a two-column position matrix gives a polygon in the plane z =
    // 0.
    auto at = [](const Matrix &m, int row, int col) {
        return col < m.noCols() ? static_cast<float>(m(row, col)) : 0.0f;
    };
    emitPolygon(n, [&](int i, float *xyz, float *colour) {
        xyz[0] = at(pos, i, 0), xyz[1] = at(pos, i, 1), xyz[2] = at(pos, i, 2);
        colour[0] = at(rgb, i, 0), colour[1] = at(rgb, i, 1), colour[2] = at(rgb, i, 2);
    });
    return 0;
}

int OpenGLRenderer::drawPolygon(const Matrix &pos, const Vector &values) {
    if (!valid) return -1;
    const int n = pos.noRows();
    // One value per corner is required, and surplus values are ignored.
    if (values.Size() < n) return -1;
    theDevice->makeCurrent();
    emitPolygon(n, [&](int i, float *xyz, float *colour) {
        theMap.getRGB(static_cast<float>(values(i)), colour[0], colour[1], colour[2]);
        xyz[0] = pos.noCols() > 0 ? static_cast<float>(pos(i, 0)) : 0.0f;
        xyz[1] = pos.noCols() > 1 ? static_cast<float>(pos(i, 1)) : 0.0f;
        xyz[2] = pos.noCols() > 2 ? static_cast<float>(pos(i, 2)) : 0.0f;
    });
    return 0;
}

// The size and the two character arguments are ignored, and text is not written to the log.
int OpenGLRenderer::drawText(const Vector &pos, const char *text, int, char, char) {
    if (!valid) return -1;
    theDevice->makeCurrent();
    theDevice->drawText(comp(pos, 0), comp(pos, 1), comp(pos, 2), text);
    return 0;
}

int OpenGLRenderer::setVRP(float x, float y, float z) {
    // Like the other view setters, this changes nothing on screen until the next startImage.
    // Whether the vectors fit together is checked there, so they can be set in any order.
    vrp(0) = x; vrp(1) = y; vrp(2) = z;
    return 0;
}

int OpenGLRenderer::setVPN(float x, float y, float z) {
    vpn(0) = x; vpn(1) = y; vpn(2) = z;
    return 0;
}

int OpenGLRenderer::setVUV(float x, float y, float z) {
    vuv(0) = x; vuv(1) = y; vuv(2) = z;
    return 0;
}

int OpenGLRenderer::setCOP(float x, float y, float z) {
    cop(0) = x; cop(1) = y; cop(2) = z;
    return 0;
}

int OpenGLRenderer::setViewWindow(float uMin, float uMax, float vMin, float vMax) {
    // The finite tests are needed because comparisons with NaN are false and would let it through.
    // On failure the old window stays in force.
    if (uMin > uMax || vMin > vMax || !std::isfinite(uMin) || !std::isfinite(uMax) || !std::isfinite(vMin) ||
        !std::isfinite(vMax)) {
        errorStream << "OpenGLRenderer::setViewWindow() - invalid window " << uMin << " " << uMax << " " << vMin << " "
                    << vMax << "\n";
        return -1;
    }
    viewWindow(0) = uMin; viewWindow(1) = uMax; viewWindow(2) = vMin; viewWindow(3) = vMax;
    return 0;
}

int OpenGLRenderer::setClippingPlanes(float nearP, float farP) {
    // Positions are measured along the normal towards the viewer, so the near plane has the larger
    // value: near 10 and far -10 is valid, the reverse is not.
    if (farP > nearP || !std::isfinite(nearP) || !std::isfinite(farP)) {
        errorStream << "OpenGLRenderer::setClippingPlanes() - invalid planes" << nearP << " " << farP << "\n";
        return -1;
    }
    nearPlane = nearP;
    farPlane = farP;
    return 0;
}

int OpenGLRenderer::setProjectionMode(const char *mode) {
    // A null or unknown word keeps the current mode and still returns 0, so callers cannot detect
    // a misspelt mode from the result.
    if (mode == nullptr) return 0;
    if (std::strcmp(mode, "parallel") == 0 || std::strcmp(mode, "Parallel") == 0) projectionMode = 0;
    else if (std::strcmp(mode, "perspective") == 0 || std::strcmp(mode, "Perspective") == 0) projectionMode = 1;
    return 0;
}

int OpenGLRenderer::setFillMode(const char *mode) {
    // Handled like the projection mode: unknown words change nothing. The new mode takes effect at
    // the next startImage.
    if (mode == nullptr) return 0;
    if (std::strcmp(mode, "wire") == 0 || std::strcmp(mode, "Wire") == 0) fillMode = 0;
    else if (std::strcmp(mode, "fill") == 0 || std::strcmp(mode, "Fill") == 0) fillMode = 1;
    return 0;
}

int OpenGLRenderer::setPortWindow(float left, float right, float bottom, float top) {
    // Testing for the valid case and negating it also refuses NaN. Bounds are fractions of the
    // window from -1 to 1, and equal bounds pass, giving a viewport with no area.
    if (!(left >= -1.0f && right <= 1.0f && bottom >= -1.0f && top <= 1.0f && left <= right && bottom <= top)) {
        errorStream << "OpenGLRenderer::setPortWindow() - bounds invalid " << left << " " << right << " " << bottom << " "
                    << top << "\n";
        return -1;
    }
    portWindow(0) = left; portWindow(1) = right; portWindow(2) = bottom; portWindow(3) = top;
    return 0;
}

/*
 * Stands in for a display in tests: drawing calls end up in public tallies that a test reads back.
 * Both line overloads share one helper, while polygons, text and view settings return 0 and leave
 * no trace.
 */
#ifndef CountingRenderer_h
#define CountingRenderer_h

#include <vector>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "renderer/PlainMap.h"
#include "renderer/Renderer.h"

// A renderer that draws nothing and counts the points and lines it is given; the line ends are
// kept (two entries of each end).
class CountingRenderer : public Renderer {
  public:
    CountingRenderer() : Renderer("counting", map) {}
    // Totals run on across images, since neither clearImage nor startImage resets them; a separate
    // count needs a new renderer.
    int points = 0, lines = 0;
    // Line k, counted from 0, starts at index 4 * k, so the size stays 4 * lines.
    std::vector<double> ends;  // x1, y1, x2, y2 of every line
    int clearImage() override { return 0; }
    int startImage() override { return 0; }
    int doneImage() override { return 0; }
    // The comma operator counts the point first, then returns 0 whatever the total.
    int drawPoint(const Vector &, const Vector &, int) override { return ++points, 0; }
    int drawPoint(const Vector &, float, int) override { return ++points, 0; }
    int drawLine(const Vector &a, const Vector &b, const Vector &, const Vector &, int, int) override {
        return keep(a, b);
    }
    int drawLine(const Vector &a, const Vector &b, float, float, int, int) override { return keep(a, b); }
    int drawPolygon(const Matrix &, const Matrix &) override { return 0; }
    int drawPolygon(const Matrix &, const Vector &) override { return 0; }
    int drawText(const Vector &, const char *, int, char, char) override { return 0; }
    int setVRP(float, float, float) override { return 0; }
    int setVPN(float, float, float) override { return 0; }
    int setVUV(float, float, float) override { return 0; }
    int setViewWindow(float, float, float, float) override { return 0; }
    int setClippingPlanes(float, float) override { return 0; }
    int setProjectionMode(const char *) override { return 0; }
    int setFillMode(const char *) override { return 0; }
    int setCOP(float, float, float) override { return 0; }
    int setPortWindow(float, float, float, float) override { return 0; }

  private:
    // Reads entries 0 and 1 of each end, so both vectors need at least two; a third coordinate is
    // dropped.
    int keep(const Vector &a, const Vector &b) {
        ++lines;
        ends.insert(ends.end(), {a(0), a(1), b(0), b(1)});
        return 0;
    }
    PlainMap map;
};

#endif

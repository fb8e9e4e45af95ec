/*
 * Rereads one or two text tables at each sampled record call and draws chosen column pairs as
 * lines in a window. record() applies the sampling interval, then plotFile() or plotFiles() loads
 * the tables, checks the chosen columns against them and hands the data to draw(), which fits the
 * view and draws axes, labels and curves. setCol() must have accepted a non-empty list before a
 * curve can appear.
 */
#include "recorder/FilePlotter.h"

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "renderer/OpenGLRenderer.h"
#include "renderer/PlainMap.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

// The renderer takes *colorMap, so colorMap must stay declared before it in the class: members are
// built in declaration order and destroyed in reverse. A null file name becomes an empty one,
// which makes record() do nothing.
FilePlotter::FilePlotter(const char *fileName, const char *windowTitle, int xLoc, int yLoc, int width, int height,
                         double interval)
    : Recorder(classTag), colorMap(new PlainMap()),
      renderer(new OpenGLRenderer(windowTitle, xLoc, yLoc, width, height, *colorMap)), columns(2),
      fileName1(fileName != nullptr ? fileName : ""), twoFiles(false), sampleInterval(interval) {
    setUpView();
}

FilePlotter::FilePlotter(const char *name1, const char *name2, const char *windowTitle, int xLoc, int yLoc, int width,
                         int height, double interval)
    : Recorder(classTag), colorMap(new PlainMap()),
      renderer(new OpenGLRenderer(windowTitle, xLoc, yLoc, width, height, *colorMap)), columns(2),
      fileName1(name1 != nullptr ? name1 : ""), fileName2(name2 != nullptr ? name2 : ""), twoFiles(true),
      sampleInterval(interval) {
    setUpView();
}

// Defined here, where PlainMap and OpenGLRenderer are complete types, as the unique_ptr members
// need in order to delete them.
FilePlotter::~FilePlotter() = default;

bool FilePlotter::isValid() const { return renderer->isValid(); }

// Sets the parts of the view that stay fixed: a parallel projection along z onto the x-y plane.
// Only the view window depends on the data, and draw() sets it each time.
void FilePlotter::setUpView() {
    renderer->setVRP(0.0f, 0.0f, 0.0f);
    renderer->setVPN(0.0f, 0.0f, 1.0f);
    renderer->setVUV(0.0f, 1.0f, 0.0f);
    renderer->setFillMode("wire");
    renderer->setProjectionMode("parallel");
    renderer->setClippingPlanes(1.0f, -1.0f);
    renderer->setCOP(0.0f, 0.0f, 10.0f);
    renderer->setPortWindow(-1.0f, 1.0f, -1.0f, 1.0f);
}

// The whole list is checked before it is stored, so a rejected one leaves the earlier columns in
// force. An empty list passes the checks and switches plotting off through haveColumns.
int FilePlotter::setCol(const ID &cols) {
    if (cols.Size() % 2 != 0) {
        errorStream << "FilePlotter::setCol() - the size of the cols ID " << cols.Size() << " is not a multiple of 2\n";
        return -1;
    }
    for (int i = 0; i < cols.Size(); i++)
        if (cols(i) < 1) {
            errorStream << "FilePlotter::setCol() - the value " << cols(i) << " is less than 1\n";
            return -2;
        }
    columns = cols;
    // Stored counted from 0, so (1, 3) becomes (0, 2); messages add the 1 back.
    for (int i = 0; i < columns.Size(); i++) columns(i) -= 1;
    haveColumns = columns.Size() > 0;
    return 0;
}

bool FilePlotter::readTable(const std::string &name, std::vector<double> &values, int &columnCount, int &lineCount) {
    std::ifstream in(name);
    if (!in.is_open()) return false;
    values.clear();
    columnCount = 0;
    lineCount = 0;
    std::string first;
    // An empty file, or a first line that does not start with a number, counts as read with zero
    // lines rather than as a failure.
    if (!std::getline(in, first)) return true;
    std::istringstream line(first);
    double x;
    while (line >> x) values.push_back(x);
    columnCount = static_cast<int>(values.size());
    if (columnCount == 0) return true;
    lineCount = 1;
    for (;;) {
        const size_t start = values.size();
        bool ok = true;
        // The comma expression stores x only after a successful read. Numbers are taken regardless
        // of line breaks, so a short line borrows from the next one.
        for (int k = 0; k < columnCount && ok; k++) ok = static_cast<bool>(in >> x) && (values.push_back(x), true);
        if (!ok) {
            // Drops an incomplete last row: with 3 columns and only 2 numbers left, both are
            // removed, and values keeps exactly columnCount * lineCount entries.
            values.resize(start);
            break;
        }
        lineCount++;
    }
    return true;
}

int FilePlotter::record(int, double timeStamp) {
    if (sampleInterval != 0.0) {
        if (timeStamp < nextSampleTime) return 0;
        // Counted from the time just plotted, not from a fixed grid: with an interval of 0.1, a
        // plot at 0.13 makes the next one due at 0.23.
        nextSampleTime = timeStamp + sampleInterval;
    }
    if (fileName1.empty()) return 0;
    return twoFiles ? plotFiles() : plotFile();
}

int FilePlotter::plotFile() {
    int c = 0, lines = 0;
    if (!readTable(fileName1, table1, c, lines)) {
        errorStream << "WARNING FilePlotter::plotFile() - could not open file " << fileName1.c_str() << "\n";
        return -1;
    }
    if (lines == 0) return 0;
    if (!haveColumns) {
        errorStream << "FilePLotter::plotFile() - no valid columns have been set\n";
        return 0;
    }
    // Checked at each plot, because the column count is known only once the file has been read and
    // may change between calls. draw() indexes the table without a check of its own.
    for (int i = 0; i < columns.Size(); i++)
        if (columns(i) >= c) {
            errorStream << "FilePlotter::plotFile() - column " << columns(i) + 1 << " beyond the " << c
                        << " columns of " << fileName1.c_str() << "\n";
            return -1;
        }
    // The same table serves as the source of both x and y.
    return draw(table1, c, table1, c, lines);
}

int FilePlotter::plotFiles() {
    int c1 = 0, c2 = 0, lines1 = 0, lines2 = 0;
    const bool ok1 = readTable(fileName1, table1, c1, lines1);
    const bool ok2 = readTable(fileName2, table2, c2, lines2);
    if (!ok1 || !ok2) {
        errorStream << "WARNING FilePlotter::plotFile() - could not open file " << fileName1.c_str() << " "
                    << fileName2.c_str() << "\n";
        return -1;
    }
    if (!haveColumns) {
        errorStream << "FilePLotter::plotFile() - no valid columns have been set\n";
        return 0;
    }
    // Points are formed by pairing equal line numbers, so the two tables must be equally long.
    if (lines1 != lines2) {
        errorStream << "FilePLotter::plotFile() - two files have different line counts\n";
        return -1;
    }
    if (lines1 == 0) return 0;
    for (int i = 0; i < columns.Size(); i++) {
        // Even positions in the list are x columns of the first file, odd ones y columns of the
        // second.
        const int c = i % 2 == 0 ? c1 : c2;
        if (columns(i) >= c) {
            errorStream << "FilePlotter::plotFile() - column " << columns(i) + 1 << " beyond the " << c
                        << " columns of " << (i % 2 == 0 ? fileName1 : fileName2).c_str() << "\n";
            return -1;
        }
    }
    return draw(table1, c1, table2, c2, lines1);
}

// Axes through the origin, labels at the far ends (and at a minimum far below zero), then
// one black segment per curve between consecutive lines.
int FilePlotter::draw(const std::vector<double> &xs, int cx, const std::vector<double> &ys, int cy, int lines) {
    const int curves = columns.Size() / 2;
    // Starting from zero rather than from the first point keeps the origin, and with it both axes,
    // inside the box.
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
    for (int k = 0; k < lines; k++)
        for (int p = 0; p < curves; p++) {
            // Row-major index, line k times the column count plus the column. The cast makes the
            // product size_t, so a long table does not overflow int.
            const double x = xs[static_cast<size_t>(k) * cx + columns(2 * p)];
            const double y = ys[static_cast<size_t>(k) * cy + columns(2 * p + 1)];
            xMin = std::min(xMin, x);
            xMax = std::max(xMax, x);
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
        }
    // A plot of zero extent has no view window: skipped.
    if (xMax == xMin || yMax == yMin) return 0;
    // For x from 0 to 8 the margin dx is 1 and the window runs from -1 to 9.
    const double dx = (xMax - xMin) / 8.0, dy = (yMax - yMin) / 8.0;
    renderer->setViewWindow(static_cast<float>(xMin - dx), static_cast<float>(xMax + dx), static_cast<float>(yMin - dy),
                            static_cast<float>(yMax + dy));
    // A single line of data sets the window but has no segment to draw.
    if (lines < 2) return 0;
    renderer->clearImage();
    if (renderer->startImage() != 0) return 0;
    static Vector a(3), b(3), black(3);
    char label[64];  // "%.2e" of any double
    a.Zero();
    b.Zero();
    a(0) = xMin;
    b(0) = xMax;
    renderer->drawLine(a, b, black, black, 1, 1);
    // xMin is never positive here. Its label is left out when the range to the right is at least
    // 100 times larger, where it would crowd the origin: with xMin = -1 it is drawn for xMax = 50
    // but not for 150.
    if (xMin != 0.0 && xMax < -100.0 * xMin) {
        std::snprintf(label, sizeof(label), "%.2e", xMin);
        renderer->drawText(a, label, static_cast<int>(std::strlen(label)), 'l', 'b');
    }
    if (xMax != 0.0) {
        std::snprintf(label, sizeof(label), "%.2e", xMax);
        renderer->drawText(b, label, static_cast<int>(std::strlen(label)), 'r', 'b');
    }
    a.Zero();
    b.Zero();
    a(1) = yMin;
    b(1) = yMax;
    renderer->drawLine(a, b, black, black, 1, 1);
    if (yMin != 0.0 && yMax < -100.0 * yMin) {
        std::snprintf(label, sizeof(label), "%.2e", yMin);
        renderer->drawText(a, label, static_cast<int>(std::strlen(label)), 'c', 't');
    }
    if (yMax != 0.0) {
        std::snprintf(label, sizeof(label), "%.2e", yMax);
        renderer->drawText(b, label, static_cast<int>(std::strlen(label)), 'c', 'b');
    }
    for (int k = 0; k + 1 < lines; k++)
        for (int p = 0; p < curves; p++) {
            a(0) = xs[static_cast<size_t>(k) * cx + columns(2 * p)];
            a(1) = ys[static_cast<size_t>(k) * cy + columns(2 * p + 1)];
            b(0) = xs[static_cast<size_t>(k + 1) * cx + columns(2 * p)];
            b(1) = ys[static_cast<size_t>(k + 1) * cy + columns(2 * p + 1)];
            a(2) = b(2) = 0.0;
            renderer->drawLine(a, b, black, black, 1, 1);
        }
    renderer->doneImage();
    return 0;
}

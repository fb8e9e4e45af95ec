/*
 * Shows and logs the state of a linear system after each iteration of a solution algorithm. record
 * fetches X and B from the algorithm's system, appends them as one text row when a file was named,
 * then has plotHalf draw each vector into its own half of the window. The file stream stays open
 * between calls and iteration 0 starts it afresh, so a run of iterations has to begin with 0 for
 * anything to be written.
 */
#include "recorder/AlgorithmIncrements.h"

#include <cerrno>

#include "core/LostOutput.h"

#include "analysis/EquiSolnAlgo.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "renderer/OpenGLRenderer.h"
#include "renderer/PlainMap.h"
#include "system_of_eqn/LinearSOE.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// The class declares colorMap before renderer, so the map exists when the renderer is built from
// it and outlives it on destruction; swapping the two declarations would dereference an empty
// pointer here.
AlgorithmIncrements::AlgorithmIncrements(EquiSolnAlgo *theAlgorithm, const char *windowTitle, int xLoc, int yLoc,
                                         int width, int height, bool display, const char *name)
    : Recorder(classTag), colorMap(new PlainMap()),
      renderer(new OpenGLRenderer(windowTitle, xLoc, yLoc, width, height, *colorMap)), algorithm(theAlgorithm),
      displayPlots(display), fileName(name != nullptr ? name : ""), haveFile(name != nullptr) {
    renderer->setVRP(0.0f, 0.0f, 0.0f);
    renderer->setVPN(0.0f, 0.0f, 1.0f);
    renderer->setVUV(0.0f, 1.0f, 0.0f);
    renderer->setFillMode("wire");
    renderer->setClippingPlanes(1.0f, -1.0f);  // near in front of the view plane, far behind it
    renderer->setCOP(0.0f, 0.0f, 10.0f);
}

AlgorithmIncrements::~AlgorithmIncrements() {
    if (incrementsFile.is_open()) incrementsFile.close();
}

bool AlgorithmIncrements::isValid() const { return renderer->isValid(); }

int AlgorithmIncrements::record(int iteration, double) {
    LinearSOE *soe = algorithm != nullptr ? algorithm->getLinearSOEptr() : nullptr;
    if (soe == nullptr) return 0;
    const Vector &X = soe->getX();
    const Vector &B = soe->getB();
    if (haveFile) {
        // Truncating here keeps one step's rows: iterations 0, 1, 2 leave three lines, and the
        // next 0 discards them.
        if (iteration == 0) {
            if (incrementsFile.is_open()) incrementsFile.close();
            incrementsFile.open(fileName, std::ios::out | std::ios::trunc);
            if (!incrementsFile.is_open())
                errorStream << "WARNING - AlgorithmIncrements::record()" << " - could not open file " << fileName.c_str()
                            << "\n";
        }
        if (incrementsFile.is_open()) {
            for (int i = 0; i < X.Size(); i++) incrementsFile << X(i) << " ";
            for (int i = 0; i < B.Size(); i++) incrementsFile << B(i) << (i + 1 < B.Size() ? " " : "");
            incrementsFile << "\n";
            // errno is cleared first so that the value reported below is not one left over from an
            // unrelated earlier call.
            errno = 0;
            incrementsFile.flush();
            if (incrementsFile.fail()) {
                // reported once: the file is given up until the next step opens it again
                LostOutput::writeFailed(errorStream, "AlgorithmIncrements", fileName, errno);
                incrementsFile.close();
                haveFile = false;
            }
        }
    }
    if (!displayPlots || X.Size() < 2) return 0;
    renderer->clearImage();
    plotHalf(B, 0.0f, 1.0f);
    plotHalf(X, -1.0f, 0.0f);
    return 0;
}

// One half: axes, labels ("%.2e"), and the entries joined against their equation numbers.
// A half whose entries are all zero has no range and is skipped.
void AlgorithmIncrements::plotHalf(const Vector &v, float portBottom, float portTop) {
    const int n = v.Size();
    if (n < 2) return;
    // Both bounds start at 0, so vHigh becomes the largest magnitude: entries -3 and 2 give the
    // range -3 to 3.
    double vMin = 0.0, vMax = 0.0;
    for (int i = 0; i < n; i++) {
        vMin = std::min(vMin, v(i));
        vMax = std::max(vMax, v(i));
    }
    const double vHigh = std::max(-vMin, vMax), vLow = -vHigh;
    if (!(vHigh > 0.0)) return;
    const double xMax = n;
    renderer->setPortWindow(-1.0f, 1.0f, portBottom, portTop);
    // A tenth of the range is left as margin on each side: 10 entries with vHigh = 5 give -1 to 11
    // across and -6 to 6 upwards.
    renderer->setViewWindow(static_cast<float>(-xMax / 10), static_cast<float>(xMax + xMax / 10),
                            static_cast<float>(vLow - (vHigh - vLow) / 10), static_cast<float>(vHigh + (vHigh - vLow) / 10));
    if (renderer->startImage() != 0) return;
    static Vector a(3), b(3);
    a.Zero();
    b.Zero();
    b(0) = xMax;
    renderer->drawLine(a, b, 0.0f, 0.0f, 1, 1);
    a.Zero();
    b.Zero();
    a(1) = vLow;
    b(1) = vHigh;
    renderer->drawLine(a, b, 0.0f, 0.0f, 1, 1);
    char label[64];  // "%.2e" of any double
    if (vLow != 0.0 && vHigh < -100.0 * vLow) {
        std::snprintf(label, sizeof(label), "%.2e", vLow);
        renderer->drawText(a, label, static_cast<int>(std::strlen(label)), 'l', 'b');
    }
    std::snprintf(label, sizeof(label), "%.2e", vHigh);
    renderer->drawText(b, label, static_cast<int>(std::strlen(label)), 'l', 'b');
    for (int i = 0; i + 1 < n; i++) {
        // Equation numbers start at 1, so entry i is drawn at i + 1 and the last one at n.
        a(0) = i + 1;
        a(1) = v(i);
        b(0) = i + 2;
        b(1) = v(i + 1);
        renderer->drawLine(a, b, 1.0f, 1.0f, 1, 1);
    }
    renderer->doneImage();
}

#include "domain/pattern/PathSeries.h"

#include <cmath>
#include <vector>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/pattern/PathFileReader.h"

PathSeries::PathSeries(int tag, const Vector &values, double dt, double theFactor)
    : TimeSeries(tag, 4), path(nullptr), constTimeIncr(dt), cFactor(theFactor), pathDbTag(0),
      storedCommitTag(-1), readProblem(false) {
    if (values.Size() <= 0) {
        errorStream << "PathSeries::PathSeries() - ran out of memory constructing"
                    << " a Vector of size: " << values.Size() << "\n";
        readProblem = true;
        return;
    }
    path = new Vector(values);
}

PathSeries::PathSeries(int tag, const char *fileName, double dt, double theFactor)
    : TimeSeries(tag, 4), path(nullptr), constTimeIncr(dt), cFactor(theFactor), pathDbTag(0),
      storedCommitTag(-1), readProblem(false) {
    std::vector<double> values;
    long stoppedAt = -1;
    if (PathFileReader::read(fileName, values, stoppedAt) != PathFileReader::ok) {
        errorStream << "WARNING - PathSeries::PathSeries()" << " - could not open file " << fileName << "\n";
        readProblem = true;
        return;
    }
    if (values.empty()) {
        errorStream << "WARNING - PathSeries::PathSeries() - file " << fileName
                    << " holds no values (its first item is not a number)\n";
        readProblem = true;
        return;
    }
    if (stoppedAt >= 0)
        errorStream << "WARNING - PathSeries::PathSeries() - file " << fileName << ": item "
                    << static_cast<int>(stoppedAt + 1) << " is not a number; the rest of the file is ignored\n";
    path = new Vector(static_cast<int>(values.size()));
    for (int i = 0; i < path->Size(); i++) (*path)(i) = values[i];
}

PathSeries::PathSeries()
    : TimeSeries(4), path(nullptr), constTimeIncr(0.0), cFactor(0.0), pathDbTag(0), storedCommitTag(-1),
      readProblem(false) {}

PathSeries::~PathSeries() { delete path; }

TimeSeries *PathSeries::getCopy() {
    if (path == nullptr) {
        PathSeries *copy = new PathSeries();
        copy->setTag(getTag());
        copy->constTimeIncr = constTimeIncr;
        copy->cFactor = cFactor;
        return copy;
    }
    return new PathSeries(getTag(), *path, constTimeIncr, cFactor);
}

int PathSeries::getNumPoints() const { return path == nullptr ? 0 : path->Size(); }

double PathSeries::getFactor(double t) {
    if (t < 0.0 || path == nullptr) return 0.0;
    // A non-positive step has no interval to look in.
    if (!(constTimeIncr > 0.0)) return 0.0;
    int n = path->Size();
    double x = t / constTimeIncr;
    // Compare in double first: a large t/dt would overflow the integer index.
    if (!(x < static_cast<double>(n))) return 0.0;
    int k = static_cast<int>(std::floor(x));
    if (k + 1 >= n) return 0.0;
    double v1 = (*path)(k);
    double v2 = (*path)(k + 1);
    return cFactor * (v1 + (v2 - v1) * (x - k));
}

double PathSeries::getDuration() {
    if (path == nullptr) {
        errorStream << "WARNING -- PathSeries::getDuration() on empty Vector" << "\n";
        return 0.0;
    }
    return path->Size() * constTimeIncr;
}

double PathSeries::getPeakFactor() {
    if (path == nullptr) {
        errorStream << "WARNING -- PathSeries::getPeakFactor() on empty Vector" << "\n";
        return 0.0;
    }
    double peak = std::fabs((*path)(0));
    int n = path->Size();
    for (int i = 1; i < n; i++) {
        double v = std::fabs((*path)(i));
        if (v > peak) peak = v;
    }
    return peak * cFactor;
}

void PathSeries::Print(TVL_Stream &s, int flag) {
    if (flag == 1 && path != nullptr) s << *path;
}

// Channels arrive with a later issue.
int PathSeries::sendSelf(int, Channel &) { return -1; }
int PathSeries::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

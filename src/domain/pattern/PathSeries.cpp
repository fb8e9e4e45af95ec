/*
 * Interpolates a load factor from values at a constant time step, held in a vector that the object
 * owns. The constructors or recvSelf fill path, and a null path is the shared sign for no values:
 * the look-ups then answer 0 and sendSelf records a count of -1. A path that exists holds at least
 * one value. sendSelf and recvSelf must agree on the slots of a five-entry header, while pathDbTag
 * and storedCommitTag remember between saves where the values were stored.
 */
#include "domain/pattern/PathSeries.h"

#include <cmath>
#include <vector>

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/pattern/PathFileReader.h"

// The 4 handed to TimeSeries is the class tag under which enterPatternClasses registers
// PathSeries, so the two must stay equal.
PathSeries::PathSeries(int tag, const Vector &values, double dt, double theFactor)
    : TimeSeries(tag, 4), path(nullptr), constTimeIncr(dt), cFactor(theFactor), pathDbTag(0),
      storedCommitTag(-1), lastChannel(0), readProblem(false) {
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
      storedCommitTag(-1), lastChannel(0), readProblem(false) {
    std::vector<double> values;
    long stoppedAt = -1;
    if (PathFileReader::read(fileName, values, stoppedAt) != PathFileReader::ok) {
        errorStream << "WARNING - PathSeries::PathSeries()" << " - could not open file " << fileName << "\n";
        readProblem = true;
        return;
    }
    // read returns ok for a file that opens but yields no number, so emptiness needs its own test;
    // getPeakFactor reads entry 0 of any path it finds.
    if (values.empty()) {
        errorStream << "WARNING - PathSeries::PathSeries() - file " << fileName
                    << " holds no values (its first item is not a number)\n";
        readProblem = true;
        return;
    }
    // The values before the bad item are kept. The index is 0-based and the message counts from 1:
    // three numbers followed by a word give stoppedAt 3 and are reported as item 4.
    if (stoppedAt >= 0)
        errorStream << "WARNING - PathSeries::PathSeries() - file " << fileName << ": item "
                    << static_cast<int>(stoppedAt + 1) << " is not a number; the rest of the file is ignored\n";
    path = new Vector(static_cast<int>(values.size()));
    for (int i = 0; i < path->Size(); i++) (*path)(i) = values[i];
}

PathSeries::PathSeries()
    : TimeSeries(4), path(nullptr), constTimeIncr(0.0), cFactor(0.0), pathDbTag(0), storedCommitTag(-1),
      lastChannel(0), readProblem(false) {}

PathSeries::~PathSeries() { delete path; }

TimeSeries *PathSeries::getCopy() {
    if (path == nullptr) {
        PathSeries *copy = new PathSeries();
        copy->setTag(getTag());
        copy->constTimeIncr = constTimeIncr;
        copy->cFactor = cFactor;
        return copy;
    }
    // The constructor duplicates the vector, so each object deletes its own. The copy starts with
    // pathDbTag 0 and storedCommitTag -1, and so gets its own storage when it is first sent.
    return new PathSeries(getTag(), *path, constTimeIncr, cFactor);
}

int PathSeries::getNumPoints() const { return path == nullptr ? 0 : path->Size(); }

double PathSeries::getFactor(double t) {
    if (t < 0.0 || path == nullptr) return 0.0;
    // A non-positive step has no interval to look in.
    if (!(constTimeIncr > 0.0)) return 0.0;
    int n = path->Size();
    // With dt 0.5 and t 0.75, x is 1.5, k is 1 and the result lies halfway between entries 1 and
    // 2. A NaN time gets past the test for t < 0 but fails x < n below, and so gives 0.
    double x = t / constTimeIncr;
    // Compare in double first: a large t/dt would overflow the integer index.
    if (!(x < static_cast<double>(n))) return 0.0;
    int k = static_cast<int>(std::floor(x));
    // Interpolation needs entry k + 1. With 4 values and dt 0.5, t = 1.5 gives k = 3 and returns
    // 0; a single value gives 0 at every time.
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
    // Counts n steps, not n - 1: 4 values at dt 0.5 give 2.0, while the last value sits at 1.5.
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
// Record: a Vector of 5 (factor, time step, number of values, their database tag, the commit
// tag they are stored under). A datastore holds the values once, under the commit tag of the
// first save to it; a send to another channel stores them again.
int PathSeries::sendSelf(int commitTag, Channel &theChannel) {
    Vector data(5);
    data(0) = cFactor;
    data(1) = constTimeIncr;
    data(2) = -1;
    if (path != nullptr) {
        data(2) = path->Size();
        if (pathDbTag == 0) pathDbTag = theChannel.getDbTag();
    }
    data(3) = pathDbTag;
    bool datastore = theChannel.isDatastore() != 0;
    // Settled before data(4) is filled and before the test that decides whether the values go out.
    // Saves to one datastore at commits 5 and 6 both record 5, so the second sends the header
    // alone.
    if (datastore && (storedCommitTag == -1 || lastChannel != theChannel.getSerialNumber())) storedCommitTag = commitTag;
    data(4) = storedCommitTag;
    int result = theChannel.sendVector(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << "PathSeries::sendSelf() - channel failed to send data\n";
        return result;
    }
    if (path != nullptr && (commitTag == storedCommitTag || !datastore)) {
        result = theChannel.sendVector(pathDbTag, commitTag, *path);
        if (result < 0) {
            errorStream << "PathSeries::sendSelf() - " << "channel failed to send tha Path Vector\n";
            return result;
        }
    }
    // Updated only once the sends have succeeded: after a failed first save the channel still
    // counts as new, and the next save stores the values under its own commit tag.
    lastChannel = theChannel.getSerialNumber();
    return 0;
}

int PathSeries::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    Vector data(5);
    int result = theChannel.recvVector(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << "PathSeries::recvSelf() - channel failed to receive data\n";
        cFactor = 1.0;
        return result;
    }
    // a count of values (-1 for none) and the tags of their record
    int size, valuesTag, valuesCommit;
    if (!RecordChecks::storedInt(data, 2, size, -1) || !RecordChecks::storedInts(data, 3, {&valuesTag, &valuesCommit})) {
        errorStream << "PathSeries::recvSelf() - channel failed to receive data\n";
        return -1;
    }
    // Tested before the allocation, so a damaged count cannot request a huge vector.
    if (size > 10000000) {
        errorStream << "PathSeries::recvSelf() - ran out of memory" << " a Vector of size: " << size << "\n";
        return -1;
    }
    // the interval index is t / dt: the step is positive, finite and of normal size, as the
    // command demands
    double factor, step;
    if (!RecordChecks::storedDoubles(
            data, "PathSeries", getTag(),
            {{0, &factor, "cFactor"}, {1, &step, "dt", RecordChecks::atLeast(std::numeric_limits<double>::min())}}))
        return -1;
    // A series that already holds values keeps them and takes only the header fields below.
    if (path == nullptr && size >= 1) {
        auto *values = new Vector(size);
        result = theChannel.recvVector(valuesTag, valuesCommit, *values);
        if (result < 0) {
            errorStream << "PathSeries::recvSelf() - " << "channel failed to receive tha Path Vector\n";
            delete values;
            return result;
        }
        if (!RecordChecks::finiteEntries(*values, "PathSeries", getTag(), "value")) {
            delete values;
            return -1;
        }
        path = values;
    }
    // The members change only after every check has passed, so a rejected record leaves the
    // previous factor and step in place.
    cFactor = factor;
    constTimeIncr = step;
    pathDbTag = valuesTag;
    storedCommitTag = valuesCommit;
    return 0;
}

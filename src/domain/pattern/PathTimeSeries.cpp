/*
 * Interpolates a load factor from values listed against their own times. path and time are filled
 * together and have equal sizes, or both stay null, which lets several methods test only one of
 * them. getFactor keeps its place in currentIndex between calls, so a look-up changes the object,
 * and it may bisect only when checkAscending has approved the times. Whatever replaces time must
 * therefore reset currentIndex and run checkAscending again, as recvSelf does. sendSelf and
 * recvSelf share a five-entry header followed by the values and then the times.
 */
#include "domain/pattern/PathTimeSeries.h"
#include "channel/Channel.h"

#include <cmath>
#include <vector>

#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/pattern/PathFileReader.h"

// The 3 handed to TimeSeries is the class tag under which enterPatternClasses registers
// PathTimeSeries, so the two must stay equal.
PathTimeSeries::PathTimeSeries(int tag, const Vector &values, const Vector &times, double theFactor)
    : TimeSeries(tag, 3), path(nullptr), time(nullptr), currentIndex(0), cFactor(theFactor), pathDbTag(0),
      timeDbTag(0), storedCommitTag(-1), lastSendChannel(0), readProblem(false), ascending(false) {
    if (values.Size() != times.Size()) {
        errorStream << "WARNING PathTimeSeries::PathTimeSeries() - vector containing data "
                    << "points for path and time are not of the same size\n";
        readProblem = true;
        return;
    }
    if (values.Size() <= 0) {
        errorStream << "WARNING PathTimeSeries::PathTimeSeries() - out of memory\n ";
        readProblem = true;
        return;
    }
    path = new Vector(values);
    time = new Vector(times);
    // Has to follow the assignment of time, since it inspects that vector.
    checkAscending();
}

// Reads one file; on failure prints the could-not-open message. Returns false when the file
// could not be read at all.
static bool readFile(const char *fileName, std::vector<double> &values) {
    long stoppedAt = -1;
    if (PathFileReader::read(fileName, values, stoppedAt) != PathFileReader::ok) {
        errorStream << "WARNING - PathTimeSeries::PathTimeSeries()" << " - could not open file " << fileName << "\n";
        return false;
    }
    // A file that opens but yields no number counts as a failure too, so a caller that gets true
    // has at least one entry.
    if (values.empty()) {
        errorStream << "WARNING - PathTimeSeries::PathTimeSeries() - file " << fileName
                    << " holds no values (its first item is not a number)\n";
        return false;
    }
    if (stoppedAt >= 0)
        errorStream << "WARNING - PathTimeSeries::PathTimeSeries() - file " << fileName << ": item "
                    << static_cast<int>(stoppedAt + 1) << " is not a number; the rest of the file is ignored\n";
    return true;
}

PathTimeSeries::PathTimeSeries(int tag, const char *valuesFileName, const char *timesFileName, double theFactor)
    : TimeSeries(tag, 3), path(nullptr), time(nullptr), currentIndex(0), cFactor(theFactor), pathDbTag(0),
      timeDbTag(0), storedCommitTag(-1), lastSendChannel(0), readProblem(false), ascending(false) {
    std::vector<double> values, times;
    // The times file is not opened when the values file has already failed, so one message is
    // printed, not two.
    if (!readFile(valuesFileName, values) || !readFile(timesFileName, times)) {
        readProblem = true;
        return;
    }
    // The counts compared are those read before any bad item: 5 values against a times file that
    // stops after 3 numbers are refused, not cut to 3 points.
    if (values.size() != times.size()) {
        errorStream << "WARNING PathTimeSeries::PathTimeSeries() - files containing data "
                    << "points for path and time do not contain same number of points\n";
        readProblem = true;
        return;
    }
    int n = static_cast<int>(values.size());
    path = new Vector(n);
    time = new Vector(n);
    for (int i = 0; i < n; i++) {
        (*path)(i) = values[i];
        (*time)(i) = times[i];
    }
    checkAscending();
}

PathTimeSeries::PathTimeSeries(int tag, const char *fileName, double theFactor)
    : TimeSeries(tag, 3), path(nullptr), time(nullptr), currentIndex(0), cFactor(theFactor), pathDbTag(0),
      timeDbTag(0), storedCommitTag(-1), lastSendChannel(0), readProblem(false), ascending(false) {
    std::vector<double> numbers;
    if (!readFile(fileName, numbers)) {
        readProblem = true;
        return;
    }
    if (numbers.size() % 2 != 0) {
        errorStream << "WARNING - PathTimeSeries::PathTimeSeries()" << " - num data entries in file NOT EVEN! "
                    << fileName << "\n";
        readProblem = true;  // the pairs before the odd number are kept
    }
    // Integer division drops an unpaired last number: 5 numbers give 2 points. A lone number gives
    // 0 points, and the test below then leaves both vectors null.
    int n = static_cast<int>(numbers.size() / 2);
    if (n == 0) {
        readProblem = true;
        return;
    }
    path = new Vector(n);
    time = new Vector(n);
    // Each pair is time first, then value: the numbers 0 1 0.5 3 become times 0, 0.5 and values 1,
    // 3.
    for (int i = 0; i < n; i++) {
        (*time)(i) = numbers[2 * i];
        (*path)(i) = numbers[2 * i + 1];
    }
    checkAscending();
}

PathTimeSeries::PathTimeSeries()
    : TimeSeries(3), path(nullptr), time(nullptr), currentIndex(0), cFactor(0.0), pathDbTag(0), timeDbTag(0),
      storedCommitTag(-1), lastSendChannel(0), readProblem(false), ascending(false) {}

PathTimeSeries::~PathTimeSeries() {
    delete path;
    delete time;
}

TimeSeries *PathTimeSeries::getCopy() {
    if (path == nullptr || time == nullptr) {
        PathTimeSeries *copy = new PathTimeSeries();
        copy->setTag(getTag());
        copy->cFactor = cFactor;
        return copy;
    }
    // The copy owns its own vectors and starts its search at index 0, so look-ups in one object do
    // not move the position of the other.
    return new PathTimeSeries(getTag(), *path, *time, cFactor);
}

void PathTimeSeries::checkAscending() {
    ascending = time != nullptr;
    if (!ascending) return;
    // Equal neighbours pass, so times 0, 1, 1, 2 are ascending and 0, 2, 1 are not. The negated
    // comparison also turns a NaN time into not ascending, which keeps getFactor on the plain
    // walk.
    for (int i = 1; i < time->Size() && ascending; i++)
        if (!((*time)(i) >= (*time)(i - 1))) ascending = false;
}

int PathTimeSeries::getNumPoints() const { return path == nullptr ? 0 : path->Size(); }

double PathTimeSeries::getFactor(double t) {
    if (path == nullptr) return 0.0;
    int n = path->Size();
    int i = currentIndex;
    double t1 = (*time)(i);
    if (t == t1) return cFactor * (*path)(i);
    // Must come before the read of entry i + 1. The searches below leave i at n - 2 at most, so i
    // == n - 1 happens only with a single point; that series gives its value at exactly its own
    // time and 0 elsewhere.
    if ((t > t1 && i == n - 1) || (t < t1 && i == 0)) return 0.0;
    double t2 = (*time)(i + 1);
    if (t > t2) {
        int steps = 0;
        // The bound on i keeps entry i + 1 inside the vector; n - 2 is the last interval.
        while (t > t2 && i < n - 2) {
            // Far ahead in ascending times: bisect for the first interval whose end reaches t,
            // the interval the walk would stop at.
            if (++steps > walkLimit && ascending) {
                // Interval i is ruled out because t lies beyond its end, so the range starts at i
                // + 1. With walkLimit 16, sixteen steps are walked and the seventeenth pass comes
                // here.
                int lo = i + 1, hi = n - 2;
                // Past the last time no interval reaches t. Choosing the last one makes the test
                // after the loop return 0 and leaves currentIndex near the end for the next call.
                if (t > (*time)(n - 1)) {
                    lo = n - 2;
                } else {
                    // The wanted interval stays within lo..hi, and mid rounds down so that hi =
                    // mid shrinks the range. With times 0, 1, ..., 99, lo 17, hi 98 and t 40.5,
                    // mid takes 57, 37, 47, 42, 40 and 39, and the search ends at 40, the interval
                    // from 40 to 41.
                    while (lo < hi) {
                        int mid = lo + (hi - lo) / 2;
                        if ((*time)(mid + 1) >= t)
                            hi = mid;
                        else
                            lo = mid + 1;
                    }
                }
                i = lo;
                t1 = (*time)(i);
                t2 = (*time)(i + 1);
                currentIndex = i;
                break;
            }
            i++;
            t1 = t2;
            t2 = (*time)(i + 1);
            // Stored at each step, so the next call resumes from here even when this one ends up
            // returning 0.
            currentIndex = i;
        }
        if (t > t2) return 0.0;  // past the last time
    } else if (t < t1) {
        int steps = 0;
        while (t1 > t && i > 0) {
            // Far back in ascending times: bisect for the last interval whose start is at or
            // before t, the interval the walk would stop at.
            if (++steps > walkLimit && ascending) {
                // Interval i starts after t, so the last candidate is i - 1.
                int lo = 0, hi = i - 1;
                if (t < (*time)(0)) {
                    hi = 0;
                } else {
                    while (lo < hi) {
                        // Rounds up, unlike the forward search, because this one keeps lo = mid.
                        // With lo 3 and hi 4, rounding down would give mid 3 again and the loop
                        // would not end.
                        int mid = hi - (hi - lo) / 2;
                        if ((*time)(mid) <= t)
                            lo = mid;
                        else
                            hi = mid - 1;
                    }
                }
                i = hi;
                t1 = (*time)(i);
                t2 = (*time)(i + 1);
                currentIndex = i;
                break;
            }
            i--;
            t2 = t1;
            t1 = (*time)(i);
            currentIndex = i;
        }
        if (t1 > t) return 0.0;  // before the first time
    }
    // The forward search stops with t1 < t <= t2 and the backward one with t1 <= t < t2, so the
    // divisor is not zero even where listed times repeat. Times 1 and 3, values 10 and 20, t 1.5
    // and cFactor 2 give 2 (10 + 10 * 0.5 / 2) = 25.
    double v1 = (*path)(i);
    double v2 = (*path)(i + 1);
    return cFactor * (v1 + (v2 - v1) * (t - t1) / (t2 - t1));
}

double PathTimeSeries::getDuration() {
    if (time == nullptr) {
        errorStream << "WARNING -- PathTimeSeries::getDuration() on empty Vector" << "\n";
        return 0.0;
    }
    // This is the last listed time, not the span from the first: times 2, 3, 5 give 5.
    return (*time)(time->Size() - 1);
}

double PathTimeSeries::getPeakFactor() {
    if (path == nullptr) {
        errorStream << "WARNING -- PathTimeSeries::getPeakFactor() on empty Vector" << "\n";
        return 0.0;
    }
    double peak = std::fabs((*path)(0));
    int n = path->Size();
    for (int i = 1; i < n; i++) {
        double v = std::fabs((*path)(i));
        if (v > peak) peak = v;
    }
    // Absolute values are taken before scaling, so the sign of cFactor stays: values 1 and -3 with
    // cFactor -2 give -6.
    return peak * cFactor;
}

void PathTimeSeries::Print(TVL_Stream &s, int flag) {
    s << "Path Time Series: constant factor: " << cFactor;
    if (flag == 1 && path != nullptr) {
        s << " specified path: " << *path;
        s << " specified time: " << *time;
    }
}

// Channels arrive with a later issue.
// Record: a Vector of 5 (factor, number of points, the database tags of the values and the
// times, the commit tag they are stored under), then the two vectors. A datastore holds them
// once, under the commit tag of the first save to it; a send to another channel stores them
// again.
int PathTimeSeries::sendSelf(int commitTag, Channel &theChannel) {
    Vector data(5);
    data(0) = cFactor;
    data(1) = -1;
    if (path != nullptr && time != nullptr) {
        data(1) = path->Size();
        // Both tags are requested together, so testing one covers both.
        if (pathDbTag == 0) {
            pathDbTag = theChannel.getDbTag();
            timeDbTag = theChannel.getDbTag();
        }
    }
    data(2) = pathDbTag;
    data(3) = timeDbTag;
    const bool datastore = theChannel.isDatastore() != 0;
    // Compared before lastSendChannel is overwritten, because the choice of commit tag and the
    // early return both depend on the previous channel.
    const bool sameChannel = lastSendChannel == theChannel.getSerialNumber();
    if (datastore && (storedCommitTag == -1 || !sameChannel)) storedCommitTag = commitTag;
    data(4) = storedCommitTag;
    int result = theChannel.sendVector(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << "PathTimeSeries::sendSelf() - channel failed to send data\n";
        return result;
    }
    // A later save to the same datastore sends the header alone; its data(4) names the commit tag
    // under which recvSelf looks up the two vectors.
    if (sameChannel && commitTag != storedCommitTag && datastore) return 0;
    lastSendChannel = theChannel.getSerialNumber();
    if (path != nullptr && time != nullptr) {
        if ((result = theChannel.sendVector(pathDbTag, commitTag, *path)) < 0 ||
            (result = theChannel.sendVector(timeDbTag, commitTag, *time)) < 0) {
            errorStream << "PathTimeSeries::sendSelf() - " << "channel failed to send tha Path Vector\n";
            return result;
        }
    }
    return 0;
}

int PathTimeSeries::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    Vector data(5);
    int result = theChannel.recvVector(getDbTag(), commitTag, data);
    if (result < 0) {
        errorStream << "PathTimeSeries::recvSelf() - channel failed to receive data\n";
        cFactor = 1.0;
        return result;
    }
    // a count of values (-1 for none) and the tags of their records
    int size, pathTag, timeTag, valuesCommit;
    if (!RecordChecks::storedInt(data, 1, size, -1) || !RecordChecks::storedInts(data, 2, {&pathTag, &timeTag, &valuesCommit})) {
        errorStream << "PathTimeSeries::recvSelf() - channel failed to receive data\n";
        return -1;
    }
    if (size > 10000000) {
        errorStream << "PathTimeSeries::recvSelf() - ran out of memory" << " a Vector of size: " << size << "\n";
        return -1;
    }
    double factor;
    if (!RecordChecks::storedDoubles(data, "PathTimeSeries", getTag(), {{0, &factor, "cFactor"}}))
        return -1;
    // A series that already holds its points keeps them along with their database tags, and a
    // count below 1 means there is nothing to fetch.
    if ((path != nullptr && time != nullptr) || size < 1) {
        cFactor = factor;
        storedCommitTag = valuesCommit;
        return 0;
    }
    // Held in local pointers until both vectors have arrived and been checked, so a failure leaves
    // the members as they were.
    auto *values = new Vector(size), *times = new Vector(size);
    // Values come before times, the order in which sendSelf sends them. The chain stops at the
    // first failure and leaves the clean-up to the single test after it.
    if ((result = theChannel.recvVector(pathTag, valuesCommit, *values)) < 0) {
        errorStream << "PathTimeSeries::recvSelf() - " << "channel failed to receive tha Path Vector\n";
    } else if ((result = theChannel.recvVector(timeTag, valuesCommit, *times)) < 0) {
        errorStream << "PathTimeSeries::recvSelf() - " << "channel failed to receive tha time Vector\n";
    } else if (!RecordChecks::finiteEntries(*values, "PathTimeSeries", getTag(), "value") ||
               !RecordChecks::finiteEntries(*times, "PathTimeSeries", getTag(), "time")) {
        // The transfers themselves succeeded, so result must be made negative here for the
        // clean-up below to run.
        result = -1;
    }
    if (result < 0) {
        delete values;
        delete times;
        return result;
    }
    cFactor = factor;
    storedCommitTag = valuesCommit;
    pathDbTag = pathTag;
    timeDbTag = timeTag;
    delete path;
    delete time;
    path = values;
    time = times;
    // The old position may lie outside the new vectors, and the old ascending flag says nothing
    // about the new times.
    currentIndex = 0;
    checkAscending();
    return 0;
}

/*
 * Puts off building a DRM load pattern until the first load application, then passes the load
 * calls on to it. The handler must be set up and its elements prepared before the pattern is kept,
 * so a refusal at either stage leaves thePattern null and the load calls do nothing. The created
 * flag records that the attempt was made, whatever came of it. sendSelf and recvSelf carry the
 * set-up values in matching order, and a successful receive drops the built pattern and clears the
 * flag, so the next load call builds from the new values.
 */
#include "domain/pattern/drm/DRMLoadPatternWrapper.h"

#include <cstdio>

#include "channel/Channel.h"
#include "channel/Message.h"
#include "core/ID.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/pattern/drm/DRMLoadPattern.h"
#include "domain/pattern/drm/Mesh3DSubdomain.h"
#include "domain/pattern/drm/PlaneDRMInputHandler.h"

// The arrays are copied, so the caller's need not outlive the call. Nothing is checked here:
// createPattern tests the file count, and the handler's setUp tests the grids and step counts.
DRMLoadPatternWrapper::DRMLoadPatternWrapper(int tag, double theFactor, const std::vector<std::string> &names,
                                             double timeStep, int steps, const int grids[15], int points5a,
                                             int points5b, const double box[6], const double size[3], int cache)
    : LoadPattern(tag, 11), fileNames(names), dt(timeStep), numSteps(steps), planeGrids{}, numPoints5a(points5a),
      numPoints5b(points5b), boxBounds{}, elementSize{}, stepsToCache(cache), thePattern(nullptr),
      factor(theFactor), created(false) {
    for (int k = 0; k < 15; ++k) planeGrids[k] = grids[k];
    for (int k = 0; k < 6; ++k) boxBounds[k] = box[k];
    for (int k = 0; k < 3; ++k) elementSize[k] = size[k];
}

// An object made this way has no file names, so createPattern refuses it until recvSelf has filled
// it.
DRMLoadPatternWrapper::DRMLoadPatternWrapper()
    : LoadPattern(0, 11), dt(0.0), numSteps(0), planeGrids{}, numPoints5a(0), numPoints5b(0), boxBounds{},
      elementSize{}, stepsToCache(0), thePattern(nullptr), factor(0.0), created(false) {}

DRMLoadPatternWrapper::~DRMLoadPatternWrapper() { delete thePattern; }

bool DRMLoadPatternWrapper::createPattern() {
    created = true;  // one attempt: a refused set-up is reported once, not at every step
    Domain *theDomain = getOwningDomain();
    // The handler indexes six names without testing their number, so the count is settled before
    // it is built.
    if (theDomain == nullptr || fileNames.size() != 6) {
        errorStream << "WARNING DRMLoadPatternWrapper " << getTag() << " - no domain or not six plane files\n";
        return false;
    }
    auto *handler = new PlaneDRMInputHandler(fileNames, dt, numSteps, planeGrids, numPoints5a, numPoints5b, boxBounds,
                                             elementSize, new Mesh3DSubdomain(theDomain), stepsToCache);
    // No pattern owns the handler yet, so a refusal here has to delete it directly.
    if (!handler->setUp()) {
        delete handler;
        return false;
    }
    auto *built = new DRMLoadPattern(1, factor, handler, theDomain);
    // The pattern now owns the handler, so deleting built releases both, and a second delete of
    // the handler would free it twice. The stencils are made for the elements the new pattern
    // reports, which is why it is built first.
    if (!handler->prepareElements(theDomain, built->getBoundaryElements())) {
        delete built;
        return false;
    }
    built->setDomain(theDomain);
    // Assigned last, so a non-null thePattern has a handler with its first window loaded and its
    // stencils in place.
    thePattern = built;
    return true;
}

void DRMLoadPatternWrapper::applyLoad(double pseudoTime) {
    // After a refused attempt created is true and thePattern is null, so later calls pass both
    // lines and apply no load.
    if (!created) createPattern();
    if (thePattern != nullptr) thePattern->applyLoad(pseudoTime);
}

void DRMLoadPatternWrapper::applyNodalLoadIncrement(double pseudoTime, double increment) {
    // Either load call may come first, so this one can trigger the build as well.
    if (!created) createPattern();
    if (thePattern != nullptr) thePattern->applyNodalLoadIncrement(pseudoTime, increment);
}

LoadPattern *DRMLoadPatternWrapper::getCopy() {
    // The copy takes the set-up values only. It starts with created false and builds its own
    // pattern and handler, so the two share no file streams or cached window.
    return new DRMLoadPatternWrapper(getTag(), factor, fileNames, dt, numSteps, planeGrids, numPoints5a, numPoints5b,
                                     boxBounds, elementSize, stepsToCache);
}

void DRMLoadPatternWrapper::Print(TVL_Stream &s, int) {
    char line[256];
    for (size_t i = 0; i < fileNames.size(); ++i) {
        std::snprintf(line, sizeof line, "infiles @i %d %s \n", static_cast<int>(i), fileNames[i].c_str());
        s << line;
    }
    // The leading 15 is the number of grid integers; the integers themselves are not printed.
    std::snprintf(line, sizeof line, " %d %f %d %f %d %d %d %d \n", 15, factor, static_cast<int>(fileNames.size()),
                  dt, numSteps, numPoints5a, numPoints5b, stepsToCache);
    s << line;
    for (int i = 0; i < 6; ++i) {
        std::snprintf(line, sizeof line, "drmbiox @i %d %f  \n", i, boxBounds[i]);
        s << line;
    }
    for (int i = 0; i < 3; ++i) {
        std::snprintf(line, sizeof line, "eleD @i %d %f \n", i, elementSize[i]);
        s << line;
    }
}

namespace {
constexpr int numGrids = 15;
constexpr int numPlaneFiles = 6;
// Two leading entries, the grid integers at 2 to 16 and five counts at 17 to 21 make 22. Both
// transfer methods index by this layout.
constexpr int headSize = 22;
// dt at 0, the box at 1 to 6, the spacings at 7 to 9 and the factor at 10 make 11.
constexpr int valueCount = 11;
constexpr int longestName = 4096;  // a path the system can open is shorter
}  // namespace

int DRMLoadPatternWrapper::sendSelf(int commitTag, Channel &theChannel) {
    int dbTag = getDbTag();
    // Zero stands for no database tag yet; the one taken from the channel is kept, so later sends
    // use it again.
    if (dbTag == 0) {
        dbTag = theChannel.getDbTag();
        setDbTag(dbTag);
    }
    static ID head(headSize);
    head(0) = getTag();
    head(1) = numGrids;
    for (int k = 0; k < numGrids; ++k) head(2 + k) = planeGrids[k];
    head(17) = static_cast<int>(fileNames.size());
    head(18) = numSteps;
    head(19) = numPoints5a;
    head(20) = numPoints5b;
    head(21) = stepsToCache;
    if (theChannel.sendID(dbTag, commitTag, head) < 0) {
        errorStream << "DRMLoadPatternWrapper::sendSelf L.121 failed to sendID \n";
        return -1;
    }
    static Vector values(valueCount);
    values(0) = dt;
    for (int k = 0; k < 6; ++k) values(1 + k) = boxBounds[k];
    for (int k = 0; k < 3; ++k) values(7 + k) = elementSize[k];
    values(10) = factor;
    if (theChannel.sendVector(dbTag, commitTag, values) < 0) {
        errorStream << "DRMLoadPatternWrapper::sendSelf L.135 failed to sendVector \n";
        return -1;
    }
    const int n = static_cast<int>(fileNames.size());
    ID lengths(n + 1);
    std::string joined;
    for (int i = 0; i < n; ++i) {
        lengths(i) = static_cast<int>(fileNames[static_cast<size_t>(i)].size());
        joined += fileNames[static_cast<size_t>(i)];
    }
    // Names of 5, 5, 5, 5, 6 and 6 characters give 33 here: 32 characters and the closing zero
    // byte. recvSelf checks this sum before it sizes its buffer.
    lengths(n) = static_cast<int>(joined.size()) + 1;
    if (theChannel.sendID(dbTag, commitTag, lengths) < 0) {
        errorStream << "DRMLoadPatternWrapper::sendSelf L.156 failed to sendID2 \n";
        return -1;
    }
    std::vector<char> text(joined.begin(), joined.end());
    text.push_back('\0');
    Message names(text.data(), static_cast<int>(text.size()));
    if (theChannel.sendMsg(dbTag, commitTag, names) != 0) {
        errorStream << "DRMLoadPatternWrapper::sendSelf L.161 failed to sendMsg \n";
        return -1;
    }
    return 0;
}

int DRMLoadPatternWrapper::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    const int dbTag = getDbTag();
    // Everything is received into locals, so a failed transfer or a refused value leaves the
    // wrapper as it was.
    ID head(headSize);
    if (theChannel.recvID(dbTag, commitTag, head) < 0) {
        errorStream << "DRMLoadPatternWrapper::recvSelf L.176 failed to recvID \n";
        return -1;
    }
    const int tag = head(0);
    // Messages carry the tag from the record, as the wrapper's own tag is not replaced until the
    // end.
    auto refuse = [tag](const char *what) {
        errorStream << "WARNING DRMLoadPatternWrapper::recvSelf() - " << tag << ": " << what << "; record refused\n";
        return -1;
    };
    if (head(1) != numGrids)
        return refuse("the record does not hold 15 grid integers");
    // Settled before the third transfer, because the receiving ID of lengths is sized for six
    // names.
    if (head(17) != numPlaneFiles)
        return refuse("the record does not name six plane files");
    if (head(18) < 1)
        return refuse("stored numSteps is below 1");
    Vector values(valueCount);
    if (theChannel.recvVector(dbTag, commitTag, values) < 0) {
        errorStream << "DRMLoadPatternWrapper::recvSelf L.200 failed to recvVector \n";
        return -1;
    }
    const char *const className = "DRMLoadPatternWrapper";
    // The plane handler divides by dt and by the spacings, hence the positive check on them.
    if (!RecordChecks::storedDoubles(values, className, tag,
                                     {{0, nullptr, "dt", RecordChecks::positive},
                                      {7, nullptr, "dx", RecordChecks::positive},
                                      {8, nullptr, "dy", RecordChecks::positive},
                                      {9, nullptr, "dz", RecordChecks::positive},
                                      {10, nullptr, "factor"}}) ||
        !RecordChecks::finiteEntries(values, className, tag, "box", 1, 7))
        return -1;
    if (!(values(1) < values(2) && values(3) < values(4) && values(5) < values(6)))
        return refuse("the stored box does not have xmin < xmax, ymin < ymax, zmin < zmax");
    ID lengths(numPlaneFiles + 1);
    if (theChannel.recvID(dbTag, commitTag, lengths) < 0) {
        errorStream << "DRMLoadPatternWrapper::recvSelf L.217 failed to recvID2 \n";
        return -1;
    }
    long long total = 0;
    for (int i = 0; i < numPlaneFiles; ++i) {
        // Each length is bounded before it is added, so the total is at most 6 * 4096 = 24576 and
        // the buffer size fits an int.
        if (!RecordChecks::count(lengths(i), longestName))
            return refuse("a stored file-name length is out of range");
        total += lengths(i);
    }
    if (lengths(numPlaneFiles) != total + 1)
        return refuse("the stored file-name lengths do not add up to the length of the names");
    std::vector<char> text(static_cast<size_t>(total + 1));
    Message names(text.data(), static_cast<int>(text.size()));
    if (theChannel.recvMsg(dbTag, commitTag, names) < 0) {
        errorStream << "DRMLoadPatternWrapper::recvSelf L.227 failed to recvMsg \n";
        return -1;
    }
    std::vector<std::string> received;
    size_t at = 0;
    for (int i = 0; i < numPlaneFiles; ++i) {
        const size_t n = static_cast<size_t>(lengths(i));
        // The joined names have no separators, so the lengths alone cut them: with lengths 5 and 7
        // the second name starts at 5 and the third at 12.
        received.emplace_back(text.data() + at, n);
        at += n;
    }
    // A zero byte inside a name would cut it short wherever it is used as a C string, as Print
    // does.
    for (const std::string &name : received)
        if (name.empty() || name.find('\0') != std::string::npos)
            return refuse("a stored file name is empty or holds a zero byte");

    // every value is good: the wrapper takes them all, and forgets the pattern it built
    setTag(tag);
    for (int k = 0; k < numGrids; ++k) planeGrids[k] = head(2 + k);
    numSteps = head(18);
    numPoints5a = head(19);
    numPoints5b = head(20);
    stepsToCache = head(21);
    dt = values(0);
    for (int k = 0; k < 6; ++k) boxBounds[k] = values(1 + k);
    for (int k = 0; k < 3; ++k) elementSize[k] = values(7 + k);
    factor = values(10);
    fileNames = std::move(received);
    // The old pattern was built from the replaced values and its handler reads the old files, so
    // it cannot be kept.
    delete thePattern;
    thePattern = nullptr;
    created = false;
    return 0;
}

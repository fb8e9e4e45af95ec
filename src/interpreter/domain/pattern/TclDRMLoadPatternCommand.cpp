/*
 * Turns a DRM set-up file into a load pattern. SetUpReader takes the file word by word, and
 * TclDRMLoadPatternForm asks it for the values in the one order the file must have, stopping at
 * the first bad or absent word. Once the values pass the range checks, the plane input handler is
 * set up, then the pattern is built on it, and last the handler is prepared with the boundary
 * elements the pattern reports. Each of these steps needs the one before it, and a failure in any
 * of them returns null.
 */
#include "interpreter/domain/pattern/TclDRMLoadPatternCommand.h"
#include "interpreter/NativeFileName.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/pattern/drm/DRMLoadPattern.h"
#include "domain/pattern/drm/Mesh3DSubdomain.h"
#include "domain/pattern/drm/PlaneDRMInputHandler.h"

namespace {

// Reads the whitespace-separated words of the DRM set-up file, each checked as it is taken.
class SetUpReader {
  public:
    // Keeps a reference to the stream and the bare name pointer, so both must outlive the reader.
    SetUpReader(std::ifstream &stream, int patternTag, const char *name) : in(stream), tag(patternTag), file(name) {}

    // Extraction skips any white space, so line breaks in the file carry no meaning, and a file
    // name with a blank in it would be read as two words.
    bool word(std::string &w, const char *what) {
        if (in >> w) return true;
        errorStream << "WARNING pattern DRMLoadPattern " << tag << " - input file " << file << " ends before "
                    << what << "\n";
        return false;
    }
    // The whole word must be a decimal integer: "12x" and "3.0" are refused because strtol stops
    // before their end. The accepted range is symmetric, so -2147483648 is refused as well.
    bool integer(int &value, const char *what) {
        std::string w;
        if (!word(w, what)) return false;
        char *end = nullptr;
        long v = std::strtol(w.c_str(), &end, 10);
        if (end == w.c_str() || *end != '\0' || v < -2147483647L || v > 2147483647L) return bad(w, what);
        value = static_cast<int>(v);
        return true;
    }
    bool real(double &value, const char *what) {
        std::string w;
        if (!word(w, what)) return false;
        char *end = nullptr;
        value = std::strtod(w.c_str(), &end);
        // strtod also accepts "inf" and "nan" and returns infinity for a word such as 1e999; the
        // finite test refuses all three, so later comparisons need not allow for NaN.
        if (end == w.c_str() || *end != '\0' || !std::isfinite(value)) return bad(w, what);
        return true;
    }

  private:
    // Returns false in every case so that a caller can report and fail in one return statement.
    bool bad(const std::string &w, const char *what) {
        errorStream << "WARNING pattern DRMLoadPattern " << tag << " - input file " << file << ": invalid " << what
                    << " '" << w.c_str() << "'\n";
        return false;
    }
    std::ifstream &in;
    int tag;
    const char *file;
};

}  // namespace

LoadPattern *TclDRMLoadPatternForm(Tcl_Interp *, int argc, const char **argv, int tag, Domain *theDomain,
                                   int &commandEndMarker) {
    // The count is tested first, so argv[3] and argv[4] are read only when they exist.
    if (argc < 5 || (std::strcmp(argv[3], "-inputdata") != 0 && std::strcmp(argv[3], "-InputData") != 0)) {
        errorStream << "WARNING insufficient arguments - want: pattern DRMLoadPattern tag -inputdata file {block}\n";
        return nullptr;
    }
    const char *fileName = argv[4];
    std::ifstream in(nativeFileName(fileName));
    if (!in.is_open()) {
        errorStream << "WARNING pattern DRMLoadPattern " << tag << " - could not open input file " << fileName
                    << "\n";
        return nullptr;
    }
    SetUpReader read(in, tag, fileName);
    int numSteps, stepsToCache, numPoints5a, numPoints5b;
    double dt, elementSize[3], box[6];
    static const char *sizeName[3] = {"dx", "dy", "dz"};
    static const char *boxName[6] = {"xmin", "xmax", "ymin", "ymax", "zmin", "zmax"};
    // The calls run from left to right and stop at the first failure, so their order is the file's
    // layout and one bad word gives one warning.
    if (!read.integer(numSteps, "numSteps") || !read.real(dt, "dt") || !read.integer(stepsToCache, "stepsToCache"))
        return nullptr;
    for (int k = 0; k < 3; ++k)
        if (!read.real(elementSize[k], sizeName[k])) return nullptr;
    for (int k = 0; k < 6; ++k)
        if (!read.real(box[k], boxName[k])) return nullptr;
    if (!read.integer(numPoints5a, "numPoints5a") || !read.integer(numPoints5b, "numPoints5b")) return nullptr;
    std::vector<std::string> planeFiles(6);
    // Three entries for each of the first five files: point count, intervals1, intervals2. File
    // 5a, with f = 4, fills entries 12 to 14.
    int planeGrids[15];
    static const char *fileWord[6] = {"file 1", "file 2", "file 3", "file 4", "file 5a", "file 5b"};
    for (int f = 0; f < 6; ++f) {
        if (!read.word(planeFiles[f], fileWord[f])) return nullptr;
        // The sixth file, 5b, is a name alone; no interval counts follow it.
        if (f == 5) break;
        int n1, n2;
        if (!read.integer(n1, "intervals1") || !read.integer(n2, "intervals2")) return nullptr;
        // the point count, when it fits an int (the handler refuses larger grids by their intervals)
        const long long points = (n1 + 1LL) * (n2 + 1LL);
        // Intervals 10 and 20 give 11 * 21 = 231 points. Intervals of 50000 each give 2500100001,
        // too large for an int, so -1 is stored. The product is formed in long long, where even
        // two maximal ints plus one fit.
        planeGrids[3 * f] = points <= 2147483647LL ? static_cast<int>(points) : -1;
        planeGrids[3 * f + 1] = n1;
        planeGrids[3 * f + 2] = n2;
    }

    const char *why = nullptr;
    if (numSteps < 1)
        why = "numSteps must be at least 1";
    else if (!(dt > 0.0))
        why = "dt must be positive";
    else if (!(elementSize[0] > 0.0 && elementSize[1] > 0.0 && elementSize[2] > 0.0))
        why = "the grid spacings dx, dy, dz must be positive";
    else if (!(box[0] < box[1] && box[2] < box[3] && box[4] < box[5]))
        why = "the box needs xmin < xmax, ymin < ymax, zmin < zmax";
    // Only the first rule broken is reported, since the tests form one else-if chain.
    if (why != nullptr) {
        errorStream << "WARNING pattern DRMLoadPattern " << tag << " - input file " << fileName << ": " << why
                    << "\n";
        return nullptr;
    }

    auto *handler = new PlaneDRMInputHandler(planeFiles, dt, numSteps, planeGrids, numPoints5a, numPoints5b, box,
                                             elementSize, new Mesh3DSubdomain(theDomain), stepsToCache);
    if (!handler->setUp()) {
        delete handler;
        return nullptr;
    }
    // From here on the failure paths delete the pattern alone; the handler passed to it is not
    // deleted separately.
    auto *thePattern = new DRMLoadPattern(tag, 1.0, handler, theDomain);
    if (thePattern->getBoundaryElements().empty()) {
        errorStream << "WARNING pattern DRMLoadPattern " << tag << " - no 8-node brick (Brick, BbarBrick) touches "
                    << "a side or the bottom of the DRM box from inside: it would get no DRM forces\n";
        delete thePattern;
        return nullptr;
    }
    if (!handler->prepareElements(theDomain, thePattern->getBoundaryElements())) {
        delete thePattern;
        return nullptr;
    }
    // Index of the file name. The caller treats words from 5 up to the last as skipped, and
    // evaluates the last word only when it lies beyond index 4.
    commandEndMarker = 4;
    return thePattern;
}

/*
 * Reads and checks the words that several soil material parsers have in common, printing the
 * warning itself so that a caller has nothing to do but return null on false. The single-number
 * reader is the base: the curve reader calls it for its 2n points, and the total-stress reader
 * calls both. No state is kept between calls; results go into storage the caller supplies.
 */
#include <string>

#include "core/StandardStream.h"
#include "interpreter/WordRanges.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/material/nd/soil/SoilMaterialCommands.h"

namespace SoilCommandWords {

void insufficient(int argc, const char **argv, const char *usage) {
    errorStream << "WARNING insufficient arguments\n";
    printCommand(argc, argv);
    errorStream << usage;
}

// `command` must end with its own separator, as in "nDMaterial X: ", because the tag is printed
// straight after it.
bool readNumber(Tcl_Interp *interp, const char *word, double &value, const char *name, const char *command, int tag) {
    if (Tcl_GetDouble(interp, word, &value) == TCL_OK)
        return true;
    errorStream << "WARNING invalid " << name << "\n" << command << tag << "\n";
    return false;
}

// `points` must have room for 2n values. When a later word is bad, the points before it have
// already been written, so the array is to be used only after true.
bool readCurve(Tcl_Interp *interp, int argc, const char **argv, int first, int n, double *points, const char *command,
               int tag) {
    // This test keeps the loop within argv: with first = 13 and n = 5, argc must be at least 23.
    if (argc < first + 2 * n) {
        errorStream << "WARNING invalid user G/Gmax curve: " << 2 * n << " numbers wanted after numberOfYieldSurf\n"
                    << command << tag << "\n";
        return false;
    }
    for (int i = 0; i < 2 * n; i++)
        if (!readNumber(interp, argv[first + i], points[i], "user G/Gmax curve point", command, tag))
            return false;
    return true;
}

// On false the output arguments may be partly filled. On true numSurfaces is positive whenever
// `curve` is not empty, and `curve` then holds 2 * numSurfaces numbers.
bool readTotalStressWords(Tcl_Interp *interp, int argc, const char **argv, const char *keyword, int &tag,
                          double v[10], int &numSurfaces, std::vector<double> &curve) {
    if (argc < 9) {
        insufficient(argc, argv,
                     (std::string("Want: nDMaterial ") + keyword +
                      " tag? nd? \n"
                      "rho? refShearModul? refBulkModul? \n"
                      "cohesi? peakShearStra? frictionAng (=0)? \n"
                      "refPress (=100)? pressDependCoe (=0.0)? numberOfYieldSurf (=20)? \n")
                         .c_str());
        return false;
    }
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid " << keyword << " tag" << "\n";
        return false;
    }
    static const char *const names[10] = {"nd",           "rho",           "refShearModul", "refBulkModul",
                                          "cohesi",       "peakShearStra", "frictionAng",   "refPress",
                                          "pressDependCoe", "numberOfYieldSurf"};
    // The string is kept in a named local because its c_str() is handed to the readers below and
    // must stay valid during those calls.
    const std::string command = std::string("nDMaterial ") + keyword + ": ";
    // The first six zeros are always overwritten, since argc of at least 9 guarantees words 3 to
    // 8. The last four are real defaults for words that may be absent.
    const double defaults[10] = {0, 0, 0, 0, 0, 0, 0.0, 100.0, 0.0, 20.0};
    for (int i = 0; i < 10; i++)
        v[i] = defaults[i];
    for (int i = 0; i < 10 && 3 + i < argc; i++)
        if (!readNumber(interp, argv[3 + i], v[i], names[i], command.c_str(), tag))
            return false;
    numSurfaces = truncateToInt(v[9]);
    curve.clear();
    // A negative v[9] can only have come from word 12, as the default is 20, so the curve starts
    // at the fixed position 13. With -5 it is read from words 13 to 22.
    if (v[9] > -40.0 && v[9] < 0.0 && numSurfaces < 0) {
        numSurfaces = -numSurfaces;
        curve.resize(2 * numSurfaces);
        if (!readCurve(interp, argc, argv, 13, numSurfaces, curve.data(), command.c_str(), tag))
            return false;
    }
    return true;
}

}  // namespace SoilCommandWords

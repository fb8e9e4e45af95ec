/*
 * Builds the increments plotter from a title, four integers and optional words. The result is
 * handed over only once its drawing surface is known to be valid.
 */
#include "interpreter/recorder/IncrementsRecorderCommand.h"
#include "interpreter/NativeFileName.h"

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "recorder/AlgorithmIncrements.h"

#include <tcl.h>

#include <cstring>
#include <memory>

Recorder *parseIncrementsRecorder(Tcl_Interp *interp, int argc, const char **argv, EquiSolnAlgo *theAlgorithm) {
    int loc[4];
    bool ok = argc >= 7;
    // ok stops the loop at the first failure and also keeps argv from being read when there are
    // too few words.
    for (int k = 0; ok && k < 4; k++) ok = Tcl_GetInt(interp, argv[3 + k], &loc[k]) == TCL_OK;
    if (!ok) {
        errorStream << "WARNING recorder display windowTitle? xLoc yLoc pixelsX pixelsY \n";
        return nullptr;
    }
    const char *fileName = nullptr;
    bool display = false;
    // A branch that uses more than one word moves i to the last word it used, and the loop then
    // steps past it.
    for (int i = 7; i < argc; i++) {
        if (std::strcmp(argv[i], "-file") == 0) {
            if (i + 1 < argc)
                fileName = argv[++i];
            else
                SkippedWords::warn("recorder increments", argv[2], argv[i], "has no value");
        } else if (std::strcmp(argv[i], "-display") == 0) {
            display = true;
        } else {
            i = SkippedWords::warnOption("recorder increments", argv[2], argc, argv, i);
        }
    }
    // Owned here until release, so the early return frees it. The converted file name lives only
    // until this statement ends.
    std::unique_ptr<AlgorithmIncrements> r(
        new AlgorithmIncrements(theAlgorithm, argv[2], loc[0], loc[1], loc[2], loc[3], display,
                                fileName != nullptr ? nativeFileName(fileName).c_str() : nullptr));
    if (!r->isValid()) {
        errorStream << "WARNING recorder increments - could not open a drawing surface for " << argv[2] << "\n";
        return nullptr;
    }
    return r.release();
}

// uniaxialMaterial BoucWen tag alpha ko n gamma beta Ao deltaA deltaNu deltaEta <tolerance maxNumIter>

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/material/uniaxial/hysteretic/HystereticParsers.h"
#include "material/uniaxial/hysteretic/BoucWenMaterial.h"

// Needs at least 12 words: command, type, tag and nine parameters. The two solver settings after
// them are optional, but a maxNumIter can only be given behind a tolerance.
UniaxialMaterial *TclCommand_BoucWen(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 12) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: uniaxialMaterial BoucWen tag? alpha? ko? n? gamma?" << "\n"
                    << " beta? Ao? deltaA? deltaNu? deltaEta?" << "\n";
        return nullptr;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid uniaxialMaterial BoucWen tag" << "\n";
        return nullptr;
    }
    static const char *const names[] = {"alpha", "ko", "n", "gamma", "beta", "Ao", "deltaA", "deltaNu", "deltaEta"};
    double v[9];
    // Names and values run in parallel with the words from index 3: i = 4 reads word 7 into v[4]
    // and would be reported as beta.
    for (int i = 0; i < 9; i++)
        if (Tcl_GetDouble(interp, argv[3 + i], &v[i]) != TCL_OK) {
            errorStream << "WARNING invalid " << names[i] << "\n" << "uniaxialMaterial BoucWen: " << tag << "\n";
            return nullptr;
        }
    // These defaults stand when the words are absent.
    double tolerance = 1.0e-8;
    int maxNumIter = 20;
    if (argc > 12 && Tcl_GetDouble(interp, argv[12], &tolerance) != TCL_OK) {
        errorStream << "WARNING invalid tolerance\n" << "uniaxialMaterial BoucWen: " << tolerance << "\n";
        return nullptr;
    }
    if (argc > 13 && Tcl_GetInt(interp, argv[13], &maxNumIter) != TCL_OK) {
        errorStream << "WARNING invalid maxNumIter\n" << "uniaxialMaterial BoucWen: " << maxNumIter << "\n";
        return nullptr;
    }
    // The last argument is the number of words used: 12 without options, 13 with a tolerance, 14
    // with both. A command of 15 words therefore has word 14 as its first unread one.
    return SkippedWords::built(
        new BoucWenMaterial(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], tolerance, maxNumIter), argc, argv,
        argc > 13 ? 14 : argc > 12 ? 13 : 12);
}

/*
 * Builds a MultiaxialCyclicPlasticity from the words of one nDMaterial command. The tag is read
 * first because later messages quote it, then nine or ten doubles go into one array whose order is
 * that of the words, the warning texts and the constructor arguments. The moduli are checked
 * before the object is created.
 */
#include "interpreter/material/nd/cyclic/TclMultiaxialCyclicPlasticityCommand.h"

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/nd/cyclic/MultiaxialCyclicPlasticity.h"

NDMaterial *TclMultiaxialCyclicPlasticity(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 12) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: nDMaterial MultiaxialCyclicPlasticity tag? rho? K? G? Su? Ho? h? m? beta? KCoeff? <eta?>"
                    << "\n";
        return nullptr;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid MultiaxialCyclicPlasticity tag" << "\n";
        return nullptr;
    }
    static const char *const warnings[10] = {"WARNING invalid rho\n", "WARNING invalid K\n",    "WARNING invalid G\n",
                                             "WARNING invalid alpha1\n", "WARNING invalid Ho\n", "WARNING invalid h\n",
                                             "WARNING invalid m\n",    "WARNING invalid beta\n", "WARNING invalid Kcoeff\n",
                                             "WARNING invalid eta\n"};
    double v[10] = {0.0};
    // Twelve words end at KCoeff and give nine values, so eta keeps the 0.0 of the initializer; a
    // thirteenth word is read as eta.
    const int count = argc > 12 ? 10 : 9;
    for (int i = 0; i < count; i++)
        if (Tcl_GetDouble(interp, argv[3 + i], &v[i]) != TCL_OK) {
            errorStream << warnings[i] << "nDMaterial MultiaxialCyclicPlasticity: " << tag << "\n";
            return nullptr;
        }
    // the elastic predictor and the radial return take roots of the moduli's multiples
    if (!(v[1] >= 0.0) || !(v[2] >= 0.0)) {
        // When both moduli are refused the message names K.
        errorStream << "WARNING invalid " << (v[1] >= 0.0 ? "G" : "K") << " - the moduli must not be negative\n"
                    << "nDMaterial MultiaxialCyclicPlasticity: " << tag << "\n";
        return nullptr;
    }
    // The last argument is the index of the first unread word, 12 without eta and 13 with it.
    return SkippedWords::built(
        new MultiaxialCyclicPlasticity(tag, 0, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]), argc, argv,
        3 + count);
}

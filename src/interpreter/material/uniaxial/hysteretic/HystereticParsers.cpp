#include "interpreter/material/uniaxial/hysteretic/HystereticParsers.h"

#include "core/StandardStream.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/TclModelBuilder.h"
#include "material/uniaxial/hysteretic/HystereticMaterial.h"
#include "material/uniaxial/hysteretic/SelfCenteringMaterial.h"
#include "material/uniaxial/hysteretic/TARNMaterial.h"

namespace {

// Reads argv[first..first+count) as doubles; on a word that is no number writes
// "WARNING invalid <name>\n" + label + tag and returns false.
bool readValues(Tcl_Interp *interp, const char **argv, int first, int count, const char *const names[],
                double values[], const char *label, int tag) {
    for (int i = 0; i < count; i++) {
        if (Tcl_GetDouble(interp, argv[first + i], &values[i]) != TCL_OK) {
            errorStream << "WARNING invalid " << names[i] << "\n" << label << tag << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

UniaxialMaterial *TclCommand_Hysteretic(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc != 15 && argc != 16 && argc != 19 && argc != 20) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: uniaxialMaterial Hysteretic tag? mom1p? rot1p? mom2p? rot2p? <mom3p? rot3p?> "
                    << "\nmom1n? rot1n? mom2n? rot2n? <mom3n? rot3n?> pinchX? pinchY? damfc1? damfc2? <beta?>";
        return nullptr;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid uniaxialMaterial Hysteretic tag\n";
        return nullptr;
    }
    const char *label = "Hysteretic material: ";
    const bool threePoint = argc >= 19;
    static const char *const threeNames[] = {"mom1p", "rot1p", "mom2p", "rot2p", "mom3p", "rot3p",
                                             "mom1n", "rot1n", "mom2n", "rot2n", "mom3n", "rot3n",
                                             "pinchX", "pinchY", "damfc1", "damfc2", "beta"};
    static const char *const twoNames[] = {"mom1p", "rot1p", "mom2p", "rot2p", "mom1n", "rot1n", "mom2n",
                                           "rot2n", "pinchX", "pinchY", "damfc1", "damfc2", "beta"};
    double v[17];
    v[threePoint ? 16 : 12] = 0.0;  // beta
    const int count = argc - 3;
    if (!readValues(interp, argv, 3, count, threePoint ? threeNames : twoNames, v, label, tag))
        return nullptr;

    TrilinearBackbone backbone;
    double pinchX, pinchY, damfc1, damfc2, beta;
    if (threePoint) {
        backbone.set(v);
        pinchX = v[12], pinchY = v[13], damfc1 = v[14], damfc2 = v[15], beta = v[16];
    } else {
        // the given second point becomes the third; the checks hold the given strains
        const double given[12] = {v[0], v[1], 0.5 * (v[0] + v[2]), 0.5 * (v[1] + v[3]), v[2], v[3],
                                  v[4], v[5], 0.5 * (v[4] + v[6]), 0.5 * (v[5] + v[7]), v[6], v[7]};
        backbone.set(given);
        pinchX = v[8], pinchY = v[9], damfc1 = v[10], damfc2 = v[11], beta = v[12];
    }
    // With midpoints inserted, the stored strains are ordered exactly when the given ones are.
    if (!backbone.strainsOrdered()) {
        errorStream << "HystereticMaterial::HystereticMaterial -- input backbone is not unique (one-to-one)\n";
        return nullptr;
    }
    if (const char *name = HystereticMaterial::invalidInput(backbone, beta)) {
        errorStream << "WARNING invalid " << name << "\n" << label << tag << "\n";
        return nullptr;
    }
    if (threePoint)
        return new HystereticMaterial(tag, backbone, pinchX, pinchY, damfc1, damfc2, beta);
    return HystereticMaterial::twoPoint(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], pinchX, pinchY,
                                        damfc1, damfc2, beta);
}

UniaxialMaterial *TclCommand_SelfCentering(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // 9 words would give BearDef without rBear
    if (argc < 7 || argc == 9) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: uniaxialMaterial SelfCentering tag? k1? k2? ActF? beta? <SlipDef? BearDef? rBear?>\n";
        return nullptr;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid uniaxialMaterial SelfCentering tag\n";
        return nullptr;
    }
    const char *label = "uniaxialMaterial SelfCentering: ";
    static const char *const names[] = {"k1", "k2", "ActF", "beta", "SlipDef", "BearDef", "rBear"};
    double v[7] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    const int count = argc == 7 ? 4 : (argc == 8 ? 5 : 7);
    if (!readValues(interp, argv, 3, count, names, v, label, tag))
        return nullptr;
    // the activation strain ActF/k1 and the band width beta ActF/k1 need a stiffness
    if (!(v[0] > 0.0)) {
        errorStream << "WARNING invalid k1\n" << label << tag << "\n";
        return nullptr;
    }
    return new SelfCenteringMaterial(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
}

UniaxialMaterial *TVL_TARNMaterial() {
    static bool bannerShown = false;
    if (!bannerShown) {
        bannerShown = true;
        TVL_ReportMessage("TARNMaterial unaxial material - wood shear-wall hysteresis of the Tremvale developers\n");
    }
    int tag;
    int numData = 1;
    if (TVL_GetIntInput(&numData, &tag) != 0) {
        errorStream << "WARNING invalid uniaxialMaterial TARNMaterial tag" << "\n";
        return nullptr;
    }
    double v[10];
    numData = 10;
    if (TVL_GetDoubleInput(&numData, v) != 0) {
        errorStream << "Invalid Args want: uniaxialMaterial TARN tag? F0? FI? dU? S0?" << "\n"
                    << "    R1? R2? R3? R4? alpha? beta?" << "\n";
        return nullptr;
    }
    // F0 and S0 divide the backbone exponent, DU bounds the search of the pinching crossing, the
    // falling branch must fall to bound the admissible strain, and the unloading line must be
    // steeper than the pinching lines for the two to meet.
    const char *name = nullptr;
    if (!(v[0] > 0.0))
        name = "F0";
    else if (!(v[2] > 0.0))
        name = "dU";
    else if (!(v[3] > 0.0))
        name = "S0";
    else if (!(v[5] < 0.0))
        name = "R2";
    else if (!(v[6] > v[7]))
        name = "R3";
    if (name != nullptr) {
        errorStream << "WARNING invalid " << name << "\n" << "uniaxialMaterial TARN: " << tag << "\n";
        return nullptr;
    }
    return new TARNMaterial(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
}

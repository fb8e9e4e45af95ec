// uniaxialMaterial Fatigue tag matTag <-Dmax d> <-E0 e0> <-m m> <-min min> <-max max>; the usage's
// spellings -D_max and -e0 name the first two as well.

#include <cstring>
#include "interpreter/ModelTags.h"

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/material/uniaxial/hysteretic/HystereticParsers.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"
#include "material/uniaxial/hysteretic/FatigueMaterial.h"

namespace {
void fatigueUsage() {
    errorStream << "Want: uniaxialMaterial Fatigue tag? matTag?" << " <-D_max dmax?> <-e0 e0?> <-m m?>" << "\n"
                << " <-min min?> <-max max?>" << "\n";
}
}  // namespace

UniaxialMaterial *TclCommand_Fatigue(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 4) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        fatigueUsage();
        return nullptr;
    }
    int tag, componentTag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid uniaxialMaterial Fatigue tag" << "\n";
        return nullptr;
    }
    if (Tcl_GetInt(interp, argv[3], &componentTag) != TCL_OK) {
        errorStream << "WARNING invalid component tag\n" << "uniaxialMaterial Fatigue: " << tag << "\n";
        return nullptr;
    }
    // option word (and its spellings), its message, its value
    struct Option {
        const char *names[2];
        const char *message;
        double value;
    } options[] = {{{"-Dmax", "-D_max"}, "WARNING invalid -Dmax", 1.0},
                   {{"-E0", "-e0"}, "WARNING invalid -E0", 0.191},
                   {{"-m", nullptr}, "WARNING invalid -m", -0.458},
                   {{"-min", nullptr}, "WARNING invalid -min ", -1.0e16},
                   {{"-max", nullptr}, "WARNING invalid -max", 1.0e16}};
    for (int i = 4; i < argc; i += 2) {
        Option *found = nullptr;
        for (Option &o : options)
            for (const char *n : o.names)
                if (n != nullptr && std::strcmp(argv[i], n) == 0)
                    found = &o;
        if (found == nullptr) {
            // any other pair is passed over, the word with the one after it
            SkippedWords::warn("uniaxialMaterial Fatigue", tag, argv[i]);
            continue;
        }
        if (i + 1 >= argc || Tcl_GetDouble(interp, argv[i + 1], &found->value) != TCL_OK) {
            errorStream << found->message << "uniaxialMaterial Fatigue: " << tag << "\n";
            return nullptr;
        }
    }
    // Coffin-Manson's life (range/E0)^(1/m): E0 is the strain amplitude of one cycle to failure and
    // m the exponent's divisor
    if (!(options[1].value > 0.0)) {
        errorStream << "WARNING invalid -E0 - the strain of one cycle to failure must be positive\n"
                    << "uniaxialMaterial Fatigue: " << tag << "\n";
        return nullptr;
    }
    if (options[2].value == 0.0) {
        errorStream << "WARNING invalid -m - the exponent 1/m of the life needs m other than 0\n"
                    << "uniaxialMaterial Fatigue: " << tag << "\n";
        return nullptr;
    }
    UniaxialMaterial *component = findUniaxialMaterial(componentTag);
    if (component == nullptr) {
        ModelTags::reportMissing("uniaxial material", componentTag);
        return nullptr;
    }
    return new FatigueMaterial(tag, *component, options[0].value, options[1].value, options[2].value,
                               options[3].value, options[4].value);
}

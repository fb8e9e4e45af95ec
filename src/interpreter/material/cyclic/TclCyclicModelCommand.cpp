// cyclicModel type tag args...: builds a cyclic degradation model and stores it as a prototype in
// the model builder's table; the yield-surface hinge beams take copies of it.

#include <cstring>
#include "interpreter/KeywordTables.h"

#include "core/StandardStream.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/cyclic/BilinearCyclic.h"
#include "material/cyclic/LinearCyclic.h"
#include "material/cyclic/QuadraticCyclic.h"

namespace {
// words counts the whole command, keyword and type included, so it is both the smallest argc a
// type accepts and the index of the first word it leaves unread: for bilinear, 4 covers argv[0] to
// argv[3].
struct Form {
    const char *type;
    int words;
    const char *usage;
};
// The class to build is later chosen by the word count alone, so the counts must stay distinct: a
// new type that reused 4 would build a BilinearCyclic.
const Form forms[] = {{"linear", 3, "Want: cyclicModel linear tag?"},
                      {"bilinear", 4, "Want: cyclicModel bilinear tag? weight?"},
                      {"quadratic", 5, "Want: cyclicModel quadratic tag? weight? elasticUnloadRatio?"}};
}  // namespace

std::vector<std::string> cyclicModelKeywords() {
    std::vector<std::string> names;
    for (const Form &f : forms)
        names.push_back(f.type);
    return names;
}

int TclModelBuilder_cyclicModel(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING insufficient number of cyclicModel arguments\n"
                    << "Want: cyclicModel type? tag? <specific cyclicModel args>\n";
        return TCL_ERROR;
    }
    const Form *form = nullptr;
    for (const Form &f : forms)
        if (std::strcmp(argv[1], f.type) == 0) form = &f;
    if (form == nullptr) {
        // The valid types are spelled out here and not taken from forms, so a row added to the
        // table needs this text changed as well.
        errorStream << "WARNING unknown cyclicModel type: " << argv[1] << "\nValid types: linear, bilinear, quadratic\n";
        return TCL_ERROR;
    }
    // Only too few words are refused; a longer command goes on, and its surplus is handed to
    // SkippedWords once the model is stored.
    if (argc < form->words) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << form->usage << "\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid CyclicModel tag" << "\n";
        return TCL_ERROR;
    }
    // Word i lands in v[i - 3]: linear reads nothing, bilinear fills v[0], quadratic fills both.
    // Two slots limit words to 5.
    double v[2] = {0.0, 0.0};
    for (int i = 3; i < form->words; ++i)
        if (Tcl_GetDouble(interp, argv[i], &v[i - 3]) != TCL_OK) {
            errorStream << "WARNING invalid arg[" << i << "]" << "\n";
            return TCL_ERROR;
        }
    // the quadratic fit passes through the unloading point lowered to elasticUnloadRatio of its
    // force: a fraction
    if (form->words == 5 && !(v[1] >= 0.0 && v[1] <= 1.0)) {
        // The range test is negated as a whole, so a NaN would end here too.
        errorStream << "WARNING invalid elasticUnloadRatio - the ratio must lie in [0, 1]\ncyclicModel quadratic: " << tag
                    << "\n";
        return TCL_ERROR;
    }
    CyclicModel *model;
    if (form->words == 3)
        model = new LinearCyclic(tag);
    else if (form->words == 4)
        model = new BilinearCyclic(tag, v[0]);
    else
        model = new QuadraticCyclic(tag, v[0], v[1]);
    // Without an active builder the short circuit skips the add and the command fails the same
    // way. The model is deleted only on this failing branch.
    if (activeModelBuilder == nullptr || activeModelBuilder->addCyclicModel(*model) < 0) {
        errorStream << "WARNING TclElmtBuilder - could not add cycModel to domain " << tag << "\n\a";
        delete model;
        return TCL_ERROR;
    }
    SkippedWords::warnTypedRest(argc, argv, form->words);
    return TCL_OK;
}

#ifndef ModelTags_h
#define ModelTags_h

#include <string>

#include <tcl.h>

// The one-line refusals of the model-building commands for their tags, the cause in the line that
// names the command and the script line at its end:
//   a tag given twice:      "WARNING uniaxialMaterial Elastic 1: a uniaxial material with tag 1
//                            already exists (model.tcl line 6)"
//   a tag that names none:  "WARNING element forceBeamColumn 3: no section with tag 9 exists
//                            (model.tcl line 5)"
// in place of the lines of the library, of the Domain and of the command that each said part of it;
// what the refused command would write after it is held back, and a command whose body it was adds
// no line of its own (InputRefusal).
namespace ModelTags {

// The command as the messages name it: its first `words` words ("element forceBeamColumn 3").
std::string head(int argc, const char *const *argv, int words);

void reportGivenTwice(const std::string &who, const char *what, int tag);
void reportMissing(const std::string &who, const char *what, int tag);
// The same for the command running now, named by its first words ("element quad 3", "load 9").
void reportGivenTwice(const char *what, int tag);
void reportMissing(const char *what, int tag);

// A model command whose tag (word tagWord) must be new: what each family checks before the command
// runs, true after the message when the tag names an object of the family already.
template <int (*proc)(ClientData, Tcl_Interp *, int, const char **), bool (*taken)(int), int tagWord,
          const char *what>
int newTag(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    int tag;
    if (argc > tagWord && Tcl_GetInt(nullptr, argv[tagWord], &tag) == TCL_OK && taken(tag)) {
        reportGivenTwice(head(argc, argv, tagWord + 1), what, tag);
        return TCL_ERROR;
    }
    return proc(clientData, interp, argc, argv);
}

// The families' lookups, for newTag.
bool elementTaken(int tag);
bool uniaxialMaterialTaken(int tag);
bool nDMaterialTaken(int tag);
bool sectionTaken(int tag);
bool transformationTaken(int tag);
bool timeSeriesTaken(int tag);
bool patternTaken(int tag);
bool damageModelTaken(int tag);
bool frictionModelTaken(int tag);
bool backboneTaken(int tag);
bool limitCurveTaken(int tag);
bool yieldSurfaceTaken(int tag);
bool evolutionModelTaken(int tag);
bool plasticMaterialTaken(int tag);
bool cyclicModelTaken(int tag);

// The families as the messages name them, for newTag.
extern const char anElement[], aUniaxialMaterial[], anNDMaterial[], aSection[], aTransformation[], aTimeSeries[],
    aPattern[], aDamageModel[], aFrictionModel[], aBackbone[], aLimitCurve[], aYieldSurface[], anEvolutionModel[],
    aPlasticMaterial[], aCyclicModel[];

}  // namespace ModelTags

#endif

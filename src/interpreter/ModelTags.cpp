/*
 * Tells whether a tag already names an object of a family, and passes refusals on to InputRefusal.
 * newTag calls a lookup before the command's own procedure and, when it returns true, reports the
 * words from head together with the family's phrase. The lookups ask the active Domain, the active
 * model builder or a process-wide library, depending on where the family is kept. Nothing is
 * cached, so an answer holds for the domain and builder active at that moment.
 */
#include "interpreter/ModelTags.h"

#include "core/InputRefusal.h"
#include "domain/Domain.h"
#include "domain/pattern/TimeSeries.h"
#include "element/bearing/FrictionModelLibrary.h"
#include "element/crdtransf/CrdTransf.h"
#include "interpreter/RunningCommand.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/backbone/HystereticBackbone.h"
#include "material/cyclic/CyclicModel.h"
#include "material/damage/DamageModelLibrary.h"
#include "material/nd/NDMaterial.h"
#include "material/section/SectionForceDeformation.h"
#include "material/section/geometry/SectionRepres.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"
#include "material/uniaxial/limitcurve/LimitCurveLibrary.h"
#include "material/yieldsurface/YieldSurface_BC.h"
#include "material/yieldsurface/evolution/YS_Evolution.h"
#include "material/yieldsurface/hardening/PlasticHardeningMaterial.h"

namespace ModelTags {

std::string head(int argc, const char *const *argv, int words) {
    // Clips the count to argc so that argv is not read past its end: asked for 3 words of a 2-word
    // command, it names the command by 2.
    return SkippedWords::commandName(argv, argc < words ? argc : words);
}

void reportGivenTwice(const std::string &who, const char *what, int tag) { InputRefusal::givenTwice(who, what, tag); }

void reportMissing(const std::string &who, const char *what, int tag) { InputRefusal::missing(who, what, tag); }

// The running command as its trampoline keeps it (also where no front end names it to the engine).
static std::string running() {
    std::string head = RunningCommand::innermostHead();
    // With no command recorded, the message still gets a subject: "the command".
    return head.empty() ? std::string("the command") : head;
}

void reportGivenTwice(const char *what, int tag) { InputRefusal::givenTwice(running(), what, tag); }

void reportMissing(const char *what, int tag) { InputRefusal::missing(running(), what, tag); }

// The null test comes first, so with no active domain the tag counts as free and newTag lets the
// command's procedure run.
bool elementTaken(int tag) { return activeDomain != nullptr && activeDomain->getElement(tag) != nullptr; }
// Needs no active builder or domain, because the lookup is a free function of the material
// library.
bool uniaxialMaterialTaken(int tag) { return findUniaxialMaterial(tag) != nullptr; }
bool nDMaterialTaken(int tag) { return activeModelBuilder != nullptr && activeModelBuilder->getNDMaterial(tag) != nullptr; }
// Two kinds of object share the tags of `section`: if tag 4 names only a SectionRepres, a new
// section 4 is still refused.
bool sectionTaken(int tag) {
    return activeModelBuilder != nullptr &&
           (activeModelBuilder->getSection(tag) != nullptr || activeModelBuilder->getSectionRepres(tag) != nullptr);
}
bool transformationTaken(int tag) { return findCrdTransf(tag) != nullptr; }
// The library answers yes or no itself, so there is no pointer to compare with null.
bool timeSeriesTaken(int tag) { return hasTimeSeries(tag); }
// Load patterns are looked up in the Domain, like elements, and not in the builder.
bool patternTaken(int tag) { return activeDomain != nullptr && activeDomain->getLoadPattern(tag) != nullptr; }
bool damageModelTaken(int tag) { return findDamageModel(tag) != nullptr; }
bool frictionModelTaken(int tag) { return findFrictionModel(tag) != nullptr; }
bool backboneTaken(int tag) { return findHystereticBackbone(tag) != nullptr; }
bool limitCurveTaken(int tag) { return findLimitCurve(tag) != nullptr; }
// This family and the three below it live in the model builder, so without an active builder their
// tags count as free.
bool yieldSurfaceTaken(int tag) {
    return activeModelBuilder != nullptr && activeModelBuilder->getYieldSurfaceBC(tag) != nullptr;
}
bool evolutionModelTaken(int tag) {
    return activeModelBuilder != nullptr && activeModelBuilder->getYS_EvolutionModel(tag) != nullptr;
}
bool plasticMaterialTaken(int tag) {
    return activeModelBuilder != nullptr && activeModelBuilder->getPlasticMaterial(tag) != nullptr;
}
bool cyclicModelTaken(int tag) { return activeModelBuilder != nullptr && activeModelBuilder->getCyclicModel(tag) != nullptr; }

// These phrases are named arrays because newTag takes its phrase as a template argument, and a
// string literal cannot be one. The extern declarations in ModelTags.h give them the external
// linkage that lets other source files use them. Each phrase carries its article, as it is put
// into the sentence unchanged: "a section" with tag 9 reads "a section with tag 9 already exists".
const char anElement[] = "an element";
const char aUniaxialMaterial[] = "a uniaxial material";
const char anNDMaterial[] = "an nDMaterial";
const char aSection[] = "a section";
const char aTransformation[] = "a coordinate transformation";
const char aTimeSeries[] = "a time series";
const char aPattern[] = "a load pattern";
const char aDamageModel[] = "a damage model";
const char aFrictionModel[] = "a friction model";
const char aBackbone[] = "a hysteretic backbone";
const char aLimitCurve[] = "a limit curve";
const char aYieldSurface[] = "a yield surface";
const char anEvolutionModel[] = "a yield-surface evolution model";
const char aPlasticMaterial[] = "a plastic material";
const char aCyclicModel[] = "a cyclic model";

}  // namespace ModelTags

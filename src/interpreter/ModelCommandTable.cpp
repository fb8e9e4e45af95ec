/*
 * Binds each model command's word to the procedure that runs it, in one constant table that also
 * supplies the names for the keyword lists. Some entries hold the procedure itself; others hold a
 * template instantiation that runs checks first and then calls it. Where both wrappers are used,
 * control passes through withinRange, then newTag, then the procedure. An entry added here
 * therefore shows up in modelCommandNames with no second list to update.
 */
#include "interpreter/ModelCommands.h"
#include "interpreter/KeywordTables.h"
#include "interpreter/ModelTags.h"
#include "interpreter/WithinRange.h"

// A command whose tag must be new is refused in one line when the tag is given twice (newTag).
using namespace ModelTags;

// The arguments of newTag are the procedure, the lookup, the index of the tag word and the phrase
// for the message. For `element quad 3`, word 2 is "3"; if elementTaken(3) is true, the command
// ends with TCL_ERROR and TclModelBuilder_element is not called. The extern declaration in
// ModelCommands.h gives this const array external linkage; without that include it would be
// private to this source file.
const ModelCommandEntry modelCommandTable[] = {
    {"parameter", TclModelBuilder_parameter},
    {"addToParameter", TclModelBuilder_addToParameter},
    {"updateParameter", TclModelBuilder_updateParameter},
    {"node", TclModelBuilder_node},
    {"element", withinRange<newTag<TclModelBuilder_element, elementTaken, 2, anElement>>},
    {"uniaxialMaterial", withinRange<newTag<TclModelBuilder_uniaxialMaterial, uniaxialMaterialTaken, 2, aUniaxialMaterial>>},
    {"nDMaterial", withinRange<newTag<TclModelBuilder_nDMaterial, nDMaterialTaken, 2, anNDMaterial>>},
    {"section", withinRange<newTag<TclModelBuilder_section, sectionTaken, 2, aSection>>},
    {"yieldSurface_BC", withinRange<newTag<TclModelBuilder_yieldSurface_BC, yieldSurfaceTaken, 2, aYieldSurface>>},
    {"ysEvolutionModel", withinRange<newTag<TclModelBuilder_ysEvolutionModel, evolutionModelTaken, 2, anEvolutionModel>>},
    {"plasticMaterial", withinRange<newTag<TclModelBuilder_plasticMaterial, plasticMaterialTaken, 2, aPlasticMaterial>>},
    {"cyclicModel", withinRange<newTag<TclModelBuilder_cyclicModel, cyclicModelTaken, 2, aCyclicModel>>},
    {"damageModel", withinRange<newTag<TclModelBuilder_damageModel, damageModelTaken, 2, aDamageModel>>},
    {"pattern", newTag<TclModelBuilder_pattern, patternTaken, 2, aPattern>},
    {"timeSeries", newTag<TclModelBuilder_timeSeries, timeSeriesTaken, 2, aTimeSeries>},
    {"load", TclModelBuilder_load},
    {"eleLoad", TclModelBuilder_eleLoad},
    {"mass", TclModelBuilder_mass},
    {"fix", TclModelBuilder_fix},
    {"fixX", TclModelBuilder_fixX},
    {"fixY", TclModelBuilder_fixY},
    {"fixZ", TclModelBuilder_fixZ},
    {"sp", TclModelBuilder_sp},
    {"imposedMotion", TclModelBuilder_imposedMotion},
    {"imposedSupportMotion", TclModelBuilder_imposedMotion},
    {"groundMotion", TclModelBuilder_groundMotion},
    {"equalDOF", TclModelBuilder_equalDOF},
    {"rigidLink", TclModelBuilder_rigidLink},
    {"rigidDiaphragm", TclModelBuilder_rigidDiaphragm},
    {"mp", TclModelBuilder_mp},
    {"PySimple1Gen", TclModelBuilder_PySimple1Gen},
    {"TzSimple1Gen", TclModelBuilder_TzSimple1Gen},
    {"ShallowFoundationGen", TclModelBuilder_ShallowFoundationGen},
    {"block2D", TclModelBuilder_block2D},
    {"block3D", TclModelBuilder_block3D},
    {"patch", TclModelBuilder_patch},
    {"layer", TclModelBuilder_layer},
    {"fiber", TclModelBuilder_fiber},
    {"Hfiber", TclModelBuilder_Hfiber},
    {"geomTransf", newTag<TclModelBuilder_geomTransf, transformationTaken, 2, aTransformation>},
    {"frictionModel", newTag<TclModelBuilder_frictionModel, frictionModelTaken, 2, aFrictionModel>},
    {"hystereticBackbone", withinRange<newTag<TclModelBuilder_hystereticBackbone, backboneTaken, 2, aBackbone>>},
    {"updateMaterialStage", TclModelBuilder_updateMaterialStage},
    {"updateMaterials", TclModelBuilder_updateMaterials},
    {"limitCurve", newTag<TclModelBuilder_limitCurve, limitCurveTaken, 2, aLimitCurve>},
    {"loadPackage", TclModelBuilder_loadPackage},
    {"setElementRayleighFactors", TclModelBuilder_setElementRayleighFactors},
};

// Computed here because the array's size is known only where its initialiser is; it follows the
// table when entries are added or removed.
const int modelCommandCount = sizeof(modelCommandTable) / sizeof(modelCommandTable[0]);

// Keeps table order, and lists both imposedMotion and imposedSupportMotion, although they share
// one procedure.
std::vector<std::string> modelCommandNames() {
    std::vector<std::string> names;
    for (int i = 0; i < modelCommandCount; i++)
        names.push_back(modelCommandTable[i].name);
    return names;
}

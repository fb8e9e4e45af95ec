#include "interpreter/ModelCommands.h"
#include "interpreter/KeywordTables.h"
#include "interpreter/WithinRange.h"

const ModelCommandEntry modelCommandTable[] = {
    {"parameter", TclModelBuilder_parameter},
    {"addToParameter", TclModelBuilder_addToParameter},
    {"updateParameter", TclModelBuilder_updateParameter},
    {"node", TclModelBuilder_node},
    {"element", withinRange<TclModelBuilder_element>},
    {"uniaxialMaterial", withinRange<TclModelBuilder_uniaxialMaterial>},
    {"nDMaterial", withinRange<TclModelBuilder_nDMaterial>},
    {"section", withinRange<TclModelBuilder_section>},
    {"yieldSurface_BC", withinRange<TclModelBuilder_yieldSurface_BC>},
    {"ysEvolutionModel", withinRange<TclModelBuilder_ysEvolutionModel>},
    {"plasticMaterial", withinRange<TclModelBuilder_plasticMaterial>},
    {"cyclicModel", withinRange<TclModelBuilder_cyclicModel>},
    {"damageModel", withinRange<TclModelBuilder_damageModel>},
    {"pattern", TclModelBuilder_pattern},
    {"timeSeries", TclModelBuilder_timeSeries},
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
    {"geomTransf", TclModelBuilder_geomTransf},
    {"frictionModel", TclModelBuilder_frictionModel},
    {"hystereticBackbone", withinRange<TclModelBuilder_hystereticBackbone>},
    {"updateMaterialStage", TclModelBuilder_updateMaterialStage},
    {"updateMaterials", TclModelBuilder_updateMaterials},
    {"limitCurve", TclModelBuilder_limitCurve},
    {"loadPackage", TclModelBuilder_loadPackage},
    {"setElementRayleighFactors", TclModelBuilder_setElementRayleighFactors},
};

const int modelCommandCount = sizeof(modelCommandTable) / sizeof(modelCommandTable[0]);

std::vector<std::string> modelCommandNames() {
    std::vector<std::string> names;
    for (int i = 0; i < modelCommandCount; i++)
        names.push_back(modelCommandTable[i].name);
    return names;
}

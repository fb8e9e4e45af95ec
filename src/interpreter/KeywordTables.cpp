/*
 * Gathers the words of the command parsers into one table that can be walked as a whole or
 * searched by family name. A row holds two strings and a function pointer, so building the table
 * collects no keywords: a family's words are produced when a caller invokes its keywords member,
 * and come back as a vector the caller owns. findKeywordFamily searches the table that
 * keywordFamilies returns, so both hand out the same rows.
 */
#include "interpreter/KeywordTables.h"

const std::vector<KeywordFamily> &keywordFamilies() {
    // Built on the first call and kept until the program ends, so references and pointers to its
    // rows stay valid. The initialisers follow the field order of KeywordFamily: name, what,
    // keywords.
    static const std::vector<KeywordFamily> families = {
        {"commands", "command names", globalCommandNames},
        {"model commands", "command names", modelCommandNames},
        {"database commands", "command names", databaseCommandNames},
        {"tester commands", "command names", testerCommandNames},
        {"reliability commands", "command names", reliabilityCommandNames},
        {"optimization commands", "command names", optimizationCommandNames},
        {"drawing commands", "command names", drawingCommandNames},
        {"model", "type keywords of model", modelKeywords},
        {"element", "type keywords of element", elementKeywords},
        {"uniaxialMaterial", "type keywords of uniaxialMaterial", uniaxialMaterialKeywords},
        {"nDMaterial", "type keywords of nDMaterial", nDMaterialKeywords},
        {"section", "type keywords of section", sectionKeywords},
        {"patch", "type keywords of patch", patchKeywords},
        {"layer", "type keywords of layer", layerKeywords},
        {"beamIntegration", "integration rules of the beam-column elements", beamIntegrationKeywords},
        {"geomTransf", "type keywords of geomTransf", geomTransfKeywords},
        {"frictionModel", "type keywords of frictionModel", frictionModelKeywords},
        {"damageModel", "type keywords of damageModel", damageModelKeywords},
        {"limitCurve", "type keywords of limitCurve", limitCurveKeywords},
        {"hystereticBackbone", "type keywords of hystereticBackbone", hystereticBackboneKeywords},
        {"yieldSurface_BC", "type keywords of yieldSurface_BC", yieldSurfaceBCKeywords},
        {"ysEvolutionModel", "type keywords of ysEvolutionModel", ysEvolutionModelKeywords},
        {"plasticMaterial", "type keywords of plasticMaterial", plasticMaterialKeywords},
        {"cyclicModel", "type keywords of cyclicModel", cyclicModelKeywords},
        {"timeSeries", "type keywords of timeSeries", timeSeriesKeywords},
        {"pattern", "type keywords of pattern", patternKeywords},
        {"eleLoad", "load types of eleLoad", eleLoadKeywords},
        {"recorder", "type keywords of recorder", recorderKeywords},
        {"database", "type keywords of database", databaseKeywords},
        {"constraints", "type keywords of constraints", constraintsKeywords},
        {"numberer", "type keywords of numberer", numbererKeywords},
        {"system", "type keywords of system", systemKeywords},
        {"test", "type keywords of test", testKeywords},
        {"algorithm", "type keywords of algorithm", algorithmKeywords},
        {"integrator", "type keywords of integrator", integratorKeywords},
        {"analysis", "type keywords of analysis", analysisKeywords},
    };
    return families;
}

// Joins two lists, uniaxial names first and section names after them; a name present in both would
// appear twice, since nothing filters duplicates.
std::vector<std::string> testerCommandNames() {
    std::vector<std::string> names = uniaxialTesterCommandNames();
    // The range-for keeps the returned temporary vector alive until the loop ends, so the
    // reference stays valid.
    for (const std::string &name : sectionTesterCommandNames())
        names.push_back(name);
    return names;
}

// Linear scan with an exact, case-sensitive comparison: "element" finds its row, "Element" gives
// null. The result points into the static table, so the caller must not delete it.
const KeywordFamily *findKeywordFamily(const std::string &name) {
    for (const KeywordFamily &f : keywordFamilies())
        if (name == f.name)
            return &f;
    return nullptr;
}

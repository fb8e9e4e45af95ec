#ifndef KeywordTables_h
#define KeywordTables_h

#include <string>
#include <vector>

// Every word the command parsers know, family by family. A family is either a set of command
// names (the global commands, those a model builder adds, those `reliability` adds, ...) or the
// keywords of one command's first word (the element types of `element`, the materials of
// `uniaxialMaterial`, ...). Each family's words come from a function defined next to the parser's
// own table, so the list is the table; where a parser is a chain of comparisons, the function is a
// list kept beside the chain, in its order.
//
// Use: for (const KeywordFamily &f : keywordFamilies()) for (const std::string &k : f.keywords()) ...
// A keyword with aliases appears once per spelling. Words a parser reaches only through a loaded
// library or routine (extension types) are not keywords.

struct KeywordFamily {
    const char *name;                        // "element", "uniaxialMaterial", "commands", ...
    const char *what;                        // "command names" or "type keywords of <command>"
    std::vector<std::string> (*keywords)();  // every keyword, aliases included
};

// All families, in a fixed order (commands first, then the model's pieces, then the analysis).
const std::vector<KeywordFamily> &keywordFamilies();

// The family of the given name, or null.
const KeywordFamily *findKeywordFamily(const std::string &name);

// Command names.
std::vector<std::string> globalCommandNames();        // registerGlobalCommands.cpp, sensitivity commands included
std::vector<std::string> modelCommandNames();         // ModelCommandTable.cpp
std::vector<std::string> databaseCommandNames();      // database/TclDatabaseCommands.cpp: after `database`
std::vector<std::string> testerCommandNames();        // the material and section testers' commands:
std::vector<std::string> uniaxialTesterCommandNames();  //   material/uniaxial/TclUniaxialMaterialTester.cpp
std::vector<std::string> sectionTesterCommandNames();   //   material/section/TclSectionTester.cpp
std::vector<std::string> reliabilityCommandNames();   // reliability/ReliabilityCommandSet.cpp
std::vector<std::string> optimizationCommandNames();  // reliability/OptimizationCommandSet.cpp
std::vector<std::string> drawingCommandNames();       // visualization: the viewer's commands and `play`

// Type keywords of one command.
std::vector<std::string> modelKeywords();
std::vector<std::string> elementKeywords();
std::vector<std::string> uniaxialMaterialKeywords();
std::vector<std::string> nDMaterialKeywords();
std::vector<std::string> sectionKeywords();
std::vector<std::string> patchKeywords();
std::vector<std::string> layerKeywords();
std::vector<std::string> beamIntegrationKeywords();
std::vector<std::string> geomTransfKeywords();
std::vector<std::string> frictionModelKeywords();
std::vector<std::string> damageModelKeywords();
std::vector<std::string> limitCurveKeywords();
std::vector<std::string> hystereticBackboneKeywords();
std::vector<std::string> yieldSurfaceBCKeywords();
std::vector<std::string> ysEvolutionModelKeywords();
std::vector<std::string> plasticMaterialKeywords();
std::vector<std::string> cyclicModelKeywords();
std::vector<std::string> timeSeriesKeywords();
std::vector<std::string> patternKeywords();
std::vector<std::string> eleLoadKeywords();
std::vector<std::string> recorderKeywords();
std::vector<std::string> databaseKeywords();
std::vector<std::string> constraintsKeywords();
std::vector<std::string> numbererKeywords();
std::vector<std::string> systemKeywords();
std::vector<std::string> testKeywords();
std::vector<std::string> algorithmKeywords();
std::vector<std::string> integratorKeywords();
std::vector<std::string> analysisKeywords();

#endif

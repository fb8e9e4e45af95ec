/*
 * Parses all membrane panel materials with one routine driven by a table. A keyword leads to its
 * row, which supplies the message texts, a layout with the counts of layers and parameters, and a
 * function that constructs the panel class. The parser takes the words in cursor order (tag, rho,
 * constituent tags, parameters), validates them, resolves the tags to uniaxial materials and only
 * then builds the panel. The keyword queries search the same table, so they agree with what the
 * parser accepts.
 */
#include "interpreter/material/nd/panel/PanelMaterialParsers.h"
#include "interpreter/ModelTags.h"

#include <cmath>
#include <cstring>
#include <new>

#include "core/StandardStream.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/PluginServices.h"
#include "material/nd/panel/FAFourSteelPCPlaneStress.h"
#include "material/nd/panel/FAFourSteelRCPlaneStress.h"
#include "material/nd/panel/FAPrestressedConcretePlaneStress.h"
#include "material/nd/panel/FAReinforcedConcretePlaneStress.h"
#include "material/nd/panel/PrestressedConcretePlaneStress.h"
#include "material/nd/panel/RAFourSteelPCPlaneStress.h"
#include "material/nd/panel/RAFourSteelRCPlaneStress.h"
#include "material/nd/panel/ReinforcedConcretePlaneStress.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"
#include "material/uniaxial/panel/ConcreteL01.h"

namespace {

// One signature for all panel classes, so that a table row can hold its constructor call as a
// plain function pointer.
typedef PanelMaterial *(*PanelBuilder)(int tag, double rho, UniaxialMaterial *const *constituents,
                                       const double *parameters);

// Instantiated once per panel class in the table; each class must therefore have a constructor
// taking these four arguments.
template <class Panel>
PanelMaterial *buildPanel(int tag, double rho, UniaxialMaterial *const *constituents, const double *parameters) {
    // The nothrow form gives null when memory runs out, which the parser tests for; plain new
    // would throw past that message.
    return new (std::nothrow) Panel(tag, rho, constituents, parameters);
}

// The texts and counts of one panel keyword.
struct PanelSyntax {
    // Accepted spellings of the keyword; the second is null when there is just one, and every loop
    // over them has to skip it.
    const char *keywords[2];
    // Called when a command is parsed, not when the table is set up.
    const PanelMaterial::Layout &(*layout)();
    PanelBuilder builder;
    const char *usage;
    // Written without a tag, since it reports that the tag itself could not be read.
    const char *badTag;
    const char *badRho;
    const char *badTags;
    const char *badData;
    bool tagAfterMessages;  // the messages of rho, tags and data end with the material tag
    // Goes between the reason for a refused parameter and the tag. It starts with a line break, so
    // the tag lands on a second line.
    const char *notFoundSuffix;
    const char *memoryPrefix;
};

// A row lists its members in the order of PanelSyntax, and the layout and builder of a row must
// belong to the same class, because the layout decides how many constituents and parameters the
// constructor is handed. Row order is also the order of panelMaterialKeywords.
PanelSyntax syntaxTable[] = {
    {{"ReinforcedConcretePlaneStress", "ReinforceConcretePlaneStress"}, &ReinforcedConcretePlaneStress::layoutData,
     buildPanel<ReinforcedConcretePlaneStress>,
     "Invalid Args want: NDMaterial ReinforcedConcretePlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? "
     "UniaxiaMatTag3? UniaxiaMatTag4? angle1? angle2? rou1? rou2? fpc? fy? E0? epsc0?>\n",
     "WARNING invalid uniaxialMaterial ReinforcedConcretePlaneStress tag",
     "Invalid Arg rho: uniaxialMaterial ReinforcedConcretePlaneStress tag? fy? E0? fpc? rou? <ac?> <rc?>",
     "WARNING invalid uniaxialMaterial ReinforcedConcretePlaneStress tag",
     "WARNING invalid uniaxialMaterial ReinforcedConcretePlaneStress tag", false, "\nReinforcedConcretePlaneStress: ",
     "ReinforcedConcretePlaneStress: "},
    {{"FAReinforcedConcretePlaneStress", "FAReinforceConcretePlaneStress"},
     &FAReinforcedConcretePlaneStress::layoutData, buildPanel<FAReinforcedConcretePlaneStress>,
     "Invalid Args want: NDMaterial FAReinforcedConcretePlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? "
     "UniaxiaMatTag3? UniaxiaMatTag4? angle1? angle2? rou1? rou2? fpc? fy? E0? epsc0?>\n",
     "WARNING invalid tag nDMaterial FAReinforcedConcretePlaneStress tag",
     "Invalid Arg rho: uniaxialMaterial FAReinforcedConcretePlaneStress tag:",
     "WARNING invalid uniaxialMaterial FAReinforcedConcretePlaneStress tag: ",
     "WARNING invalid data FAReinforcedConcretePlaneStress tag: ", true, "\nFAReinforcedConcretePlaneStress tag: ",
     "FAReinforcedConcretePlaneStress: "},
    {{"FAFourSteelRCPlaneStress", nullptr}, &FAFourSteelRCPlaneStress::layoutData,
     buildPanel<FAFourSteelRCPlaneStress>,
     "Want: nDMaterial FAFourSteelRCPlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? UniaxiaMatTag3? "
     "UniaxiaMatTag4? UniaxiaMatTag5? UniaxiaMatTag6? angle1? angle2? angle3? angle4? rou1? rou2? rou3? rou4? fpc? "
     "fy? E0? epsc0?\n",
     "WARNING invalid uniaxialMaterial FAFourSteelRCPPlaneStress tag",
     "Invalid Arg rho: uniaxialMaterial FAFourSteelRCPPlaneStress tag: ",
     "WARNING invalid uniaxialMaterial FAFourSteelRCPPlaneStress tag:",
     "WARNING invalid data FAFourSteelRCPPlaneStress tag:", true, "\nFAFourSteelRCPPlaneStress tag: ",
     "FAFourSteelRCPPlaneStress tag: "},
    {{"RAFourSteelRCPlaneStress", nullptr}, &RAFourSteelRCPlaneStress::layoutData,
     buildPanel<RAFourSteelRCPlaneStress>,
     "Want: nDMaterial RAFourSteelRCPlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? UniaxiaMatTag3? "
     "UniaxiaMatTag4? UniaxiaMatTag5? UniaxiaMatTag6? angle1? angle2? angle3? angle4? rou1? rou2? rou3? rou4? fpc? "
     "fy? E0? epsc0?\n",
     "WARNING invalid uniaxialMaterial RAFourSteelRCPPlaneStress tag",
     "Invalid Arg rho: uniaxialMaterial RAFourSteelRCPPlaneStress tag: ",
     "WARNING invalid uniaxialMaterial RAFourSteelRCPPlaneStress tag: ",
     "WARNING invalid data RAFourSteelRCPPlaneStress tag: ", true, "\nRAFourSteelRCPPlaneStress tag: ",
     "RAFourSteelRCPPlaneStress tag: "},
    {{"PrestressedConcretePlaneStress", nullptr}, &PrestressedConcretePlaneStress::layoutData,
     buildPanel<PrestressedConcretePlaneStress>,
     "Want: nDMaterial PrestressedConcretePlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? UniaxiaMatTag3? "
     "UniaxiaMatTag4? angle1? angle2? rou1? rou2? pstrain? fpc? fy1? fy2? E0? epsc0?\n",
     "WARNING invalid uniaxialMaterial PrestressedConcretePlaneStress tag",
     "Invalid Arg rho: uniaxialMaterial PrestressedConcretePlaneStress tag ",
     "WARNING invalid uniaxialMaterial PrestressedConcretePlaneStress tag",
     "WARNING invalid data PrestressedConcretePlaneStress tag", true, "\nPrestressedConcretePlaneStress: ",
     "PrestressedConcretePlaneStress: "},
    {{"FAPrestressedConcretePlaneStress", nullptr}, &FAPrestressedConcretePlaneStress::layoutData,
     buildPanel<FAPrestressedConcretePlaneStress>,
     "Want: NDMaterial FAPrestressConcretePlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? UniaxiaMatTag3? "
     "UniaxiaMatTag4? angle1? angle2? rou1? rou2? pstrain? fpc? fy1? fy2? E0? epsc0?\n",
     "WARNING invalid tag NDMaterial FAPrestressedConcretePlaneStress tag",
     "Invalid Arg rho: uniaxialMaterial FAPrestressedConcretePlaneStress tag: ",
     "WARNING invalid uniaxialMaterial FAPrestressedConcretePlaneStress tag: ",
     "WARNING invalid data FAPrestressedConcretePlaneStress tag:", true, "\nFAPrestressedConcretePlaneStress tag: ",
     "FAPrestressedConcretePlaneStress tag: "},
    {{"FAFourSteelPCPlaneStress", nullptr}, &FAFourSteelPCPlaneStress::layoutData,
     buildPanel<FAFourSteelPCPlaneStress>,
     "Want: NDMaterial FAFourSteelPCPlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? UniaxiaMatTag3? "
     "UniaxiaMatTag4? UniaxiaMatTag5? UniaxiaMatTag6? angle1? angle2? angle3? angle4? rou1? rou2? rou3? rou4? "
     "pstrain1? pstrain2? fpc? fy1? fy2? E0? epsc0?\n",
     "WARNING invalid uniaxialMaterial FAFourSteelPCPlaneStress tag",
     "Invalid Arg rho: uniaxialMaterial FAFourSteelPCPlaneStress tag: ",
     "WARNING invalid uniaxialMaterial FAFourSteelPCPlaneStress tag:",
     "WARNING invalid data FAFourSteelPCPlaneStress tag:", true, "\nFAFourSteelPCPlaneStress tag: ",
     "FAFourSteelPCPlaneStress tag: "},
    {{"RAFourSteetPCPlaneStress", "RAFourSteelPCPlaneStress"}, &RAFourSteelPCPlaneStress::layoutData,
     buildPanel<RAFourSteelPCPlaneStress>,
     "Want: NDMaterial RAFourSteelPCPlaneStress matTag? rho? UniaxiaMatTag1? UniaxiaMatTag2? UniaxiaMatTag3? "
     "UniaxiaMatTag4? UniaxiaMatTag5? UniaxiaMatTag6? angle1? angle2? angle3? angle4? rou1? rou2? rou3? rou4? "
     "pstrain1? pstrain2? fpc? fy1? fy2? E0? epsc0?\n",
     "WARNING invalid uniaxialMaterial RAFourSteelPCPlaneStress tag",
     "Invalid Arg rho: uniaxialMaterial RAFourSteelPCPlaneStress tag: ",
     "WARNING invalid uniaxialMaterial RAFourSteelPCPlaneStress tag:",
     "WARNING invalid data RAFourSteelPCPlaneStress tag:", true, "\nRAFourSteelPCPlaneStress tag: ",
     "RAFourSteelPCPlaneStress tag: "},
};

// Linear search by exact, case-sensitive comparison. The result points into the static table, so
// callers must not free it; null means the word is no panel keyword.
PanelSyntax *findSyntax(const char *word) {
    for (PanelSyntax &s : syntaxTable)
        for (const char *k : s.keywords)
            if (k != nullptr && std::strcmp(word, k) == 0)
                return &s;
    return nullptr;
}

// Ends a message with the tag or without it, as the row demands: a failed rho prints the tag for
// FAReinforcedConcretePlaneStress but not for ReinforcedConcretePlaneStress. Call it only once the
// tag has been read.
void endMessage(const PanelSyntax &s, const char *message, int tag) {
    errorStream << message;
    if (s.tagAfterMessages)
        errorStream << tag;
    errorStream << "\n";
}

}  // namespace

bool isPanelMaterialKeyword(const char *word) { return findSyntax(word) != nullptr; }

// Both spellings of a row are listed, one after the other, so the list can be longer than the
// table.
std::vector<std::string> panelMaterialKeywords() {
    std::vector<std::string> names;
    for (const PanelSyntax &s : syntaxTable)
        for (const char *k : s.keywords)
            if (k != nullptr)
                names.push_back(k);
    return names;
}

// Each read advances the shared input cursor, so the reads must stay in the order of the command
// words. A null result without a message means only that the keyword is unknown; the caller can
// rule that out with isPanelMaterialKeyword.
NDMaterial *TVL_PanelMaterial(const char *keyword) {
    PanelSyntax *syntax = findSyntax(keyword);
    if (syntax == nullptr)
        return nullptr;
    const PanelSyntax &s = *syntax;
    const PanelMaterial::Layout &layout = s.layout();
    // One uniaxial material per layer, followed by two for the concrete; the tendon check below
    // relies on the concretes being last.
    const int constituents = layout.layers + 2;
    // The 2 stands for the tag and rho. With two layers and eight parameters this gives 2 + 4 + 8
    // = 14 words.
    const int wordCount = 2 + constituents + layout.parameterCount;
    // The count is taken with the cursor on the tag, so the keyword is not part of it. Surplus
    // words are accepted here.
    if (TVL_GetRemainingInputCount() < wordCount) {
        errorStream << s.usage;
        return nullptr;
    }
    int one = 1, tag;
    if (TVL_GetIntInput(&one, &tag) != 0) {
        errorStream << s.badTag << "\n";
        return nullptr;
    }
    double rho;
    // A number can be read successfully and still be infinite or NaN, hence the second test.
    if (TVL_GetDoubleInput(&one, &rho) != 0 || !std::isfinite(rho)) {
        endMessage(s, s.badRho, tag);
        return nullptr;
    }
    // Room for four layers and two concretes. A layout with more layers needs this array and
    // materials enlarged together, as the reads below are bounded by the layout alone.
    int tags[6];
    int count = constituents;
    if (TVL_GetIntInput(&count, tags) != 0) {
        endMessage(s, s.badTags, tag);
        return nullptr;
    }
    // Fits the longest list, that of the four-steel prestressed panels: four angles, four rou, two
    // pstrain and five further values make 15.
    double parameters[15];
    count = layout.parameterCount;
    if (TVL_GetDoubleInput(&count, parameters) != 0) {
        endMessage(s, s.badData, tag);
        return nullptr;
    }
    // Here count still holds the number of parameters requested from the cursor. Testing for
    // finite values first keeps NaN and infinity out of the range checks of invalidParameters.
    for (int i = 0; i < count; i++)
        if (!std::isfinite(parameters[i])) {
            endMessage(s, s.badData, tag);
            return nullptr;
        }
    // The returned text is the reason for the refusal and completes the warning; null means the
    // parameters are accepted.
    if (const char *why = PanelMaterial::invalidParameters(layout, parameters)) {
        errorStream << "WARNING invalid " << why << s.notFoundSuffix << tag << "\n";
        return nullptr;
    }
    // These pointers come from the material lookup and are not deleted here on any path. One tag
    // may appear at several positions, which then share a pointer.
    UniaxialMaterial *materials[6];
    for (int m = 0; m < constituents; m++) {
        materials[m] = findUniaxialMaterial(tags[m]);
        if (materials[m] == nullptr) {
            // The first missing tag ends the parse, so later ones go unreported until it is
            // defined.
            ModelTags::reportMissing("uniaxial material", tags[m]);
            return nullptr;
        }
    }
    // The prestressed panels write an angle as the concrete's wall variable 3, which only
    // ConcreteL01 reads as an angle (ConcreteZ01 divides by it).
    if (layout.tendons > 0)
        for (int m = layout.layers; m < constituents; m++)
            if (dynamic_cast<ConcreteL01 *>(materials[m]) == nullptr) {
                // The text comes from the layout rather than the syntax row, with its own flag for
                // the tag.
                errorStream << layout.handleMessage;
                if (layout.handleMessageHasTag)
                    errorStream << tag;
                errorStream << "\n";
                return nullptr;
            }
    PanelMaterial *panel = s.builder(tag, rho, materials, parameters);
    if (panel == nullptr) {
        errorStream << "WARNING ran out of memory creating material\n" << s.memoryPrefix << tag << "\n";
        return nullptr;
    }
    // A constructor cannot return a failure, so the panel is asked afterwards whether it was set
    // up fully. An incomplete one is deleted here, as the caller receives only null and could not
    // free it.
    if (!panel->isComplete()) {
        delete panel;
        return nullptr;
    }
    return panel;
}

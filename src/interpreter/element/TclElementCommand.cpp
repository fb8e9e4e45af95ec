/*
 * Turns one `element` command into an element in the Domain, or into a Tcl error. The type word is
 * looked up in two static keyword tables, then among routines loaded earlier, then as a state
 * routine, and last as an entry function in an extension library. Parsers of the first table and
 * loaded entry functions read their words through the shared parser cursor and only return an
 * element, which is added here; parsers of the second table receive argc and argv and add the
 * element themselves. The cursor therefore has to be set before a cursor parser runs, and its
 * final position tells which words a built-in one left unread.
 */
#include "interpreter/element/TclElementCommand.h"

#include <cstring>
#include <string>
#include <vector>
#include <memory>

#include "interpreter/PluginServices.h"
#include "core/StandardStream.h"
#include "interpreter/element/bearing/TclElastomericBearingCommand.h"
#include "interpreter/element/bearing/TclSliderBearingCommand.h"
#include "interpreter/element/bearing/TclTFPBearingCommand.h"
#include "interpreter/element/bearing/TclTPB1DCommand.h"
#include "interpreter/element/bearing/TclTwoNodeLinkCommand.h"
#include "interpreter/element/beamcolumn/TclElasticBeamCommand.h"
#include "interpreter/element/beamcolumn/TclModElasticBeamCommand.h"
#include "interpreter/element/beamcolumn/TclBeamWithHingesCommand.h"
#include "interpreter/element/beamcolumn/TclForceBeamColumnCommand.h"
#include "interpreter/element/beamcolumn/TclDispBeamColumnIntCommand.h"
#include "interpreter/element/shell/TclShellElementCommands.h"
#include "interpreter/element/surfaceload/TclSurfaceLoadCommand.h"
#include "interpreter/element/solid/TclSolidElementCommands.h"
#include "interpreter/element/up/TclUpElementCommands.h"
#include "interpreter/element/ssp/TclSSPElementCommands.h"
#include "interpreter/element/truss_zerolength_joint/TclCorotTrussCommand.h"
#include "interpreter/element/truss_zerolength_joint/TclTrussCommand.h"
#include "interpreter/element/truss_zerolength_joint/TclZeroLengthSectionCommand.h"
#include "interpreter/element/truss_zerolength_joint/TclZeroLengthNDCommand.h"
#include "interpreter/element/contact/TclZeroLengthContactCommand.h"
#include "interpreter/element/contact/TclSimpleContactCommand.h"
#include "interpreter/element/contact/TclBeamContact3DCommand.h"
#include "interpreter/element/contact/TclBeamEndContactCommand.h"
#include "interpreter/element/contact/TclPY_Macro2DCommand.h"
#include "interpreter/element/hybrid/TclHybridElementCommands.h"
#include "interpreter/element/joint/TclJointCommands.h"
#include "interpreter/element/routine/TclFTrussCommand.h"
#include "interpreter/element/updatedlagrangian/TclUpdatedLagrangianCommands.h"
#include "core/ID.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "interpreter/ElementRoutines.h"
#include "interpreter/KeywordTables.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"

// An argument-cursor parser reads its words through the cursor and returns a new element or none.
typedef Element *(*CursorElementParser)();
// A command parser builds the element, adds it to the Domain itself and returns the Tcl code.
typedef int (*CommandElementParser)(ClientData, Tcl_Interp *, int, const char **, Domain *, TclModelBuilder *);
// The trailing int is the index of the type word in argv; the dispatcher passes 1, since argv[0]
// is the command itself.
typedef int (*CommandElementParserAt)(ClientData, Tcl_Interp *, int, const char **, Domain *, TclModelBuilder *,
                                      int);

namespace {

// Keyword rows: every keyword of a row names the same element.
struct CursorRow {
    // Slots a row doesn't fill are null by aggregate initialization, and rowMatches skips them.
    // All four may be used, as in the shell row, because no terminating null is needed.
    const char *words[4];
    CursorElementParser parser;
    // Tried only when parser returned null, for a type word that has a second form of arguments.
    // Null here means that the first refusal is final.
    CursorElementParser fallback;
};

// Each row sets exactly one of the two parser pointers. The dispatcher tests parser first and
// otherwise calls parserAt without a further check, so a row with both null would call through a
// null pointer.
struct CommandRow {
    const char *words[5];
    CommandElementParser parser;
    CommandElementParserAt parserAt;  // rows that also receive the position of the type word
};

// This table is searched before commandRows, and the first matching row wins, so a word listed in
// both tables would never reach its command row. Matching is exact and case-sensitive, which is
// why spellings such as SSPquad and SSPQuad are listed separately.
const CursorRow cursorRows[] = {
    {{"truss", "Truss"}, TVL_Truss, TVL_TrussSectionForm},
    {{"trussSection", "TrussSection"}, TVL_TrussSection, nullptr},
    {{"corotTruss", "CorotTruss"}, TVL_CorotTruss, TVL_CorotTrussSectionForm},
    {{"corotTrussSection", "CorotTrussSection"}, TVL_CorotTrussSection, nullptr},
    {{"zeroLengthContactNTS2D"}, TVL_ZeroLengthContactNTS2D, nullptr},
    {{"zeroLengthInterface2D"}, TVL_ZeroLengthInterface2D, nullptr},
    {{"ModElasticBeam2d", "modElasticBeam2d"}, TVL_ModElasticBeam2d, nullptr},
    {{"pyMacro2D", "PY_Macro2D"}, TVL_PY_Macro2D, nullptr},
    {{"SimpleContact2d", "SimpleContact2D"}, TVL_SimpleContact2D, nullptr},
    {{"SimpleContact3d", "SimpleContact3D"}, TVL_SimpleContact3D, nullptr},
    {{"BeamContact3d", "BeamContact3D"}, TVL_BeamContact3D, nullptr},
    {{"BeamContact3dp", "BeamContact3Dp"}, TVL_BeamContact3Dp, nullptr},
    {{"TFPbearing", "TFP"}, TVL_TFP_Bearing, nullptr},
    {{"shell", "shellMITC4", "Shell", "ShellMITC4"}, TVL_ShellMITC4, nullptr},
    {{"shellNL", "ShellNL"}, TVL_ShellNL, nullptr},
    {{"CoupledZeroLength", "ZeroLengthCoupled"}, TVL_CoupledZeroLength, nullptr},
    {{"BeamContact2d", "BeamContact2D"}, TVL_BeamContact2D, nullptr},
    {{"BeamContact2dp", "BeamContact2Dp"}, TVL_BeamContact2Dp, nullptr},
    {{"BeamEndContact3d", "BeamEndContact3D"}, TVL_BeamEndContact3D, nullptr},
    {{"BeamEndContact3dp", "BeamEndContact3Dp"}, TVL_BeamEndContact3Dp, nullptr},
    {{"Tri31", "tri31"}, TVL_Tri31, nullptr},
    {{"SSPquad", "SSPQuad"}, TVL_SSPquad, nullptr},
    {{"SSPquadUP", "SSPQuadUP"}, TVL_SSPquadUP, nullptr},
    {{"SSPbrick", "SSPBrick"}, TVL_SSPbrick, nullptr},
    {{"SSPbrickUP", "SSPBrickUP"}, TVL_SSPbrickUP, nullptr},
    {{"SurfaceLoad"}, TVL_SurfaceLoad, nullptr},
    {{"TPB1D"}, TVL_TPB1D, nullptr},
    {{"elasticTubularJoint", "ElasticTubularJoint"}, TVL_ElasticTubularJoint, nullptr},
    {{"quad3d", "Quad3d"}, TVL_FourNodeQuad3d, nullptr},
};

// A parser listed here owns the whole job: its return code goes straight back to Tcl, with no
// adding, no extra message and no check for unread words by the dispatcher. A parser that only
// returns an element belongs in cursorRows instead.
const CommandRow commandRows[] = {
    {{"fTruss"}, TclModelBuilder_addFTruss, nullptr},
    {{"elasticBeamColumn"}, nullptr, TclModelBuilder_addElasticBeamColumn},
    {{"dispBeamColumnInt"}, TclModelBuilder_addDispBeamColumnInt, nullptr},
    {{"forceBeamColumn", "dispBeamColumn", "elasticForceBeamColumn", "nonlinearBeamColumn",
      "dispBeamColumnWithSensitivity"},
     TclModelBuilder_addForceBeamColumn, nullptr},
    // (the beamWithHinges substring rule is tried here, see below)
    {{"quad", "stdQuad"}, TclModelBuilder_addFourNodeQuad, nullptr},
    {{"quadWithSensitivity"}, TclModelBuilder_addFourNodeQuadWithSensitivity, nullptr},
    {{"enhancedQuad"}, TclModelBuilder_addEnhancedQuad, nullptr},
    {{"bbarQuad", "mixedQuad"}, TclModelBuilder_addConstantPressureVolumeQuad, nullptr},
    {{"nineNodeMixedQuad", "nineNodeQuad"}, TclModelBuilder_addNineNodeMixedQuad, nullptr},
    {{"quadUP"}, TclModelBuilder_addFourNodeQuadUP, nullptr},
    {{"brickUP"}, TclModelBuilder_addBrickUP, nullptr},
    {{"9_4_QuadUP"}, TclModelBuilder_addNineFourNodeQuadUP, nullptr},
    {{"20_8_BrickUP"}, TclModelBuilder_addTwentyEightNodeBrickUP, nullptr},
    {{"20NodeBrick"}, TclModelBuilder_addTwentyNodeBrick, nullptr},
    {{"bbarQuadUP"}, TclModelBuilder_addBBarFourNodeQuadUP, nullptr},
    {{"bbarBrickUP"}, TclModelBuilder_addBBarBrickUP, nullptr},
    {{"genericClient"}, TclModelBuilder_addGenericClient, nullptr},
    {{"genericCopy"}, TclModelBuilder_addGenericCopy, nullptr},
    {{"stdBrick", "bbarBrick", "flBrick"}, TclModelBuilder_addBrick, nullptr},
    {{"bbarBrickWithSensitivity"}, TclModelBuilder_addBrick, nullptr},
    {{"zeroLength"}, TclModelBuilder_addZeroLength, nullptr},
    {{"zeroLengthSection"}, TclModelBuilder_addZeroLengthSection, nullptr},
    {{"zeroLengthContact2D"}, TclModelBuilder_addZeroLengthContact2D, nullptr},
    {{"zeroLengthContact3D"}, TclModelBuilder_addZeroLengthContact3D, nullptr},
    {{"zeroLengthND"}, TclModelBuilder_addZeroLengthND, nullptr},
    {{"Joint2D", "Joint2d"}, TclModelBuilder_addJoint2D, nullptr},
    {{"Joint3D", "Joint3d"}, TclModelBuilder_addJoint3D, nullptr},
    {{"inelastic2dYS01", "inelastic2dYS02", "inelastic2dYS03", "inelastic2dYS04", "inelastic2dYS05"},
     TclModelBuilder_addElement2dYS, nullptr},
    {{"element2dGNL", "elastic2dGNL"}, TclModelBuilder_addElastic2dGNL, nullptr},
    {{"beamColumnJoint"}, TclModelBuilder_addBeamColumnJoint, nullptr},
    {{"actuator"}, TclModelBuilder_addActuator, nullptr},
    {{"corotActuator"}, TclModelBuilder_addActuator, nullptr},
    {{"adapter"}, TclModelBuilder_addAdapter, nullptr},
    {{"flatSliderBearing"}, TclModelBuilder_addFlatSliderBearing, nullptr},
    {{"singleFPBearing"}, TclModelBuilder_addSingleFPBearing, nullptr},
    {{"elastomericBearing"}, TclModelBuilder_addElastomericBearing, nullptr},
    {{"twoNodeLink"}, TclModelBuilder_addTwoNodeLink, nullptr},
};

// The position of the beamWithHinges substring rule within commandRows: after the force/disp row.
const int beamWithHingesPosition = 4;

// Works for both row types because it walks the words array by its declared size, four or five
// slots. The null test must come before strcmp, which may not be given a null pointer.
template <class Row> bool rowMatches(const Row &row, const char *word) {
    for (const char *w : row.words)
        if (w != nullptr && strcmp(w, word) == 0)
            return true;
    return false;
}

struct LoadedElementEntry {
    // A copy of the type word rather than a pointer into argv, since the entry has to outlive the
    // command that loaded it.
    std::string name;
    CursorElementParser routine;
};
// Entry functions loaded from extension libraries, oldest first; searched newest first.
std::vector<LoadedElementEntry> &loadedElements() {
    // The list is created on first use and lasts until the program ends, so a routine loaded by
    // one `element` command is found by later ones, also after a failed build.
    static std::vector<LoadedElementEntry> list;
    return list;
}

// Gives the element to the Domain; a refused one is deleted. A missing node the Domain refuses in
// a WARNING line of its own, which says it all; any other refusal gets the line "could not add
// element ..." after the Domain's.
bool addOrSayWhy(Element *element, Domain *domain) {
    std::unique_ptr<Element> owned(element);  // until the Domain holds it
    if (domain->addElement(element)) {
        owned.release();
        return true;
    }
    // The element is still alive at this point although the Domain refused it: owned deletes it
    // only on return, after its node tags, its tag and its class name have been read for the
    // message.
    const ID &nodes = element->getNodeTags();
    bool nodeMissing = false;
    // Stops at the first node the Domain doesn't know. With nodes 1 and 9, where only 1 exists,
    // the second pass sets nodeMissing and the line below stays unwritten; if both exist, the
    // refusal had another cause and the line is written.
    for (int i = 0; i < nodes.Size() && !nodeMissing; i++)
        nodeMissing = domain->getNode(nodes(i)) == nullptr;
    if (!nodeMissing)
        errorStream << "WARNING could not add element of with tag: " << element->getTag() << " and of type: "
                    << element->classTypeName() << " to the Domain\n";
    return false;
}

// A built-in argument-cursor parser leaves the cursor after the last word it read: the words after
// it are passed over. A parser that built nothing and said why needs no second line saying so.
int addParsedElement(Element *element, const char *type, Domain *domain, int argc, const char **argv,
                     bool parserSaidWhy) {
    if (element == nullptr) {
        if (!parserSaidWhy)
            errorStream << "TclElementCommand -- unable to create element of type : " << type << "\n";
        return TCL_ERROR;
    }
    // From here on the pointer must not be used if the call fails, because the refused element has
    // been deleted.
    if (!addOrSayWhy(element, domain))
        return TCL_ERROR;
    // The position is the index of the first unread word. For `element truss 1 1 2 10.0 3 extra`,
    // a parser that stops after the 3 at argv[6] leaves position 7, so `extra` is the word passed
    // over. This runs only once the element is in the Domain, so a failed command gives no such
    // warning.
    SkippedWords::warnTypedRest(argc, argv, theParserCursor.position);
    return TCL_OK;
}

// Unlike addParsedElement, this doesn't look at the cursor afterwards: words that a loaded routine
// leaves unread go unmentioned.
int addRuntimeElement(Element *element, Domain *domain) {
    if (element == nullptr)
        return TCL_ERROR;  // the routine reported its own problem
    return addOrSayWhy(element, domain) ? TCL_OK : TCL_ERROR;
}

}  // namespace

// The first stage that recognizes the type word in a table or in the loaded list settles the
// outcome: if its parser fails, the command fails, and later stages aren't tried. Only a state
// routine whose wrapper can't be added lets the search go on, to the extension library.
int TclElementCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv, Domain *domain,
                      TclModelBuilder *builder) {
    // Cursor parsers take no arguments, so everything they need is handed over here. Reading
    // starts at index 2, the first word after `element` and the type word.
    setParserCursor(clientData, interp, 2, argc, argv, domain, builder);

    if (argc < 2) {
        errorStream << "WARNING need to specify an element type\n";
        errorStream << "Want: element eleType <specific element args> .. see manual for valid eleTypes & arguments\n";
        return TCL_ERROR;
    }
    const char *type = argv[1];

    for (const CursorRow &row : cursorRows) {
        if (!rowMatches(row, type))
            continue;
        // The count is taken before parser and fallback, so output from either one shows as a
        // difference afterwards. Equal counts mean that both were silent, and only then does
        // addParsedElement write its general line; without this, a failure would be reported twice
        // or not at all.
        const unsigned long writesBefore = StandardStream::writeCount();
        Element *element = row.parser();
        if (element == nullptr && row.fallback != nullptr)
            element = row.fallback();
        return addParsedElement(element, type, domain, argc, argv, StandardStream::writeCount() != writesBefore);
    }

    const int numCommandRows = sizeof(commandRows) / sizeof(commandRows[0]);
    for (int i = 0; i < numCommandRows; i++) {
        // This is a substring test, so beamWithHinges3 and any other word containing
        // beamWithHinges end here. It fires when the loop reaches index 4, just before the quad
        // row, and so needs a table of more than four rows. Rows 0 to 3 are compared first and
        // take precedence; a row inserted among them shifts the place that the constant describes.
        if (i == beamWithHingesPosition && strstr(type, "beamWithHinges") != nullptr)
            return TclModelBuilder_addBeamWithHinges(clientData, interp, argc, argv, domain, builder);
        const CommandRow &row = commandRows[i];
        if (!rowMatches(row, type))
            continue;
        if (row.parser != nullptr)
            return row.parser(clientData, interp, argc, argv, domain, builder);
        return row.parserAt(clientData, interp, argc, argv, domain, builder, 1);
    }

    // Routines already loaded under this type word.
    std::vector<LoadedElementEntry> &list = loadedElements();
    // The cursor is set again before the call so that the routine starts at word 2, as it did on
    // the command that loaded it. The library isn't looked up a second time.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->name == type) {
            setParserCursor(clientData, interp, 2, argc, argv, domain, builder);
            return addRuntimeElement(it->routine(), domain);
        }

    // A state routine named like the type, wrapped in a WrapperElement.
    ElementRoutineRecord *record = TVL_LoadElementRoutine(type);
    // A return of 0 means that the wrapper element was added. With no record, or after a failed
    // wrapper, control falls through to the library lookup, and record is kept because it decides
    // below whether the type counts as unknown.
    if (record != nullptr && Tcl_addWrapperElement(record, clientData, interp, argc, argv, domain, builder) == 0)
        return TCL_OK;

    // An entry function "TVL_<type>" in a library named like the type.
    std::string entryName = std::string("TVL_") + type;
    void *library = nullptr;
    void *function = nullptr;
    // For type word Foo this looks for the function TVL_Foo in the library Foo. A nonzero return
    // means that no such function was obtained.
    if (loadExtensionFunction(type, entryName.c_str(), &library, &function) != 0) {
        // The type is called unknown only when no state routine was found either. If one was found
        // and its wrapper failed, the command still fails, but calling the type unknown would be
        // untrue.
        if (record == nullptr) {
            errorStream << "WARNING element type " << type
                        << " is unknown: no element of this type is built in and no extension library "
                        << type << ".so provides it\n";
            Tcl_AppendResult(interp, "unknown element type ", type, nullptr);
        }
        return TCL_ERROR;
    }
    // The cast can't check the signature: an entry function has to take no arguments and return an
    // Element pointer, with the element handed over to the caller.
    CursorElementParser routine = reinterpret_cast<CursorElementParser>(function);
    // Stored before the routine runs, so a first command with bad arguments still leaves the
    // routine registered, and a corrected command finds it in the list above.
    list.push_back({type, routine});
    setParserCursor(clientData, interp, 2, argc, argv, domain, builder);
    return addRuntimeElement(routine(), domain);
}

// Lists the built-in type words in table order, with every spelling as its own entry. Types loaded
// at run time aren't included, so a word absent from this list may still be accepted by the
// dispatcher.
std::vector<std::string> elementKeywords() {
    std::vector<std::string> names;
    for (const CursorRow &row : cursorRows)
        for (const char *w : row.words)
            if (w != nullptr)
                names.push_back(w);
    for (const CommandRow &row : commandRows)
        for (const char *w : row.words)
            if (w != nullptr)
                names.push_back(w);
    // the words of the beamWithHinges rule (any type word containing "beamWithHinges" reaches it;
    // these are the ones its layout chain in beamcolumn/BeamWithHingesSupport.cpp knows)
    for (const char *w : {"beamWithHinges", "beamWithHinges1", "beamWithHinges2", "beamWithHinges3", "beamWithHinges4"})
        names.push_back(w);
    return names;
}

// The model command `element` hands its words to the dispatcher with the builder's Domain.
int TclModelBuilder_element(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    return TclElementCommand(clientData, interp, argc, argv, activeDomain, activeModelBuilder);
}

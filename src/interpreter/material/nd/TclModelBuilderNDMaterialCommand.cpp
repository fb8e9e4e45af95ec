// The `nDMaterial` command: builds one multi-dimensional material from a keyword and hands it to the
// model builder. Words no keyword knows go to the routine-family parser, then to run-time routines
// and extension libraries; only plain names (letters, digits, '_') ever reach the loaders.
#include <cctype>
#include "interpreter/ModelTags.h"
#include "interpreter/KeywordTables.h"
#include <cstring>
#include <string>
#include <vector>

#include "interpreter/PluginServices.h"
#include "core/StandardStream.h"
#include "interpreter/MaterialRoutines.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/material/nd/ElasticIsotropicMaterialCommand.h"
#include "interpreter/material/nd/TclContactMaterial3DCommand.h"
#include "interpreter/material/nd/TclPlateLayerMaterialCommands.h"
#include "interpreter/material/nd/TclQuarnMaterialCommand.h"
#include "interpreter/material/nd/soil/SoilMaterialCommands.h"
#include "interpreter/material/nd/cyclic/TclMultiaxialCyclicPlasticityCommand.h"
#include "interpreter/material/nd/panel/PanelMaterialParsers.h"
#include "interpreter/material/nd/user/TclPlaneStressUserMaterialCommand.h"
#include "material/nd/BeamFiberMaterial.h"
#include "material/nd/ElasticIsotropicMaterial.h"
#include "material/nd/J2Plasticity.h"
#include "material/nd/PlaneStrainMaterial.h"
#include "material/nd/PlaneStressMaterial.h"
#include "material/nd/PlateFiberMaterial.h"
#include "material/uniaxial/MaterialRoutineRecord.h"

namespace {
// A creator takes no arguments: it finds its words through the parser cursor, which must be set
// before the call.
typedef NDMaterial *(*NDMaterialCreator)();

// Ties a material keyword to the creator found for it in an extension library, so that later
// commands need not load it again.
struct RoutineEntry {
    std::string name;
    NDMaterialCreator creator;
};

// The list is a local static, built on first use and kept until the program ends. It is returned
// by reference because the command both searches it and appends to it.
std::vector<RoutineEntry> &routineList() {
    static std::vector<RoutineEntry> list;
    return list;
}

// Guards the loaders: a word with a dot, slash or space, such as "../x", is refused, and so is an
// empty one.
bool isPlainName(const char *word) {
    if (*word == '\0')
        return false;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (const char *c = word; *c; c++)
        if (!(std::isalnum(static_cast<unsigned char>(*c)) || *c == '_'))
            return false;
    return true;
}

void usageFailure(int argc, const char **argv, const char *usage) {
    errorStream << "WARNING insufficient arguments\n";
    printCommand(argc, argv);
    errorStream << usage << "\n";
}

// Nothing is put between warning and label, so each warning text must bring its own newline.
bool readReal(Tcl_Interp *interp, const char *word, double &v, const char *warning, const char *label, int tag) {
    if (Tcl_GetDouble(interp, word, &v) == TCL_OK)
        return true;
    errorStream << warning << label << tag << "\n";
    return false;
}

NDMaterial *parseJ2(Tcl_Interp *interp, int argc, const char **argv) {
    // Nine words are the command, the type, the tag and six values; a tenth, if given, is eta.
    if (argc < 9) {
        usageFailure(argc, argv, "Want: nDMaterial J2Plasticity tag? K? G? sig0? sigInf? delta? H? <eta?>");
        return nullptr;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid J2Plasticity tag" << "\n";
        return nullptr;
    }
    const char *label = "nDMaterial J2Plasticity: ";
    static const char *const warnings[] = {"WARNING invalid K\n",     "WARNING invalid G\n",
                                           "WARNING invalid sig0\n",  "WARNING invalid sigInf\n",
                                           "WARNING invalid delta\n", "WARNING invalid H\n"};
    // v follows the order of warnings: K, G, sig0, sigInf, delta, H. eta keeps 0 when the command
    // stops after H.
    double v[6], eta = 0.0;
    for (int i = 0; i < 6; i++)
        if (!readReal(interp, argv[3 + i], v[i], warnings[i], label, tag))
            return nullptr;
    if (argc > 9 && !readReal(interp, argv[9], eta, "WARNING invalid eta\n", label, tag))
        return nullptr;
    // moduli must be positive: a zero shear modulus leaves no deviatoric stiffness to return with
    if (!(v[0] > 0.0)) {
        // The comparison is negated so that zero, negative values and NaN all end here; the test
        // of G below works the same way.
        errorStream << "WARNING invalid K\n" << label << tag << "\n";
        return nullptr;
    }
    if (!(v[1] > 0.0)) {
        errorStream << "WARNING invalid G\n" << label << tag << "\n";
        return nullptr;
    }
    if (eta < 0.0) {
        errorStream << "WARNING invalid eta\n" << label << tag << "\n";
        return nullptr;
    }
    // The last argument is the number of words used, so that words beyond it can be told apart: 10
    // when eta was read, 9 otherwise.
    return SkippedWords::built(new J2Plasticity(tag, 0, v[0], v[1], v[2], v[3], v[4], v[5], eta, 0.0), argc, argv,
                               argc > 9 ? 10 : 9);
}

// Tells parseWrapper which reduced material to put around the three-dimensional law.
enum class Wrap { PlaneStress, PlaneStrain, PlateFiber, BeamFiber };

// Shared parser of the four wrappers, which differ only in the class built and the name in the
// messages. The wrapped material must already be in the builder, so it has to be defined earlier
// in the script.
NDMaterial *parseWrapper(Tcl_Interp *interp, int argc, const char **argv, TclModelBuilder *builder, Wrap kind,
                         const char *name) {
    std::string usage = std::string("Want: nDMaterial ") + name + " tag? matTag?";
    if (argc < 4) {
        usageFailure(argc, argv, usage.c_str());
        return nullptr;
    }
    int tag, matTag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid nDMaterial " << name << " tag" << "\n";
        return nullptr;
    }
    if (Tcl_GetInt(interp, argv[3], &matTag) != TCL_OK) {
        errorStream << "WARNING invalid matTag\n" << name << ": " << tag << "\n";
        return nullptr;
    }
    NDMaterial *material = builder->getNDMaterial(matTag);
    if (material == nullptr) {
        ModelTags::reportMissing("nDMaterial", matTag);
        return nullptr;
    }
    // every reduction wraps a three-dimensional law: refuse, rather than end the run, when there is none
    NDMaterial *solid = material->getCopy("ThreeDimensional");
    // Order 6 is the number of independent stress components in three dimensions; a copy of
    // another order is refused even though one was returned. Deleting a null pointer does nothing,
    // so one branch serves both cases.
    if (solid == nullptr || solid->getOrder() != 6) {
        delete solid;
        errorStream << "WARNING nD material " << matTag << " has no three-dimensional form\n"
                    << name << " nDMaterial: " << tag << "\n";
        return nullptr;
    }
    NDMaterial *result = nullptr;
    // Each constructor receives the temporary solid by reference, and a value added to Wrap needs
    // its own case, or result stays null.
    switch (kind) {
    case Wrap::PlaneStress: result = new PlaneStressMaterial(tag, *solid); break;
    case Wrap::PlaneStrain: result = new PlaneStrainMaterial(tag, *solid); break;
    case Wrap::PlateFiber: result = new PlateFiberMaterial(tag, *solid); break;
    case Wrap::BeamFiber: result = new BeamFiberMaterial(tag, *solid); break;
    }
    // The three-dimensional copy belongs to this function and ends here. A reduced material must
    // therefore hold its own copy and not a reference to solid.
    delete solid;
    return SkippedWords::built(result, argc, argv, 4);
}

// Lets one branch accept both the long and the short spelling of a keyword; the match is exact and
// case matters.
bool isOneOf(const char *w, std::initializer_list<const char *> names) {
    for (const char *n : names)
        if (strcmp(w, n) == 0)
            return true;
    return false;
}

}  // namespace

// Dispatches on argv[1] through one long chain. Each built-in branch either yields a material or
// returns TCL_ERROR at once, and the last branch tries the loadable sources in turn, so after the
// chain material is never null and one common tail can store it.
int TclModelBuilder_nDMaterial(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    TclModelBuilder *builder = activeModelBuilder;
    if (argc < 3) {
        errorStream << "WARNING insufficient number of ND material arguments\n";
        errorStream << "Want: nDMaterial type? tag? <specific material args>" << "\n";
        return TCL_ERROR;
    }
    // Index 2 is the tag. The cursor is set before the dispatch because the TVL_ routines have no
    // parameters to receive the words by; parsers such as parseJ2 index argv instead.
    setParserCursor(clientData, interp, 2, argc, argv, nullptr, builder);
    const char *key = argv[1];
    NDMaterial *material = nullptr;
    bool cursorParser = false;  // the built-in parser read its words through the cursor

    if (isOneOf(key, {"ElasticIsotropic3D", "ElasticIsotropic"})) {
        material = TVL_ElasticIsotropicMaterial();
        if (material == nullptr)
            return TCL_ERROR;
        cursorParser = true;
    } else if (isOneOf(key, {"J2Plasticity", "J2"})) {
        material = parseJ2(interp, argc, argv);
        if (material == nullptr)
            return TCL_ERROR;
    } else if (isOneOf(key, {"PlaneStressMaterial", "PlaneStress"})) {
        if ((material = parseWrapper(interp, argc, argv, builder, Wrap::PlaneStress, "PlaneStress")) == nullptr)
            return TCL_ERROR;
    } else if (isOneOf(key, {"PlaneStrainMaterial", "PlaneStrain"})) {
        if ((material = parseWrapper(interp, argc, argv, builder, Wrap::PlaneStrain, "PlaneStrain")) == nullptr)
            return TCL_ERROR;
    } else if (isOneOf(key, {"PlateFiberMaterial", "PlateFiber"})) {
        if ((material = parseWrapper(interp, argc, argv, builder, Wrap::PlateFiber, "PlateFiber")) == nullptr)
            return TCL_ERROR;
    } else if (isOneOf(key, {"BeamFiberMaterial", "BeamFiber"})) {
        if ((material = parseWrapper(interp, argc, argv, builder, Wrap::BeamFiber, "BeamFiber")) == nullptr)
            return TCL_ERROR;
    } else if (strcmp(key, "PressureIndependMultiYield") == 0) {
        if ((material = TclCommand_PressureIndependMultiYield(interp, argc, argv)) == nullptr)
            return TCL_ERROR;
    } else if (strcmp(key, "PressureDependMultiYield") == 0) {
        if ((material = TclCommand_PressureDependMultiYield(interp, argc, argv)) == nullptr)
            return TCL_ERROR;
    } else if (strcmp(key, "PressureDependMultiYield02") == 0) {
        if ((material = TclCommand_PressureDependMultiYield02(interp, argc, argv)) == nullptr)
            return TCL_ERROR;
    } else if (strcmp(key, "MultiYieldSurfaceClay") == 0) {
        if ((material = TclCommand_MultiYieldSurfaceClay(interp, argc, argv)) == nullptr)
            return TCL_ERROR;
    } else if (strcmp(key, "FluidSolidPorous") == 0) {
        if ((material = TclCommand_FluidSolidPorous(interp, argc, argv, builder)) == nullptr)
            return TCL_ERROR;
    } else if (strcmp(key, "PressureDependentElastic3D") == 0) {
        if ((material = TclCommand_PressureDependentElastic3D(interp, argc, argv)) == nullptr)
            return TCL_ERROR;
    } else if (strcmp(key, "InitialStateAnalysisWrapper") == 0) {
        if ((material = TVL_InitialStateAnalysisWrapper()) == nullptr)
            return TCL_ERROR;
        cursorParser = true;
    } else if (strcmp(key, "DruckerPrager") == 0) {
        if ((material = TVL_DruckerPrager()) == nullptr)
            return TCL_ERROR;
        cursorParser = true;
    } else if (strcmp(key, "BoundingCamClay") == 0) {
        if ((material = TVL_BoundingCamClay()) == nullptr)
            return TCL_ERROR;
        cursorParser = true;
    } else if (strcmp(key, "ManzariDafalias") == 0) {
        if ((material = TVL_ManzariDafalias()) == nullptr)
            return TCL_ERROR;
        cursorParser = true;
    } else if (strcmp(key, "ContactMaterial2D") == 0) {
        if ((material = TVL_ContactMaterial2D()) == nullptr)
            return TCL_ERROR;
        cursorParser = true;
    } else if (isOneOf(key, {"MultiaxialCyclicPlasticity", "MCP"})) {
        if ((material = TclMultiaxialCyclicPlasticity(interp, argc, argv)) == nullptr)
            return TCL_ERROR;
    } else if (strcmp(key, "PlaneStressUserMaterial") == 0) {
        if ((material = TclPlaneStressUserMaterial(interp, argc, argv)) == nullptr)
            return TCL_ERROR;
    } else if (strcmp(key, "ContactMaterial3D") == 0) {
        if ((material = TVL_ContactMaterial3D()) == nullptr)
            return TCL_ERROR;
        cursorParser = true;
    } else if (isOneOf(key, {"PlateRebarMaterial", "PlateRebar"})) {
        if ((material = TclPlateRebarMaterial(interp, argc, argv)) == nullptr)
            return TCL_ERROR;
    } else if (isOneOf(key, {"PlateFromPlaneStressMaterial", "PlateFromPlaneStress"})) {
        if ((material = TclPlateFromPlaneStressMaterial(interp, argc, argv, builder)) == nullptr)
            return TCL_ERROR;
    } else if (strcmp(key, "ConcreteS") == 0) {
        if ((material = TclConcreteSMaterial(interp, argc, argv)) == nullptr)
            return TCL_ERROR;
    } else if (strcmp(key, "Bidirectional") == 0) {
        // The keyword is caught here only to give advice; without this branch it would go on to
        // the loaders as an unknown name.
        errorStream << "nDMaterial Bidirectional is now a section model, please "
                    << "change to 'section Bidirectional'" << "\n";
        return TCL_ERROR;
    } else if (isPanelMaterialKeyword(key)) {
        // One routine serves the whole panel table, so it is passed the keyword to tell the
        // materials apart.
        if ((material = TVL_PanelMaterial(key)) == nullptr)
            return TCL_ERROR;
        cursorParser = true;
    } else {
        // Order of the fallbacks: the Quarn family, creators kept from earlier commands, a
        // material routine, and last an extension library. Each is asked only if those before it
        // gave no material.
        material = TclQuarnMaterialCommand(clientData, interp, argc, argv);
        if (material == nullptr) {
            // Set once the name is found, even if its creator then returns null. A known routine
            // that rejects its words thus ends in the error below and is not loaded and run a
            // second time.
            bool listed = false;
            auto &list = routineList();
            // The search runs from the newest entry back and stops at the first match. Entries are
            // added only for names not found here.
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if (it->name == key) {
                    listed = true;
                    material = it->creator();
                    break;
                }
            // The key becomes part of what the loaders look up, so names that are not plain stop
            // here and fall through to the error message.
            if (!listed && isPlainName(key)) {
                MaterialRoutineRecord *record = TVL_LoadMaterialRoutine(key, static_cast<int>(strlen(key)));
                if (record != nullptr) {
                    // The record is deleted only when no material came of it. A material that was
                    // built has been given the record and may still use it.
                    material = Tcl_addWrapperNDMaterial(record, clientData, interp, argc, argv, builder);
                    if (material == nullptr)
                        deleteRoutineRecord(record);
                }
                if (material == nullptr) {
                    // The exported function must carry the prefix: for the keyword Foo the library
                    // is asked for TVL_Foo.
                    std::string entry = std::string("TVL_") + key;
                    void *libHandle = nullptr, *function = nullptr;
                    // Both signs are needed: a return of 0 reports success, and the pointer is
                    // tested as well because it is called right away.
                    if (loadExtensionFunction(key, entry.c_str(), &libHandle, &function) == 0 && function != nullptr) {
                        auto creator = reinterpret_cast<NDMaterialCreator>(function);
                        // Stored before the first call, so the name stays known even if this
                        // command's words are rejected. The library handle is not closed here,
                        // since the stored pointer is called again by later commands.
                        list.push_back({key, creator});
                        // Set again so that the creator starts at the tag, whatever the attempts
                        // before it have read.
                        setParserCursor(clientData, interp, 2, argc, argv, nullptr, builder);
                        material = creator();
                    }
                }
            }
            // All failed fallbacks meet here, whether nothing was found for the name or a routine
            // was found and returned null.
            if (material == nullptr) {
                errorStream << "WARNING could not create nDMaterial: " << key;
                return TCL_ERROR;
            }
        }
    }

    // For parsers that read through the cursor, its position is the index of the first unread
    // word: ElasticIsotropic with tag, E and v stops at 5. parseJ2 and parseWrapper pass their own
    // counts to SkippedWords, so running this for them would use a cursor they never moved.
    if (cursorParser)
        SkippedWords::warnTypedRest(argc, argv, theParserCursor.position);
    if (builder->addNDMaterial(*material) < 0) {
        errorStream << "WARNING could not add material to the domain\n";
        // The message prints the material itself, so it must come before the delete. As the add
        // failed, the material is still this function's to release.
        errorStream << *material << "\n";
        delete material;
        return TCL_ERROR;
    }
    return TCL_OK;
}

// The words of the chain of TclModelBuilder_nDMaterial above, in its order, with the panel table
// and the Quarn family it asks after them ("Bidirectional" only says that it is a section now).
std::vector<std::string> nDMaterialKeywords() {
    // Kept by hand: a keyword added to the chain has to be added here too, in both spellings if it
    // has two. Names learnt from extension libraries at run time are not listed.
    std::vector<std::string> names = {
        "ElasticIsotropic3D", "ElasticIsotropic", "J2Plasticity", "J2", "PlaneStressMaterial", "PlaneStress",
        "PlaneStrainMaterial", "PlaneStrain", "PlateFiberMaterial", "PlateFiber", "BeamFiberMaterial", "BeamFiber",
        "PressureIndependMultiYield", "PressureDependMultiYield", "PressureDependMultiYield02",
        "MultiYieldSurfaceClay", "FluidSolidPorous", "PressureDependentElastic3D", "InitialStateAnalysisWrapper",
        "DruckerPrager", "BoundingCamClay", "ManzariDafalias", "ContactMaterial2D", "MultiaxialCyclicPlasticity",
        "MCP", "PlaneStressUserMaterial", "ContactMaterial3D", "PlateRebarMaterial", "PlateRebar",
        "PlateFromPlaneStressMaterial", "PlateFromPlaneStress", "ConcreteS", "Bidirectional"};
    // These two families supply their own words, so a change in their tables shows up here without
    // an edit.
    for (const std::string &w : panelMaterialKeywords())
        names.push_back(w);
    for (const std::string &w : quarnMaterialKeywords())
        names.push_back(w);
    return names;
}

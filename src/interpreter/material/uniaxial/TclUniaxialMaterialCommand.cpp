/*
 * Turns the words of a uniaxialMaterial command into a material object and hands it to the
 * material library. The type word is looked up in a keyword table whose row says how the rest is
 * read: by a function working on argc and argv, by a cursor parser that pulls words from the
 * shared theParserCursor, or by a parser that adds its material itself. A type outside the table
 * is offered to several families in turn and then to code loaded at run time. A null material at
 * the end of that path becomes TCL_ERROR, and a new material belongs to the command function until
 * the library accepts it.
 */
#include "interpreter/ModelTags.h"
#include "interpreter/material/uniaxial/TclUniaxialMaterialCommand.h"
#include "interpreter/KeywordTables.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "interpreter/PluginServices.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "interpreter/MaterialRoutines.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/material/uniaxial/hysteretic/HystereticParsers.h"
#include "interpreter/material/uniaxial/hysteretic/SnapMaterialParsers.h"
#include "interpreter/material/uniaxial/limitcurve/LimitCurveCommands.h"
#include "interpreter/material/uniaxial/panel/PanelConstituentParsers.h"
#include "interpreter/material/uniaxial/soil/TclPyZorvCommand.h"
#include "interpreter/material/uniaxial/soil/TclSoilSpringMaterialCommand.h"
#include "material/uniaxial/CableMaterial.h"
#include "material/uniaxial/ENTMaterial.h"
#include "material/uniaxial/EPPGapMaterial.h"
#include "material/uniaxial/Elastic2Material.h"
#include "material/uniaxial/ElasticBilin.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/ElasticMultiLinear.h"
#include "material/uniaxial/ElasticPPMaterial.h"
#include "material/uniaxial/ImpactMaterial.h"
#include "material/uniaxial/InitStrainMaterial.h"
#include "material/uniaxial/InitStressMaterial.h"
#include "material/uniaxial/MaterialRoutineRecord.h"
#include "material/uniaxial/Maxwell.h"
#include "material/uniaxial/MinMaxMaterial.h"
#include "material/uniaxial/ParallelMaterial.h"
#include "material/uniaxial/PathIndependentMaterial.h"
#include "material/uniaxial/PlasticDamageMaterial.h"
#include "material/uniaxial/SeriesMaterial.h"
#include "material/uniaxial/SluvanHardeningMaterial.h"
#include "interpreter/material/uniaxial/SteelConcreteParsers.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"
#include "material/uniaxial/ViscousMaterial.h"
#include "material/uniaxial/WrapperUniaxialMaterial.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Reading words. A value message is followed by its label, the tag and a newline.

bool readTag(Tcl_Interp *interp, const char *word, int &tag, const char *message) {
    // After a failed conversion tag must not be relied on, so the callers return as soon as this
    // gives false.
    if (Tcl_GetInt(interp, word, &tag) == TCL_OK)
        return true;
    errorStream << message;
    // A newline is added only when the message has none, so "WARNING invalid uniaxialMaterial ENT
    // tag" still ends its line. The index strlen - 1 needs a message of at least one character.
    if (message[std::strlen(message) - 1] != '\n')
        errorStream << "\n";
    return false;
}

// The messages passed in end in a newline, which puts label and tag on a line of their own: "ENT 5
// x" gives "WARNING invalid E" and then "uniaxialMaterial ENT: 5". The tag therefore has to be
// read before the first value.
bool readDouble(Tcl_Interp *interp, const char *word, double &value, const char *message, const char *label,
                int tag) {
    if (Tcl_GetDouble(interp, word, &value) == TCL_OK)
        return true;
    errorStream << message << label << tag << "\n";
    return false;
}

// The message must bring its own newline, because the words of the command are printed straight
// after it; the usage text gets its newline here.
void countError(const char *message, int argc, const char **argv, const char *usage) {
    errorStream << message;
    printCommand(argc, argv);
    errorStream << usage << "\n";
}

// ---------------------------------------------------------------------------------------------
// Inline keywords.

UniaxialMaterial *parseElastic(Tcl_Interp *interp, int argc, const char **argv, bool second) {
    // argv[0] is the command, argv[1] the type and argv[2] the tag, so 4 words give tag and E, and
    // 5 words add eta. A sixth word is an error here, unlike in the parsers that hand extra words
    // to SkippedWords.
    if (argc < 4 || argc > 5) {
        countError("WARNING invalid number of arguments\n", argc, argv, "Want: uniaxialMaterial Elastic tag? E? <eta?>");
        return nullptr;
    }
    int tag;
    // eta keeps 0.0 when the fifth word is absent. E needs no start value, since a failed read
    // returns before E is used.
    double E, eta = 0.0;
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial Elastic tag"))
        return nullptr;
    if (!readDouble(interp, argv[3], E, "WARNING invalid E\n", "uniaxialMaterial Elastic: ", tag))
        return nullptr;
    if (argc == 5 && !readDouble(interp, argv[4], eta, "WARNING invalid eta\n", "uniaxialMaterial Elastic: ", tag))
        return nullptr;
    // Elastic and Elastic2 take the same three values, so they share the reading and the messages
    // and part only at this point.
    if (second)
        return new Elastic2Material(tag, E, eta);
    return new ElasticMaterial(tag, E, eta);
}

UniaxialMaterial *parseENT(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 4) {
        countError("WARNING invalid number of arguments\n", argc, argv, "Want: uniaxialMaterial ENT tag? E?");
        return nullptr;
    }
    int tag;
    double E;
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial ENT tag"))
        return nullptr;
    if (!readDouble(interp, argv[3], E, "WARNING invalid E\n", "uniaxialMaterial ENT: ", tag))
        return nullptr;
    // The 4 is the index of the first word this parser has not read. Words from there on do not
    // stop the material from being built.
    return SkippedWords::built(new ENTMaterial(tag, E, 0.0, 1.0), argc, argv, 4);
}

UniaxialMaterial *parseElasticPP(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 5) {
        countError("WARNING insufficient arguments\n", argc, argv, "Want: uniaxialMaterial ElasticPP tag? E? epsy?");
        return nullptr;
    }
    const char *label = "uniaxialMaterial ElasticPP: ";
    int tag;
    double E, ep, eyn, ez;
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial ElasticPP tag"))
        return nullptr;
    if (!readDouble(interp, argv[3], E, "WARNING invalid E\n", label, tag))
        return nullptr;
    if (!readDouble(interp, argv[4], ep, "WARNING invalid epsy\n", label, tag))
        return nullptr;
    // the law needs a positive modulus (the yield stresses are E times the yield strains)
    if (!(E > 0.0)) {
        // Written as !(E > 0.0), the test refuses zero and negative values and also a NaN, for
        // which E <= 0.0 would be false.
        errorStream << "WARNING invalid E\n" << label << tag << "\n";
        return nullptr;
    }
    // Seven words or more mean that eyn and ez are both there, at argv[5] and argv[6].
    // "uniaxialMaterial ElasticPP 1 200 0.002 -0.002" has six, so it takes the short form with the
    // single yield strain 0.002, and SkippedWords is given index 5, where -0.002 stands.
    if (argc >= 7) {
        if (!readDouble(interp, argv[5], eyn, "WARNING invalid eyn\n", label, tag))
            return nullptr;
        if (!readDouble(interp, argv[6], ez, "WARNING invalid ez\n", label, tag))
            return nullptr;
        return SkippedWords::built(new ElasticPPMaterial(tag, E, ep, eyn, ez), argc, argv, 7);
    }
    // one yield strain for both signs: it must be positive
    if (!(ep > 0.0)) {
        errorStream << "WARNING invalid epsy\n" << label << tag << "\n";
        return nullptr;
    }
    // eyn and ez come together: a single word after epsy is passed over
    return SkippedWords::built(new ElasticPPMaterial(tag, E, ep), argc, argv, 5);
}

UniaxialMaterial *parseElasticPPGap(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 6) {
        countError("WARNING insufficient arguments\n", argc, argv,
                   "Want: uniaxialMaterial ElasticPPGap tag? E? fy? gap? <eta?> <damage>");
        return nullptr;
    }
    const char *label = "uniaxialMaterial ElasticPPGap: ";
    int tag;
    double E, fy, gap, eta = 0.0;
    // unread is the index of the first word not used, which is 6 once gap has been read. It has to
    // move on with each optional word that is understood, or SkippedWords would start at a word
    // already taken.
    int damage = 0, unread = 6;
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial ElasticPPGap tag"))
        return nullptr;
    if (!readDouble(interp, argv[3], E, "WARNING invalid E\n", label, tag) ||
        !readDouble(interp, argv[4], fy, "WARNING invalid fy\n", label, tag) ||
        !readDouble(interp, argv[5], gap, "WARNING invalid gap\n", label, tag))
        return nullptr;
    // The seventh word is either "damage" or eta, and "damage" may also follow eta. Ending in "0.1
    // damage" gives eta 0.1, damage 1 and unread 8. Ending in "damage 0.1" sets damage, leaves eta
    // at 0 and unread at 7, so the 0.1 is not read.
    if (argc >= 7) {
        unread = 7;
        if (std::strcmp(argv[6], "damage") == 0) {
            damage = 1;
        } else {
            // A seventh word that is neither "damage" nor a number refuses the material, while an
            // unknown eighth word is merely left unread.
            if (!readDouble(interp, argv[6], eta, "WARNING invalid eta\n", label, tag))
                return nullptr;
            if (argc >= 8 && std::strcmp(argv[7], "damage") == 0) {
                damage = 1;
                unread = 8;
            }
        }
    }
    // Only the pair is refused; one of the two may be zero. The test comes before the object is
    // made, so a plain null is enough and there is nothing to free.
    if (E == 0.0 && fy == 0.0) {
        errorStream << "EPPGapMaterial::EPPGapMaterial -- E and fy are zero\n";
        return nullptr;
    }
    return SkippedWords::built(new EPPGapMaterial(tag, E, fy, gap, eta, damage), argc, argv, unread);
}

// Parallel and Series: every word after the tag is a component tag.
UniaxialMaterial *parseCombination(Tcl_Interp *interp, int argc, const char **argv, bool series) {
    // One function serves both types: name goes into the messages, and series selects the usage
    // line and the class to build.
    const char *name = series ? "Series" : "Parallel";
    std::string label = std::string("uniaxialMaterial ") + name + ": ";
    if (argc < 4) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        if (series)
            errorStream << "Want: uniaxialMaterial Series tag? tag1? tag2? ..." << "\n";
        else
            errorStream << "Want: uniaxialMaterial Parallel tag? tag1? tag2? ..." << " <-min min?> <-max max?>" << "\n";
        return nullptr;
    }
    int tag;
    std::string tagMessage = std::string("WARNING invalid uniaxialMaterial ") + name + " tag";
    if (!readTag(interp, argv[2], tag, tagMessage.c_str()))
        return nullptr;
    // The pointers are those returned by findUniaxialMaterial, and nothing here frees them. A tag
    // given twice puts the same material in twice.
    std::vector<UniaxialMaterial *> components;
    for (int i = 3; i < argc; i++) {
        int componentTag;
        // One bad word refuses the whole command. The combined material is allocated only after
        // the loop, so returning from inside it leaves nothing behind.
        if (Tcl_GetInt(interp, argv[i], &componentTag) != TCL_OK) {
            errorStream << "WARNING invalid component tag\n" << label.c_str() << tag << "\n";
            return nullptr;
        }
        UniaxialMaterial *component = findUniaxialMaterial(componentTag);
        if (component == nullptr) {
            ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "uniaxial material", componentTag);
            return nullptr;
        }
        components.push_back(component);
    }
    // The count is at least 1: fewer than 4 words were refused above, and each word from argv[3]
    // on either added an entry or returned. The array behind components.data() ends with this
    // function.
    const int count = static_cast<int>(components.size());
    if (series)
        return new SeriesMaterial(tag, count, components.data(), 1, 1.0e-10);
    return new ParallelMaterial(tag, count, components.data());
}

UniaxialMaterial *parseViscous(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 5) {
        countError("WARNING insufficient arguments\n", argc, argv, "Want: uniaxialMaterial Viscous tag? C? alpha?");
        return nullptr;
    }
    const char *label = "Viscous material: ";
    int tag;
    double C, alpha, minVel = 1.0e-11;
    // Read without readTag because the message shows the offending word itself; there is no tag
    // number to print yet.
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid tag\n" << label << argv[2] << "\n";
        return nullptr;
    }
    if (!readDouble(interp, argv[3], C, "WARNING invalid C\n", label, tag) ||
        !readDouble(interp, argv[4], alpha, "WARNING invalid alpha\n", label, tag))
        return nullptr;
    // The option counts only when its value follows, as argc > 6 guarantees that argv[6] exists.
    // "uniaxialMaterial Viscous 1 10 0.5 -minVel" has 6 words, so minVel keeps 1.0e-11 and
    // SkippedWords starts at index 5, on the option word itself.
    const bool minVelGiven = argc > 6 && std::strcmp(argv[5], "-minVel") == 0;
    if (minVelGiven && !readDouble(interp, argv[6], minVel, "WARNING invalid minVel\n", label, tag))
        return nullptr;
    return SkippedWords::built(new ViscousMaterial(tag, C, alpha, minVel), argc, argv, minVelGiven ? 7 : 5);
}

UniaxialMaterial *parsePathIndependent(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 4) {
        countError("WARNING insufficient arguments\n", argc, argv, "Want: uniaxialMaterial PathIndependent tag? matTag?");
        return nullptr;
    }
    const char *label = "PathIndependent material: ";
    int tag, matTag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid tag\n" << label << argv[2] << "\n";
        return nullptr;
    }
    // From here on the tag is a number, so the messages print it instead of the word.
    if (Tcl_GetInt(interp, argv[3], &matTag) != TCL_OK) {
        errorStream << "WARNING invalid matTag\n" << label << tag << "\n";
        return nullptr;
    }
    // The inner material has to be defined by an earlier command. The null test must stay ahead of
    // the construction below, where the pointer is dereferenced.
    UniaxialMaterial *material = findUniaxialMaterial(matTag);
    if (material == nullptr) {
        ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "uniaxial material", matTag);
        return nullptr;
    }
    return SkippedWords::built(new PathIndependentMaterial(tag, *material), argc, argv, 4);
}

UniaxialMaterial *parseCable(Tcl_Interp *interp, int argc, const char **argv) {
    // Seven words are the command, the type, the tag and four numbers. There is no optional word,
    // so the count is tested for equality and SkippedWords is not needed.
    if (argc != 7) {
        countError("WARNING invalid number of arguments\n", argc, argv,
                   "Want: uniaxialMaterial Cable tag? Prestress? E? effUnitWeight? L_element?>");
        return nullptr;
    }
    const char *label = "uniaxialMaterial Cable: ";
    int tag;
    double P, E, w, L;
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial Cable tag"))
        return nullptr;
    if (!readDouble(interp, argv[3], P, "WARNING invalid Prestress\n", label, tag) ||
        !readDouble(interp, argv[4], E, "WARNING invalid E\n", label, tag) ||
        !readDouble(interp, argv[5], w, "WARNING invalid unit weight\n", label, tag))
        return nullptr;
    // The length has a message of its own without label and tag, which is why it is not read
    // through readDouble.
    if (Tcl_GetDouble(interp, argv[6], &L) != TCL_OK) {
        errorStream << "WARNING invalid uniaxialMaterial Cable Length " << "\n";
        return nullptr;
    }
    if (!(E > 0.0)) {  // the cable law divides by E
        errorStream << "WARNING invalid E\n" << label << tag << "\n";
        return nullptr;
    }
    return new CableMaterial(tag, P, E, w, L);
}

// ---------------------------------------------------------------------------------------------
// The keyword table.

enum class Route {
    // The routes from here to Cable stand for the parse functions above. The switch in
    // TclUniaxialMaterialCommand calls those by name, so their table rows carry a null parser.
    Elastic,
    Elastic2,
    ENT,
    ElasticPP,
    ElasticPPGap,
    Parallel,
    Series,
    Viscous,
    PathIndependent,
    Cable,
    Parser,   // a cursor parser: reads the words from the tag on, returns a material or null
    Inline,   // a parser of the command's words (argc, argv): returns a material or null
    Command   // a parser that adds its material itself: its status is the command's result
};

// Takes no arguments because the words come through the shared cursor, which has to stand on the
// tag before the call.
typedef UniaxialMaterial *(*CursorParser)();
typedef UniaxialMaterial *(*InlineParser)(ClientData, Tcl_Interp *, int, const char **);
typedef int (*CommandParser)(ClientData, Tcl_Interp *, int, const char **);

// One keyword. A family wires in a material by giving its row the route and parser:
//   {"Steel01", Route::Inline, nullptr, TclCommand_Steel01}
struct KeywordRow {
    const char *keyword;
    Route route;
    // Only the pointer that fits the route is called, and without a null test, so a row must fill
    // the right place: the third for Parser, the fourth for Inline, the fifth for Command. Places
    // left out at the end of a row start as nullptr.
    CursorParser parser = nullptr;
    InlineParser inlineParser = nullptr;
    CommandParser commandParser = nullptr;
};

// Tested top to bottom, exact whole-word comparison; the first match wins.
const KeywordRow keywordTable[] = {
    {"Elastic", Route::Elastic, nullptr},
    {"ElasticBilin", Route::Parser, TVL_ElasticBilin},
    {"ElasticBilinear", Route::Parser, TVL_ElasticBilin},
    {"ImpactMaterial", Route::Parser, TVL_ImpactMaterial},
    {"Impact", Route::Parser, TVL_ImpactMaterial},
    {"MinMaxMaterial", Route::Parser, TVL_MinMaxMaterial},
    {"MinMax", Route::Parser, TVL_MinMaxMaterial},
    {"Maxwell", Route::Parser, TVL_Maxwell},
    {"MaxwellMaterial", Route::Parser, TVL_Maxwell},
    {"Cast", Route::Parser, TVL_Cast},
    {"CastFuse", Route::Parser, TVL_Cast},
    {"Dodd_Restrepo", Route::Parser, TVL_Dodd_Restrepo},
    {"DoddRestrepo", Route::Parser, TVL_Dodd_Restrepo},
    {"Restrepo", Route::Parser, TVL_Dodd_Restrepo},
    {"ElasticMultiLinear", Route::Parser, TVL_ElasticMultiLinear},
    {"InitStrainMaterial", Route::Parser, TVL_InitStrainMaterial},
    {"InitStrain", Route::Parser, TVL_InitStrainMaterial},
    {"InitStressMaterial", Route::Parser, TVL_InitStressMaterial},
    {"InitStress", Route::Parser, TVL_InitStressMaterial},
    {"pyZORV", Route::Parser, TVL_pyZORV},
    {"PYZORV", Route::Parser, TVL_pyZORV},
    {"Elastic2", Route::Elastic2, nullptr},
    {"ReinforcingSteel", Route::Command, nullptr, nullptr, TVL_ReinforcingSteel},
    {"ENT", Route::ENT, nullptr},
    {"ElasticPP", Route::ElasticPP, nullptr},
    {"ElasticPPGap", Route::ElasticPPGap, nullptr},
    {"Hardening", Route::Inline, nullptr, TclCommand_Hardening},
    {"BoucWen", Route::Inline, nullptr, TclCommand_BoucWen},
    {"Parallel", Route::Parallel, nullptr},
    {"Series", Route::Series, nullptr},
    {"Steel01", Route::Inline, nullptr, TclCommand_Steel01},
    {"Steel2", Route::Inline, nullptr, TclCommand_Steel02},
    {"Steel02", Route::Inline, nullptr, TclCommand_Steel02},
    {"Steel03", Route::Inline, nullptr, TclCommand_Steel03},
    {"Concrete01", Route::Inline, nullptr, TclCommand_Concrete01},
    {"Concrete2", Route::Inline, nullptr, TclCommand_Concrete02},
    {"Concrete02", Route::Inline, nullptr, TclCommand_Concrete02},
    {"Hysteretic", Route::Inline, nullptr, TclCommand_Hysteretic},
    {"Concrete04", Route::Inline, nullptr, TclCommand_Concrete04},
    {"Concrete06", Route::Inline, nullptr, TclCommand_Concrete06},
    {"Concrete07", Route::Inline, nullptr, TclCommand_Concrete07},
    {"Viscous", Route::Viscous, nullptr},
    {"PathIndependent", Route::PathIndependent, nullptr},
    {"Backbone", Route::Inline, nullptr, TclCommand_Backbone},
    {"Fatigue", Route::Inline, nullptr, TclCommand_Fatigue},
    {"TARNMaterial", Route::Parser, TVL_TARNMaterial},
    {"TARN", Route::Parser, TVL_TARNMaterial},
    {"BilinMaterial", Route::Parser, TVL_Bilin},
    {"Bilin", Route::Parser, TVL_Bilin},
    {"ConcreteZ01Material", Route::Parser, TVL_ConcreteZ01},
    {"ConcreteZ01", Route::Parser, TVL_ConcreteZ01},
    {"ConcreteL01Material", Route::Parser, TVL_ConcreteL01},
    {"ConcreteL01", Route::Parser, TVL_ConcreteL01},
    {"SteelZ01Material", Route::Parser, TVL_SteelZ01},
    {"SteelZ01", Route::Parser, TVL_SteelZ01},
    {"TendonL01Material", Route::Parser, TVL_TendonL01},
    {"TendonL01", Route::Parser, TVL_TendonL01},
    {"ConfinedConcrete01", Route::Parser, TVL_ConfinedConcrete01},
    {"ConfinedConcrete", Route::Parser, TVL_ConfinedConcrete01},
    {"Cable", Route::Cable, nullptr},
    {"Pinching4", Route::Inline, nullptr, TclCommand_Pinching4},
    {"BarSlip", Route::Inline, nullptr, TclCommand_BarSlip},
    {"ShearPanel", Route::Inline, nullptr, TclCommand_ShearPanel},
    {"Bond_SP01", Route::Inline, nullptr, TclCommand_Bond_SP01},
    {"Bond", Route::Inline, nullptr, TclCommand_Bond_SP01},
    {"Concrete01WithSITC", Route::Inline, nullptr, TclCommand_Concrete01WithSITC},
    {"ECC01", Route::Inline, nullptr, TclCommand_ECC01},
    {"SelfCentering", Route::Inline, nullptr, TclCommand_SelfCentering},
    {"HyperbolicGapMaterial", Route::Command, nullptr, nullptr, TVL_HyperbolicGapMaterial},
    {"SteelMP", Route::Inline, nullptr, TclCommand_SteelMP},
    {"SmoothPSConcrete", Route::Inline, nullptr, TclCommand_SmoothPSConcrete},
    {"UniaxialJ2Plasticity", Route::Inline, nullptr, TclCommand_UniaxialJ2Plasticity},
};

// ---------------------------------------------------------------------------------------------
// Materials supplied at run time.

typedef UniaxialMaterial *(*MaterialCreator)();

// Pairs a type word with the entry function found for it, so a later command of the same type
// finds the function without loading anything again.
struct LoadedCreator {
    std::string typeName;
    MaterialCreator creator;
};

std::vector<LoadedCreator> &loadedCreators() {
    // Made at the first call and never deleted, so the list stays valid to the end of the process,
    // whatever the order in which static objects are destroyed.
    static auto *list = new std::vector<LoadedCreator>;
    return *list;
}

// A type word names a library and an entry function: plain names only, no paths or shell text.
bool isPlainName(const char *word) {
    // The empty word needs its own test: the loop below would not run for it, and it would pass as
    // a plain name.
    if (*word == '\0')
        return false;
    // The cast is needed because isalnum is undefined for negative values other than EOF, and a
    // plain char may be negative. "My_Mat2" passes, while "lib/x", "a.b" and "a-b" fail on their
    // punctuation.
    for (const char *c = word; *c; c++)
        if (!(std::isalnum(static_cast<unsigned char>(*c)) || *c == '_'))
            return false;
    return true;
}

UniaxialMaterial *runTimeMaterial(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                                  Domain *theDomain, bool &found) {
    found = false;
    const char *type = argv[1];

    // newest first, as a list that grows at its head
    auto &creators = loadedCreators();
    for (auto it = creators.rbegin(); it != creators.rend(); ++it) {
        if (it->typeName == type) {
            found = true;
            // Puts the cursor back on the tag at index 2, since parsers tried earlier for the same
            // command may have moved it. The creator has no arguments and starts reading wherever
            // the cursor stands.
            setParserCursorKeepBuilder(clientData, interp, 2, argc, argv, theDomain);
            return it->creator();
        }
    }
    // Stands ahead of both loading attempts, which use the type word as a name to load. The list
    // search above only compares text and does not need it.
    if (!isPlainName(type))
        return nullptr;

    MaterialRoutineRecord *record = TVL_LoadMaterialRoutine(type, static_cast<int>(std::strlen(type)));
    // Having a record is not enough; it must also yield a material from these words. Only a record
    // that yielded none is deleted, and the search then goes on with the entry function.
    if (record != nullptr) {
        UniaxialMaterial *material = Tcl_addWrapperUniaxialMaterial(record, clientData, interp, argc, argv);
        if (material != nullptr) {
            found = true;
            return material;
        }
        deleteRoutineRecord(record);
    }

    // The function name is the type word with a fixed prefix: the type "MyMat" asks the library
    // "MyMat" for "TVL_MyMat", the same pattern as the cursor parsers below.
    std::string entry = std::string("TVL_") + type;
    void *libHandle = nullptr;
    void *function = nullptr;
    // Zero means success here. The pointer is tested as well because it is called a few steps
    // further down.
    if (loadExtensionFunction(type, entry.c_str(), &libHandle, &function) == 0 && function != nullptr) {
        found = true;
        // The compiler cannot check this cast. The loaded function must take no arguments, read
        // its words through the cursor and return a UniaxialMaterial pointer, or the call below
        // has undefined behaviour.
        auto creator = reinterpret_cast<MaterialCreator>(function);
        // Stored before the call, so the type stays known even if this first command has bad words
        // and the creator returns null.
        creators.push_back({type, creator});
        setParserCursorKeepBuilder(clientData, interp, 2, argc, argv, theDomain);
        return creator();
    }
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Cursor parsers of this family.

UniaxialMaterial *TVL_ElasticBilin() {
    // The count includes the tag: 4 words are the tag and the three P values, 7 words add the
    // three N values. Five or six words are refused, so the N values come together or not at all.
    int remaining = TVL_GetRemainingInputCount();
    if (remaining != 4 && remaining != 7) {
        errorStream << "WARNING incorrect num args want: uniaxialMaterial ElasticBilin tag E1P? E2P? eps2P? "
                       "<E1N? E2N? eps2N?>" << "\n";
        return nullptr;
    }
    int one = 1, tag;
    if (TVL_GetIntInput(&one, &tag) != 0) {
        errorStream << "WARNING invalid uniaxialMaterial ElasticBilin tag" << "\n";
        return nullptr;
    }
    // With the tag taken, 4 words leave 3 numbers and 7 words leave 6, which just fills data. The
    // count test above is what keeps this read inside the array.
    int numData = remaining - 1;
    double data[6];
    if (TVL_GetDoubleInput(&numData, data) != 0) {
        errorStream << "WARNING invalid double data: uniaxialMaterial ElasticBilin tag E2P eps2P <E2N? eps2N?>"
                    << "\n";
        return nullptr;
    }
    if (numData == 3)
        return new ElasticBilin(tag, data[0], data[1], data[2]);
    return new ElasticBilin(tag, data[0], data[1], data[2], data[3], data[4], data[5]);
}

UniaxialMaterial *TVL_ImpactMaterial() {
    // Five words are the tag and four numbers. More than five do not fail here; the dispatcher
    // passes the cursor position to SkippedWords once the parser is done.
    if (TVL_GetRemainingInputCount() < 5) {
        errorStream << "WARNING incorrect num args want: uniaxialMaterial ImpactMaterial ?tag $K1 $K2 $Delta_y $gap"
                    << "\n";
        return nullptr;
    }
    int one = 1, tag;
    if (TVL_GetIntInput(&one, &tag) != 0) {
        errorStream << "WARNING invalid uniaxialMaterial ImpactMaterial tag" << "\n";
        return nullptr;
    }
    int four = 4;
    double data[4];
    if (TVL_GetDoubleInput(&four, data) != 0) {
        errorStream << "WARNING invalid double data: for ImpactMaterial tag: " << tag << "\n";
        return nullptr;
    }
    // data holds K1, K2, Delta_y and gap in that order. Delta_y and gap must both lie strictly
    // below zero, so 0 is refused as well. When both are wrong only the gap is reported, because
    // it is tested first.
    if (data[3] >= 0.0) {
        errorStream << "ImpactMaterial::ImpactMaterial -- Initial gap size must be negative for compression-only "
                       "material\n";
        return nullptr;
    }
    if (data[2] >= 0.0) {
        errorStream << "ImpactMaterial::ImpactMaterial -- Yield displacement must be negative for compression-only "
                       "material\n";
        return nullptr;
    }
    return new ImpactMaterial(tag, data[0], data[1], data[2], data[3]);
}

UniaxialMaterial *TVL_MinMaxMaterial() {
    if (TVL_GetRemainingInputCount() < 2) {
        errorStream << "WARNING invalid uniaxialMaterial MinMaxMaterial $tag $otherTag <-min $minStrain> "
                       "<-max $maxStrain>" << "\n";
        return nullptr;
    }
    // One read fetches both tags: the new material's own, then that of the material to be wrapped,
    // which must already be defined.
    int two = 2, tags[2];
    if (TVL_GetIntInput(&two, tags) != 0) {
        errorStream << "WARNING invalid uniaxialMaterial MinMaxMaterial $tag $otherTag" << "\n";
        return nullptr;
    }
    UniaxialMaterial *other = findUniaxialMaterial(tags[1]);
    if (other == nullptr) {
        ModelTags::reportMissing("uniaxial material", tags[1]);
        return nullptr;
    }
    // These bounds stay in force when an option is not given. A repeated option overwrites the
    // earlier value, since target points straight at these variables.
    double minStrain = -1.0e16, maxStrain = 1.0e16;
    // Goes round only while there are words for both an option and its value. A single last word
    // is not read; the cursor stops in front of it and the dispatcher passes that position to
    // SkippedWords.
    while (TVL_GetRemainingInputCount() > 1) {
        char option[11];
        if (TVL_GetStringInput(option, 10) != 0) {
            errorStream << "WARNING invalid string option uniaxialMaterial MinMax tag: " << tags[0] << "\n";
            return nullptr;
        }
        // target selects the bound, so one read below serves both options. It stays null for a
        // word outside the three spellings of each option, such as "-mIn", and that refuses the
        // material.
        double *target = nullptr;
        if (std::strcmp(option, "-min") == 0 || std::strcmp(option, "-Min") == 0 || std::strcmp(option, "-MIN") == 0)
            target = &minStrain;
        else if (std::strcmp(option, "-max") == 0 || std::strcmp(option, "-Max") == 0 ||
                 std::strcmp(option, "-MAX") == 0)
            target = &maxStrain;
        if (target == nullptr) {
            errorStream << "WARNING invalid option:" << option << " uniaxialMaterial MinMax tag: " << tags[0] << "\n";
            return nullptr;
        }
        int one = 1;
        if (TVL_GetDoubleInput(&one, target) != 0) {
            errorStream << "WARNING invalid min value  uniaxialMaterial MinMax tag: " << tags[0] << "\n";
            return nullptr;
        }
    }
    return new MinMaxMaterial(tags[0], *other, minStrain, maxStrain);
}

UniaxialMaterial *TVL_Maxwell() {
    int one = 1, tag;
    if (TVL_GetIntInput(&one, &tag) != 0) {
        errorStream << "WARNING invalid uniaxialMaterial  Maxwell tag" << "\n";
        return nullptr;
    }
    // The four numbers are K, C, Alpha and the length, in that order; the test below looks at
    // data[3], the length.
    int four = 4;
    double data[4];
    if (TVL_GetDoubleInput(&four, data) != 0) {
        errorStream << "Invalid Args want: uniaxialMaterial Maxwell tag? K? C? Alpha? Length L?" << "\n";
        return nullptr;
    }
    // the relaxation exp(-dt K L^Alpha / C) takes the power of the length
    if (!(data[3] >= 0.0)) {
        // A length of 0 is accepted. A negative one has no real power for a fractional exponent,
        // such as -2 to the power 0.5, and the negated comparison refuses a NaN too.
        errorStream << "WARNING invalid Length - the length must not be negative\nuniaxialMaterial Maxwell: " << tag << "\n";
        return nullptr;
    }
    return new Maxwell(tag, data[0], data[1], data[2], data[3]);
}

UniaxialMaterial *TVL_ElasticMultiLinear() {
    const int remaining = TVL_GetRemainingInputCount();
    // A tag, two option words and one strain-stress pair make five words, so four or fewer cannot
    // hold a single point. This also keeps numPoints at 1 or more for the vectors below.
    if (remaining <= 4) {
        errorStream << "WARNING incorrect num args want: uniaxialMaterial " << "ElasticMultiLinear tag strainPoints stressPoints"
                    << "\n";
        return nullptr;
    }
    int one = 1, tag;
    if (TVL_GetIntInput(&one, &tag) != 0) {
        errorStream << "WARNING invalid uniaxialMaterial ElasticMultiLinear tag\n";
        return nullptr;
    }
    const char *label = "uniaxialMaterial ElasticMultiLinear: ";
    // The 3 takes off the tag, "-strain" and "-stress", and the rest is shared equally. Three
    // points make 9 words, and (9 - 3) / 2 = 3. Three strains with two stresses make 8 words, so
    // numPoints is 2 and the third strain is met where "-stress" is expected, which reports the
    // mismatch.
    int numPoints = (remaining - 3) / 2;
    // the option words are read whole, so a longer word is reported as it was written
    char word[256] = "";
    if (TVL_GetStringInput(word, sizeof(word) - 1) != 0 || std::strcmp(word, "-strain") != 0) {
        errorStream << "WARNING expecting -strain but got " << word << "\n" << label << tag << "\n";
        return nullptr;
    }
    // Both vectors get their full size first, because TVL_GetDoubleInput writes straight into
    // their storage.
    std::vector<double> strains(numPoints), stresses(numPoints);
    if (TVL_GetDoubleInput(&numPoints, strains.data()) != 0) {
        errorStream << "WARNING invalid strainPoints\n" << label << tag << "\n";
        return nullptr;
    }
    // Cleared so that a read which fails without writing does not show the earlier "-strain" in
    // the message.
    word[0] = '\0';
    if (TVL_GetStringInput(word, sizeof(word) - 1) != 0 || std::strcmp(word, "-stress") != 0) {
        errorStream << "WARNING expecting -stress but got " << word << "\n" << label << tag << "\n";
        return nullptr;
    }
    if (TVL_GetDoubleInput(&numPoints, stresses.data()) != 0) {
        errorStream << "WARNING invalid stressPoints\n" << label << tag << "\n";
        return nullptr;
    }
    // Tested after both lists have been read, so a misspelt option or a bad number is reported
    // ahead of a wrong count. A single point passes the word count at the top and is refused here.
    if (numPoints < 2 || numPoints > 64) {
        errorStream << "WARNING ElasticMultiLinear needs 2 to 64 points, got " << numPoints << "\n" << label << tag
                    << "\n";
        return nullptr;
    }
    // The increase must be strict, so equal neighbours are refused too: 0, 0.001, 0.001 fails at i
    // = 2.
    for (int i = 1; i < numPoints; i++) {
        if (!(strains[i] > strains[i - 1])) {
            errorStream << "WARNING strainPoints must increase from point to point\n" << label << tag << "\n";
            return nullptr;
        }
    }
    return new ElasticMultiLinear(tag, Vector(strains.data(), numPoints), Vector(stresses.data(), numPoints));
}

namespace {

// InitStrain and InitStress: tag otherTag value.
UniaxialMaterial *parseInitial(bool stress) {
    // name and value only serve the messages; stress decides at the end which class is built.
    const char *name = stress ? "InitStress" : "InitStrain";
    const char *value = stress ? "$sig0" : "$eps0";
    int two = 2, tags[2];
    if (TVL_GetIntInput(&two, tags) != 0) {
        errorStream << "WARNING invalid uniaxialMaterial " << name << "Material $tag $otherTag" << "\n";
        return nullptr;
    }
    // Looked up before the value is read, so a missing inner material is reported even when the
    // value is bad as well.
    UniaxialMaterial *other = findUniaxialMaterial(tags[1]);
    if (other == nullptr) {
        ModelTags::reportMissing("uniaxial material", tags[1]);
        return nullptr;
    }
    int one = 1;
    double v;
    if (TVL_GetDoubleInput(&one, &v) != 0) {
        errorStream << "Invalid Args want: uniaxialMaterial " << name << " $tag $otherTag " << value << "\n";
        return nullptr;
    }
    if (!stress)
        return new InitStrainMaterial(tags[0], *other, v);
    // Unlike InitStrain, this material can be refused after it has been constructed, so it is kept
    // in a local pointer until foundInitialStrain has been asked. Nobody else holds it at that
    // point, which is why a refusal has to delete it.
    auto *material = new InitStressMaterial(tags[0], *other, v);
    if (!material->foundInitialStrain()) {
        // the inner law cannot carry the stress (the search has said so): refuse the material
        delete material;
        return nullptr;
    }
    return material;
}

}  // namespace

// The keyword table stores plain CursorParser pointers, which cannot carry the stress flag, so
// each type gets a small function without arguments that supplies it.
UniaxialMaterial *TVL_InitStrainMaterial() { return parseInitial(false); }
UniaxialMaterial *TVL_InitStressMaterial() { return parseInitial(true); }

// ---------------------------------------------------------------------------------------------
// Family parsers.

namespace {

// Reads argv[first .. first+n-1] as doubles; reports the first bad one by name.
bool readValues(Tcl_Interp *interp, int argc, const char **argv, int first, int n, const char *const *names,
                double *values) {
    // The caller must have made sure that argc is at least first + n, since argv is read without a
    // test here, and names needs n entries. On false the values ahead of the bad word are already
    // written and the others are not, so the array must not be used.
    for (int i = 0; i < n; i++) {
        if (Tcl_GetDouble(interp, argv[first + i], &values[i]) != TCL_OK) {
            errorStream << "WARNING invalid " << names[i] << "\n";
            printCommand(argc, argv);
            return false;
        }
    }
    return true;
}

// A row serves to check a command before it is refused: first the number of words against minArgc,
// then each value, which is reported under its name if it is no number.
struct KalvexRow {
    const char *keyword;
    // A second accepted spelling, or nullptr when there is none; code that walks the rows has to
    // allow for the null.
    const char *alias;
    // Counts the whole command, including the command word, type and tag. The number of values is
    // thus minArgc - 3: the 7 of Hardening1 stands for 4 values.
    int minArgc;
    const char *usage;
    // Must hold at least as many names as libraryValueCount can return for the row, because the
    // reading loop stops as soon as the names run out.
    const char *names;  // the values in their order, blank-separated
};

// Library routines of the family that are not part of the program: recognised, then refused.
const KalvexRow kalvexLibraryRows[] = {
    {"Hardening1", "Hardening01", 7, "Want: uniaxialMaterial Hardening01 tag? E? sigY? Hiso? Hkin?", "E sigY Hiso Hkin"},
    {"Bond1", "Bond01", 15, "Want: uniaxialMaterial Bond01 tag? u1p? q1p? u2p? u3p? q3p? u1n? q1n? u2n? u3n? q3n? s0? bb?",
     "u1p q1p u2p u3p q3p u1n q1n u2n u3n q3n s0 bb"},
    {"Bond2", "Bond02", 17,
     "Want: uniaxialMaterial Bond02 tag? u1p? q1p? u2p? u3p? q3p? u1n? q1n? u2n? u3n? q3n? s0? bb? alp? aln?",
     "u1p q1p u2p u3p q3p u1n q1n u2n u3n q3n s0 bb alp aln"},
    {"Concrete1", "concrete01", 7, "Want: uniaxialMaterial Concrete01 tag? fpc? epsc0? fpcu? epscu?",
     "fpc epsc0 fpcu epscu"},
    {"concr2", nullptr, 10, "Want: uniaxialMaterial Concrete02 tag? fpc? epsc0? fpcu? epscu? rat? ft? Ets?",
     "fpc epsc0 fpcu epscu rat ft Ets"},
    {"Concrete3", "Concrete03", 13,
     "Want: uniaxialMaterial Concrete03 tag? fpc? epsc0? fpcu? epscu? rat? ft? epst0? ft0? beta? epstu?",
     "fpc epsc0 fpcu epscu rat ft epst0 ft0 beta epstu"},
    {"Hysteretic1", "Hysteretic01", 15,
     "Want: uniaxialMaterial Hysteretic01 tag? s1p? e1p? s2p? e2p? s1n? e1n? s2n? e1n? px? py? d1? d2?",
     "s1p e1p s2p e2p s1n e1n s2n e2n px py d1 d2"},
    {"Hysteretic2", "Hysteretic02", 19,
     "Want: uniaxialMaterial Hysteretic02 tag? s1p? e1p? s2p? e2p? s3p? e3p? s1n? e1n? s2n? e1n? s3n? e3n? px? py? "
     "d1? d2?",
     "s1p e1p s2p e2p s3p e3p s1n e1n s2n e2n s3n e3n px py d1 d2"},
    // Steel01 is the built-in law; the a-values are read from 10 words on
    {"Steel1", nullptr, 6, "Want: uniaxialMaterial Steel01 tag? fy? E? b? <a1? a2? a3? a4?>", "fy E b a1 a2 a3 a4"},
    // R0 cR1 cR2 from 9 words on, the a-values from 13
    {"steel2", nullptr, 6, "Want: uniaxialMaterial Steel02 tag? fy? E? b? <R0? cR1? cR2? <a1? a2? a3? a4?>>",
     "fy E b R0 cR1 cR2 a1 a2 a3 a4"},
};

// The number of values a library row reads from argc words: all of them, except Steel1 (3, or
// 7 from 10 words on) and steel2 (3, 6 from 9 words on, 10 from 13).
int libraryValueCount(const KalvexRow &row, int argc) {
    // With 9 words only fy, E and b are read and the three words after b are not looked at. With
    // 10 words seven values are read, from argv[3] to argv[9].
    if (std::strcmp(row.keyword, "Steel1") == 0)
        return argc >= 10 ? 7 : 3;
    // The larger count has to be tested first, since 13 words satisfy both conditions. With 12
    // words six values are read, up to argv[8]; with 13 it is ten, up to argv[12], so the reading
    // stays inside argv.
    if (std::strcmp(row.keyword, "steel2") == 0)
        return argc >= 13 ? 10 : argc >= 9 ? 6 : 3;
    return row.minArgc - 3;
}

// The comparison is case-sensitive, and types depend on that: "steel2" is a library row here while
// "Steel2" is found in the keyword table, and the same goes for "concrete01" and "Concrete01".
bool matches(const char *type, const char *keyword, const char *alias) {
    return std::strcmp(type, keyword) == 0 || (alias != nullptr && std::strcmp(type, alias) == 0);
}

}  // namespace

// The tag is read before the type word is looked at, so a tag that is no integer is reported here
// whatever family the type belongs to.
UniaxialMaterial *TclKalvexMaterialCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // A null result has two meanings: the type is not of this family, or it is and was refused
    // with a message. The caller cannot tell them apart and goes on asking its other families in
    // both cases.
    if (argc < 2)
        return nullptr;
    int tag;
    if (!readMaterialTagFirst(interp, argc, argv, tag))
        return nullptr;
    const char *type = argv[1];
    const bool plasticDamage = matches(type, "ConcretePlasticDamage", "PlasticDamage");
    const KalvexRow *libraryRow = nullptr;
    // There is no break, so the last matching row would win. The spellings in the rows all differ,
    // so at most one row can match, and a new row has to keep it that way.
    for (const auto &row : kalvexLibraryRows)
        if (matches(type, row.keyword, row.alias))
            libraryRow = &row;
    if (!plasticDamage && libraryRow == nullptr)
        return nullptr;  // not a type of this family

    // The words are checked before the refusal, so a wrong count or a bad number gets its own
    // message instead of the one about the library. This branch ends in null on each of its paths.
    if (libraryRow != nullptr) {
        if (argc < libraryRow->minArgc) {
            errorStream << "WARNING invalid number of arguments\n";
            printCommand(argc, argv);
            errorStream << libraryRow->usage << "\n";
            return nullptr;
        }
        std::istringstream names(libraryRow->names);
        std::string name;
        // The index is tested before the next name is taken. v is only a target for the conversion
        // and is dropped, as no material follows from these values.
        for (int i = 0; i < libraryValueCount(*libraryRow, argc) && names >> name; i++) {
            double v;
            if (Tcl_GetDouble(interp, argv[3 + i], &v) != TCL_OK) {
                errorStream << "WARNING invalid " << name.c_str() << "\n";
                printCommand(argc, argv);
                return nullptr;
            }
        }
        errorStream << "WARNING uniaxialMaterial " << type
                    << " - the KalvexMaterial library routine is not available in this build\n";
        return nullptr;
    }

    // Eleven words are the command, type and tag plus eight values, which stand in argv[3] to
    // argv[10].
    if (argc < 11) {
        errorStream << "WARNING invalid number of arguments\n";
        errorStream << "Want: uniaxialMaterial ConcretePlasticDamage tag? $Ec $Gf $Gc $ft $fcy $fc $ktcr $relax" << "\n";
        return nullptr;
    }
    static const char *const names[] = {"Ec", "Ft", "Fc", "ft_max", "fcy", "fc", "Ktcr", "relax"};
    double v[8];
    for (int i = 0; i < 8; i++) {
        if (Tcl_GetDouble(interp, argv[3 + i], &v[i]) != TCL_OK) {
            errorStream << "WARNING uniaxialMaterial ConcretePlasticDamage tag? $Ec $Ft $Fc $ft_max $fcy $fc $ktcr "
                           "$relax - invalid "
                        << names[i] << "\n";
            return nullptr;
        }
    }
    // Values that leave the law meaningless: no modulus, no fracture energy (divided by), no
    // tensile strength (divided by), compressive stresses not negative, a compressive strength
    // curve that does not exist (fc must lie beyond fcy), a negative relaxation factor.
    int bad = -1;
    // bad is an index into names, and the first failing test wins: Ec 30000 with Ft 0 gives bad =
    // 1 and prints "Ft". By the time validCompressionParameters is asked, fcy is known to be
    // negative. The negated comparisons refuse a NaN as well.
    if (!(v[0] > 0.0))
        bad = 0;
    else if (!(v[1] > 0.0))
        bad = 1;
    else if (!(v[2] > 0.0))
        bad = 2;
    else if (!(v[3] > 0.0))
        bad = 3;
    else if (!(v[4] < 0.0))
        bad = 4;
    else if (!PlasticDamageMaterial::validCompressionParameters(v[4], v[5]))
        bad = 5;
    else if (!(v[7] >= 0.0))
        bad = 7;
    if (bad >= 0) {
        errorStream << "WARNING uniaxialMaterial ConcretePlasticDamage tag? $Ec $Ft $Fc $ft_max $fcy $fc $ktcr "
                       "$relax - invalid "
                    << names[bad] << "\n";
        return nullptr;
    }
    return SkippedWords::built(new PlasticDamageMaterial(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), argc,
                               argv, 11);
}

// As the Kalvex parser, the tag before the type word.
UniaxialMaterial *TclSluvanMaterialCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // Of the types known here only Hardening2 and Hardening02 can yield a material; the others
    // have their words checked and are then refused. As in TclKalvexMaterialCommand, null stands
    // both for a refusal and for a type of another family.
    if (argc < 2)
        return nullptr;
    int tag;
    if (!readMaterialTagFirst(interp, argc, argv, tag))
        return nullptr;
    const char *type = argv[1];
    const bool hardening = matches(type, "Hardening2", "Hardening02");
    // numbers is how many values must follow the tag. routine is the name printed in the refusal
    // and also marks a known type: while it is null, the type is not one of the refused ones.
    int numbers = 0;
    const char *routine = nullptr;
    if (std::strcmp(type, "BiLinear") == 0) {
        numbers = 16;
        routine = "Bilinear";
    } else if (std::strcmp(type, "Clough1") == 0 || std::strcmp(type, "Clough2") == 0) {
        numbers = 16;
        routine = type;
    } else if (std::strcmp(type, "Pinch1") == 0) {
        numbers = 19;
        routine = type;
    }
    if (!hardening && routine == nullptr)
        return nullptr;  // not a type of this family

    if (hardening) {
        if (argc < 7) {
            errorStream << "WARNING invalid number of arguments\n";
            printCommand(argc, argv);
            errorStream << "Want: uniaxialMaterial Hardening02 tag? E? sigY? Hiso? Hkin?" << "\n";
            return nullptr;
        }
        static const char *const names[] = {"E", "sigY", "Hiso", "Hkin"};
        double v[4];
        // The count test above guarantees argv[3] to argv[6], which readValues relies on.
        if (!readValues(interp, argc, argv, 3, 4, names, v))
            return nullptr;
        // A yield stress of exactly 0 is accepted. When both values are bad the message names E
        // only, because it looks at v[0] first.
        if (!(v[0] > 0.0) || v[1] < 0.0) {  // the law needs a positive modulus and a yield stress >= 0
            errorStream << "WARNING invalid " << (v[0] > 0.0 ? "sigY" : "E") << "\n";
            printCommand(argc, argv);
            return nullptr;
        }
        return SkippedWords::built(new SluvanHardeningMaterial(tag, v[0], v[1], v[2], v[3], 0.0), argc, argv, 7);
    }

    // The 3 covers the command, type and tag, so BiLinear, Clough1 and Clough2 need 19 words and
    // Pinch1 needs 22.
    if (argc < 3 + numbers) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: uniaxialMaterial " << type << " tag? ..." << "\n";
        return nullptr;
    }
    // The values are converted only to find a bad word; v is overwritten each time round and never
    // used.
    for (int i = 0; i < numbers; i++) {
        double v;
        if (Tcl_GetDouble(interp, argv[3 + i], &v) != TCL_OK) {
            // The number printed is the position in the command, not among the values: a bad first
            // value is shown as data 3.
            errorStream << "WARNING invalid input, data " << 3 + i << "\n";
            printCommand(argc, argv);
            return nullptr;
        }
    }
    // the routine of this type is not part of the program: refuse the material
    errorStream << "SluvanMaterial::invokeSubroutine -- " << routine << " subroutine not yet linked\n";
    return nullptr;
}

// ---------------------------------------------------------------------------------------------

int TclUniaxialMaterialCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                               Domain *theDomain) {
    // Guarantees a type word at argv[1] and a word at index 2 for the cursor to stand on.
    if (argc < 3) {
        errorStream << "WARNING insufficient number of uniaxial material arguments\n";
        errorStream << "Want: uniaxialMaterial type? tag? <specific material args>" << "\n";
        return TCL_ERROR;
    }
    // The shared cursor is set on the tag before the type is looked at, so a cursor parser from
    // the table can start reading at once.
    setParserCursorKeepBuilder(clientData, interp, 2, argc, argv, theDomain);

    const char *type = argv[1];
    UniaxialMaterial *theMaterial = nullptr;
    const KeywordRow *row = nullptr;
    for (const auto &r : keywordTable) {
        if (std::strcmp(type, r.keyword) == 0) {
            row = &r;
            break;
        }
    }

    // A type found in the table is settled in this branch. If its parser returns null the command
    // fails without asking the families or the run-time loader, so loaded code cannot take over a
    // table keyword.
    if (row != nullptr) {
        // There is no default case: a route added to the enum but not here would leave theMaterial
        // null and end in TCL_ERROR.
        switch (row->route) {
        case Route::Elastic: theMaterial = parseElastic(interp, argc, argv, false); break;
        case Route::Elastic2: theMaterial = parseElastic(interp, argc, argv, true); break;
        case Route::ENT: theMaterial = parseENT(interp, argc, argv); break;
        case Route::ElasticPP: theMaterial = parseElasticPP(interp, argc, argv); break;
        case Route::ElasticPPGap: theMaterial = parseElasticPPGap(interp, argc, argv); break;
        case Route::Parallel: theMaterial = parseCombination(interp, argc, argv, false); break;
        case Route::Series: theMaterial = parseCombination(interp, argc, argv, true); break;
        case Route::Viscous: theMaterial = parseViscous(interp, argc, argv); break;
        case Route::PathIndependent: theMaterial = parsePathIndependent(interp, argc, argv); break;
        case Route::Cable: theMaterial = parseCable(interp, argc, argv); break;
        case Route::Parser:
            // a cursor parser leaves the cursor after the last word it read
            theMaterial = row->parser();
            // The position must be read after the parser has run, hence two statements. In a
            // single call C++ would not fix the order in which the parser call and the position
            // are evaluated.
            theMaterial = SkippedWords::built(theMaterial, argc, argv, theParserCursor.position);
            break;
        case Route::Inline: theMaterial = row->inlineParser(clientData, interp, argc, argv); break;
        // Returns directly, because the parser has dealt with the library itself. Leaving the
        // switch instead would meet the null test below and turn a success into TCL_ERROR.
        case Route::Command: return row->commandParser(clientData, interp, argc, argv);
        }
        if (theMaterial == nullptr)
            return TCL_ERROR;
    } else {
        // Each step runs only while theMaterial is null, so the first family to deliver wins and
        // the order decides between two that know the same word. A refusal by one of the first two
        // families also leaves null, so the later steps are still asked.
        theMaterial = TclKalvexMaterialCommand(clientData, interp, argc, argv);
        if (theMaterial == nullptr)
            theMaterial = TclSluvanMaterialCommand(clientData, interp, argc, argv);
        if (theMaterial == nullptr) {
            // This family reports an outcome beside the pointer, so a refusal can be told from an
            // unknown type. Refused ends the command at once; a null material with another outcome
            // goes on to the soil springs.
            const SnapOutcome snap = TclSnapMaterialCommand(clientData, interp, argc, argv, theMaterial);
            if (snap == SnapOutcome::Refused)
                return TCL_ERROR;
            if (theMaterial == nullptr) {
                const SoilSpringOutcome soil =
                    TclSoilSpringMaterialCommand(clientData, interp, argc, argv, theDomain, theMaterial);
                // Works like the snap refusal but also prints the general message, which the snap
                // branch leaves out.
                if (soil == SoilSpringOutcome::Refused) {
                    errorStream << "WARNING could not create uniaxialMaterial " << type << "\n";
                    return TCL_ERROR;
                }
            }
        }
        if (theMaterial == nullptr)
            theMaterial = TclModelBuilder_defineLimitStateMaterial(clientData, interp, argc, argv);
        if (theMaterial == nullptr) {
            bool found = false;
            // Reached only when the families above gave no material. It comes last because it may
            // load a library named after the type word.
            theMaterial = runTimeMaterial(clientData, interp, argc, argv, theDomain, found);
        }
        if (theMaterial == nullptr) {
            errorStream << "WARNING could not create uniaxialMaterial " << type << "\n";
            return TCL_ERROR;
        }
    }

    std::unique_ptr<UniaxialMaterial> made(theMaterial);  // until the library holds it
    // If the library refuses the material, it still belongs to made: it is printed while it exists
    // and destroyed when the function returns.
    if (!addUniaxialMaterial(*theMaterial)) {
        errorStream << "WARNING could not add uniaxialMaterial to the modelbuilder\n";
        errorStream << *theMaterial << "\n";
        return TCL_ERROR;
    }
    // Has to follow a successful add. Without it made would delete an object the library holds;
    // placed before the add, it would leak the material when the add fails.
    made.release();
    return TCL_OK;
}

// The keyword table, then the families of the fallback chain in the order it asks them: the
// refused library routines and the plastic-damage concrete, the refused routine materials and
// Hardening02 (both lists of TclKalvexMaterialCommand and TclSluvanMaterialCommand above), the snap
// family, the soil springs and LimitState.
std::vector<std::string> uniaxialMaterialKeywords() {
    // The table and the library rows are walked, so new rows appear here by themselves, whereas
    // the names written out below have to be kept in step by hand with the type tests they repeat.
    // Types loaded at run time are not listed.
    std::vector<std::string> names;
    for (const KeywordRow &r : keywordTable)
        names.push_back(r.keyword);
    names.push_back("ConcretePlasticDamage");
    names.push_back("PlasticDamage");
    for (const KalvexRow &row : kalvexLibraryRows) {
        names.push_back(row.keyword);
        if (row.alias != nullptr)
            names.push_back(row.alias);
    }
    // These six repeat the strings compared in TclSluvanMaterialCommand; a type added there has to
    // be added here too.
    for (const char *w : {"Hardening2", "Hardening02", "BiLinear", "Clough1", "Clough2", "Pinch1"})
        names.push_back(w);
    for (const std::string &w : snapMaterialKeywords())
        names.push_back(w);
    for (const std::string &w : soilSpringMaterialKeywords())
        names.push_back(w);
    names.push_back("LimitState");
    return names;
}

// Has the plain Tcl command signature and supplies the domain itself, taking activeDomain as it
// stands at the moment of the call.
int TclModelBuilder_uniaxialMaterial(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    return TclUniaxialMaterialCommand(clientData, interp, argc, argv, activeDomain);
}

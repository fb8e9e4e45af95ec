// Model commands that put loads into load patterns: load, eleLoad and imposedMotion.
#include <cstring>
#include <string>
#include "interpreter/ModelTags.h"
#include "interpreter/KeywordTables.h"
#include <vector>

#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Beam2dPointLoad.h"
#include "domain/Beam2dTempLoad.h"
#include "domain/Beam2dUniformLoad.h"
#include "domain/Beam3dPointLoad.h"
#include "domain/Beam3dUniformLoad.h"
#include "domain/BrickSelfWeight.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/ImposedMotionSP.h"
#include "domain/ImposedMotionSP1.h"
#include "domain/NodalLoad.h"
#include "domain/NodalLoadIter.h"
#include "domain/Node.h"
#include "domain/SelfWeight.h"
#include "domain/SurfaceLoader.h"
#include "domain/pattern/LoadPattern.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/WordRanges.h"

#include "domain/pattern/MultiSupportPattern.h"

// Reads the forces, then the options -const and -pattern, and only then looks up what the load
// refers to. The load is made last, so an error in the words leaves the pattern unchanged.
int TclModelBuilder_load(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // One force per dof of the node: the node's own count (a model may mix nodes of several
    // builders), the builder's while the node is not there (the domain then refuses the load).
    int nodeTag = 0;
    // A first look at the tag, needed because the node decides how many forces to expect. The null
    // interpreter keeps a failed read silent; the same word is read again below, where an error is
    // reported.
    const bool tagRead = argc > 1 && Tcl_GetInt(nullptr, argv[1], &nodeTag) == TCL_OK;
    Node *node = tagRead ? activeDomain->getNode(nodeTag) : nullptr;
    int ndf = node != nullptr ? node->getDofCount() : activeModelBuilder->getNDF();
    // The command name and the node tag come on top of the forces, so a node with 3 dofs needs at
    // least 5 words.
    if (argc < ndf + 2) {
        errorStream << "WARNING bad command - want: load nodeId " << ndf << " forces\n";
        if (node != nullptr)
            errorStream << "node " << nodeTag << " has " << ndf << " dofs\n";
        printCommand(argc, argv);
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[1], &nodeTag) != TCL_OK) {
        errorStream << "WARNING invalid nodeId: " << argv[1] << " - load nodeId " << ndf << " forces\n";
        return TCL_ERROR;
    }
    Vector forces(ndf);
    for (int k = 0; k < ndf; k++) {
        double f;
        if (Tcl_GetDouble(interp, argv[2 + k], &f) != TCL_OK) {
            errorStream << "WARNING invalid force " << k + 1 << " - load " << nodeTag << " " << ndf << " forces\n";
            return TCL_ERROR;
        }
        forces(k) = f;
    }
    // Index ndf + 2 is the first word after the forces. A number there suggests a list written for
    // a node with more dofs, so it is refused instead of being skipped like an unknown word.
    if (ndf + 2 < argc && SkippedWords::isNumber(argv[ndf + 2])) {
        errorStream << "WARNING more forces than the " << ndf << " dofs of node " << nodeTag << " - load " << nodeTag
                    << " " << ndf << " forces\n";
        printCommand(argc, argv);
        return TCL_ERROR;
    }
    bool isConstant = false;
    bool userPattern = false;
    int patternTag = 0;
    for (int i = ndf + 2; i < argc; i++) {
        if (strcmp(argv[i], "-const") == 0) {
            isConstant = true;
        } else if (strcmp(argv[i], "-pattern") == 0) {
            if (i + 1 >= argc || Tcl_GetInt(interp, argv[i + 1], &patternTag) != TCL_OK) {
                errorStream << "WARNING invalid patternTag - load " << nodeTag << " " << ndf
                            << " forces pattern patterntag\n";
                return TCL_ERROR;
            }
            userPattern = true;
            // Steps over the pattern tag, which would otherwise be read as an option of its own.
            i++;
        } else {
            // Continues from the position that warnOption returns; the loop's own increment then
            // moves on to the next word.
            i = SkippedWords::warnOption("load", nodeTag, argc, argv, i);
        }
    }
    // A tag given with -pattern wins over the current pattern, so a load with one can be given
    // while no pattern is active.
    if (!userPattern) {
        if (activeLoadPattern == nullptr) {
            errorStream << "WARNING no current load pattern - load " << nodeTag << " " << ndf << " forces\n";
            return TCL_ERROR;
        }
        patternTag = activeLoadPattern->getTag();
    }

    // Nodal load tags restart at 0 with every builder; a pattern made under an earlier builder may
    // already hold those tags, so the numbering then continues after its highest one.
    // what the load names, each said in one line (the Domain would print the load and more)
    if (activeDomain->getNode(nodeTag) == nullptr) {
        ModelTags::reportMissing("load " + std::to_string(nodeTag), "node", nodeTag);
        return TCL_ERROR;
    }
    LoadPattern *target = activeDomain->getLoadPattern(patternTag);
    if (target == nullptr) {
        ModelTags::reportMissing("load " + std::to_string(nodeTag), "load pattern", patternTag);
        return TCL_ERROR;
    }
    // The pattern is searched only if the next tag is already taken in it.
    if (target->hasNodalLoad(nodalLoadCounter)) {
        // Lifts the counter above the highest tag held, whatever order the loads come in: with the
        // counter at 0 and tags 0, 1 and 7 in the pattern it ends at 8.
        NodalLoadIter &held = target->getNodalLoads();
        for (NodalLoad *l; (l = held()) != nullptr;)
            if (l->getTag() >= nodalLoadCounter) nodalLoadCounter = l->getTag() + 1;
    }
    NodalLoad *load = new NodalLoad(nodalLoadCounter, nodeTag, forces, isConstant);
    // The Domain holds the load once this succeeds. On failure it is deleted here and the counter
    // stays put, so the next load uses the same tag.
    if (!activeDomain->addNodalLoad(load, patternTag)) {
        errorStream << "WARNING TclModelBuilder - could not add load to domain\n";
        printCommand(argc, argv);
        delete load;
        return TCL_ERROR;
    }
    nodalLoadCounter++;
    return TCL_OK;
}

namespace {
// Set by readEleLoadType and switched on by makeEleLoad; a new kind needs a branch in both.
enum EleLoadKind { BEAM_UNIFORM, BEAM_POINT, BRICK_W, SURFACE, SELF_WEIGHT, BEAM_TEMP };

// The values of one eleLoad type, read and checked before any load is made.
struct EleLoadValues {
    // Has no default: it is meaningful only after readEleLoadType has returned true.
    EleLoadKind kind;
    // What a slot holds depends on the kind and on ndm. A uniform load keeps wt, wa in 2D and wy,
    // wz, wx in 3D; a point load keeps P, xDivL, N in 2D and Py, Pz, xDivL, N in 3D. The zeros
    // serve as defaults for optional values that are left out.
    double v[4] = {0.0, 0.0, 0.0, 0.0};
    int count = 0;  // number of temperatures for -beamTemp
};

// Running out of words is fine and leaves `value` as it was. A word that is present must be a
// number, though: in 2D "-beamUniform -3.0 abc" fails on the second value instead of ignoring it.
bool readOptional(Tcl_Interp *interp, int argc, const char **argv, int at, double &value, const char *msg) {
    if (at >= argc)
        return true;
    if (Tcl_GetDouble(interp, argv[at], &value) != TCL_OK) {
        errorStream << msg;
        return false;
    }
    return true;
}

// Differs from readOptional in that a missing word is an error as well, reported with the same
// message as an unreadable one.
bool readRequired(Tcl_Interp *interp, int argc, const char **argv, int at, double &value, const char *msg) {
    if (at >= argc || Tcl_GetDouble(interp, argv[at], &value) != TCL_OK) {
        errorStream << msg;
        return false;
    }
    return true;
}

// Makes a new load for one element from the values already checked, and passes it to the caller to
// add or delete. The value slots follow the order of the words, whereas the constructors place the
// element tag among them, so the argument order differs from case to case.
ElementalLoad *makeEleLoad(const EleLoadValues &val, int ndm, int tag, int eleTag) {
    switch (val.kind) {
    case BEAM_UNIFORM:
        // Only 2 and 3 get this far for beam loads, since readEleLoadType refuses other
        // dimensions, so what is not 2 is 3.
        if (ndm == 2)
            return new Beam2dUniformLoad(tag, val.v[0], val.v[1], eleTag);
        return new Beam3dUniformLoad(tag, val.v[0], val.v[1], val.v[2], eleTag);
    case BEAM_POINT:
        if (ndm == 2)
            return new Beam2dPointLoad(tag, val.v[0], val.v[1], eleTag, val.v[2]);
        return new Beam3dPointLoad(tag, val.v[0], val.v[1], val.v[2], eleTag, val.v[3]);
    case BRICK_W:
        return new BrickSelfWeight(tag, eleTag);
    case SURFACE:
        return new SurfaceLoader(tag, eleTag);
    case SELF_WEIGHT:
        return new SelfWeight(tag, eleTag);
    case BEAM_TEMP:
        // The number of temperatures selects the constructor: 4, 2 or, as the remaining case, 1.
        if (val.count == 4)
            return new Beam2dTempLoad(tag, val.v[0], val.v[1], val.v[2], val.v[3], eleTag);
        if (val.count == 2)
            return new Beam2dTempLoad(tag, val.v[0], val.v[1], eleTag);
        return new Beam2dTempLoad(tag, val.v[0], eleTag);
    }
    // Reached only if kind holds a value outside the enumeration.
    return nullptr;
}

// Reads the type word at argv[at] and its values; `end` is set to the position after the last word
// the type can read (its optional values included).
bool readEleLoadType(Tcl_Interp *interp, int argc, const char **argv, int at, int ndm, EleLoadValues &val,
                     int &end) {
    const char *type = argv[at];
    int p = at + 1;
    // The right end for types without values of their own; the beam types move it on below.
    end = p;
    if (strcmp(type, "-beamUniform") == 0 || strcmp(type, "beamUniform") == 0) {
        val.kind = BEAM_UNIFORM;
        // Counts the optional value even when it is absent, so `end` may lie beyond argc. In 2D
        // "eleLoad -ele 1 -type -beamUniform -5" has argc 6 and p at 5, which puts `end` at 7.
        end = p + (ndm == 2 ? 2 : 3);
        if (ndm == 2)
            return readRequired(interp, argc, argv, p, val.v[0], "WARNING eleLoad - invalid wt for beamUniform \n") &&
                   readOptional(interp, argc, argv, p + 1, val.v[1], "WARNING eleLoad - invalid wa for beamUniform \n");
        if (ndm == 3)
            return readRequired(interp, argc, argv, p, val.v[0], "WARNING eleLoad - invalid wy for beamUniform \n") &&
                   readRequired(interp, argc, argv, p + 1, val.v[1], "WARNING eleLoad - invalid wz for beamUniform \n") &&
                   readOptional(interp, argc, argv, p + 2, val.v[2], "WARNING eleLoad - invalid wx for beamUniform \n");
        errorStream << "WARNING eleLoad beamUniform currently only valid only for ndm=2 or 3\n";
        return false;
    }
    if (strcmp(type, "-beamPoint") == 0 || strcmp(type, "beamPoint") == 0) {
        val.kind = BEAM_POINT;
        // One more than the required values, for the optional N: P and xDivL in 2D, or Py, Pz and
        // xDivL in 3D.
        end = p + (ndm == 2 ? 3 : 4);
        double xDivL;
        if (ndm == 2) {
            if (!readRequired(interp, argc, argv, p, val.v[0], "WARNING eleLoad - invalid P for beamPoint\n") ||
                !readRequired(interp, argc, argv, p + 1, val.v[1], "WARNING eleLoad - invalid xDivL for beamPoint\n") ||
                !readOptional(interp, argc, argv, p + 2, val.v[2], "WARNING eleLoad - invalid N for beamPoint\n"))
                return false;
            xDivL = val.v[1];
        } else if (ndm == 3) {
            if (!readRequired(interp, argc, argv, p, val.v[0], "WARNING eleLoad - invalid Py for beamPoint\n") ||
                !readRequired(interp, argc, argv, p + 1, val.v[1], "WARNING eleLoad - invalid Pz  for beamPoint\n") ||
                !readRequired(interp, argc, argv, p + 2, val.v[2], "WARNING eleLoad - invalid xDivL for beamPoint\n") ||
                !readOptional(interp, argc, argv, p + 3, val.v[3], "WARNING eleLoad - invalid N for beamPoint\n"))
                return false;
            xDivL = val.v[2];
        } else {
            errorStream << "WARNING eleLoad beamPoint type currently only valid only for ndm=2 or 3\n";
            return false;
        }
        // The position is a fraction of the element's length, and both ends, 0.0 and 1.0, are
        // accepted.
        if (xDivL < 0.0 || xDivL > 1.0) {
            errorStream << "WARNING eleLoad - invalid xDivL of " << xDivL
                        << " for beamPoint (valid range [0.0, 1.0]\n";
            return false;
        }
        return true;
    }
    if (strcmp(type, "-BrickW") == 0) {
        val.kind = BRICK_W;
        return true;
    }
    if (strcmp(type, "-surfaceLoad") == 0 || strcmp(type, "-SurfaceLoad") == 0) {
        val.kind = SURFACE;
        return true;
    }
    if (strcmp(type, "-selfWeight") == 0 || strcmp(type, "-SelfWeight") == 0) {
        val.kind = SELF_WEIGHT;
        return true;
    }
    if (strcmp(type, "-beamTemp") == 0) {
        val.kind = BEAM_TEMP;
        if (ndm != 2) {
            errorStream << "WARNING eleLoad -beamTempLoad type currently only valid only for ndm=2\n";
            return false;
        }
        // This type takes what is left of the command, and the number of words decides their
        // meaning. An extra word is therefore not skipped: it changes the count, and 3 words or
        // more than 4 are refused.
        int n = argc - p;
        if (n != 4 && n != 2 && n != 1) {
            errorStream << "WARNING eleLoad -beamTempLoad invalid number of temperature aguments,/n looking for 0, 1, "
                           "2 or 4 arguments.\n";
            return false;
        }
        static const char *names4[4] = {"Ttop1 ", "Tbot1 ", "Ttop2 ", "Tbot2 "};
        static const char *names2[2] = {"Ttop ", "Tbot "};
        for (int k = 0; k < n; k++)
            if (Tcl_GetDouble(interp, argv[p + k], &val.v[k]) != TCL_OK) {
                // The same position has a different name in each form, so the message picks it by
                // the count: the second word is Tbot1 of four but Tbot of two.
                const char *name = n == 4 ? names4[k] : (n == 2 ? names2[k] : "T ");
                errorStream << "WARNING eleLoad - invalid " << name << argv[p + k] << " for -beamTemp\n";
                return false;
            }
        val.count = n;
        // Nothing is left over for the caller to warn about, as each remaining word was read as a
        // temperature.
        end = argc;
        return true;
    }
    errorStream << "WARNING eleLoad - unknown load type " << type
                << " (-beamUniform, -beamPoint, -beamTemp, -BrickW, -surfaceLoad, -selfWeight)\n";
    return false;
}
}  // namespace

// The words of the load-type chain above (the word after -type), in its order.
std::vector<std::string> eleLoadKeywords() {
    // Nothing ties this list to the comparisons in readEleLoadType, so a spelling added there has
    // to be added here by hand.
    return {"-beamUniform", "beamUniform", "-beamPoint", "beamPoint", "-BrickW", "-surfaceLoad", "-SurfaceLoad",
            "-selfWeight", "-SelfWeight", "-beamTemp"};
}

// Works in stages: collect the element tags, read the type and its values once, check that the
// elements exist, then add one load per tag to the active pattern. If an addition fails midway,
// the loads this command added before it are removed.
int TclModelBuilder_eleLoad(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (activeLoadPattern == nullptr) {
        errorStream << "WARNING no active load pattern - eleLoad\n";
        return TCL_ERROR;
    }
    int ndm = activeModelBuilder->getNDM();

    // The element list: any mix of "-ele tag..." and "-range start end", duplicates kept.
    std::vector<int> elements;
    elements.reserve(16);
    int i = 1;
    while (i < argc) {
        if (strcmp(argv[i], "-ele") == 0) {
            i++;
            int tag;
            // Reads tags up to the first word that is no integer, usually the next option. The
            // message of that failed read is cleared after the loop.
            while (i < argc && Tcl_GetInt(interp, argv[i], &tag) == TCL_OK) {
                elements.push_back(tag);
                i++;
            }
            Tcl_ResetResult(interp);
        } else if (strcmp(argv[i], "-range") == 0) {
            int start, end;
            if (i + 1 >= argc || Tcl_GetInt(interp, argv[i + 1], &start) != TCL_OK) {
                errorStream << "WARNING eleLoad -range invalid eleStart " << (i + 1 < argc ? argv[i + 1] : "") << "\n";
                return TCL_ERROR;
            }
            if (i + 2 >= argc || Tcl_GetInt(interp, argv[i + 2], &end) != TCL_OK) {
                errorStream << "WARNING eleLoad -range invalid eleEnd " << (i + 2 < argc ? argv[i + 2] : "") << "\n";
                return TCL_ERROR;
            }
            // A range may only name elements that could exist: it is bounded by the element count.
            if (end >= start && static_cast<long long>(end) - start + 1 > activeDomain->getNumElements()) {
                // The span is computed in long long because it may not fit an int: "-range 0
                // 2147483647" covers 2147483648 tags. The check also stops such a range before the
                // list is filled.
                errorStream << "WARNING eleLoad -range " << start << " " << end << " names more elements than the "
                            << activeDomain->getNumElements() << " of the model\n";
                return TCL_ERROR;
            }
            // A range whose end lies below its start adds no tags and raises no error.
            for (int tag = start; tag <= end; tag++) {
                elements.push_back(tag);
                if (tag == end)
                    break;  // end may be INT_MAX
            }
            i += 3;
        } else {
            // The first word that is neither option ends the element part and must be -type, so
            // elements cannot be listed after the type.
            break;
        }
    }
    if (i >= argc || strcmp(argv[i], "-type") != 0) {
        errorStream << "WARNING eleLoad - expecting -type option but got " << (i < argc ? argv[i] : "") << "\n";
        return TCL_ERROR;
    }
    i++;
    if (i >= argc) {
        errorStream << "WARNING eleLoad - expecting a load type after -type\n";
        return TCL_ERROR;
    }
    EleLoadValues values;
    int unread;
    // Reads one set of values that serves the whole element list. The index i stays on the type
    // word, which the closing warning quotes.
    if (!readEleLoadType(interp, argc, argv, i, ndm, values, unread))
        return TCL_ERROR;

    // Every element named must exist before any load is made.
    for (int tag : elements)
        if (activeDomain->getElement(tag) == nullptr) {
            // Tags inside a range are held to this as well, so a range with a gap in the numbering
            // is refused as a whole.
            ModelTags::reportMissing("eleLoad", "element", tag);
            return TCL_ERROR;
        }

    int patternTag = activeLoadPattern->getTag();
    std::vector<int> added;
    // A tag listed twice gets two loads, each with its own load tag. With an empty list the loop
    // does nothing and the command still succeeds.
    for (int eleTag : elements) {
        ElementalLoad *load = makeEleLoad(values, ndm, elementalLoadCounter, eleTag);
        if (!activeDomain->addElementalLoad(load, patternTag)) {
            errorStream << "WARNING eleLoad - could not add following load to domain:\n ";
            // The load is printed while it still exists, as the next line deletes it.
            load->Print(errorStream, 0);
            delete load;
            // leave the pattern as it was
            for (int t : added)
                delete activeDomain->removeElementalLoad(t, patternTag);
            return TCL_ERROR;
        }
        // Remembered for a possible rollback: if the third of five loads is refused, the first two
        // are taken out again. The counter is not wound back then, so their tags are not given out
        // a second time.
        added.push_back(elementalLoadCounter);
        elementalLoadCounter++;
    }
    // words after the values of the type are ignored
    SkippedWords::warnRest("eleLoad", "", argc, argv, unread, std::string("beyond the values of ") + argv[i]);
    return TCL_OK;
}

// Makes a support follow a ground motion of the multi-support pattern now being defined. Node,
// dof, pattern and motion are all checked before the constraint is created.
int TclModelBuilder_imposedMotion(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 4) {
        errorStream << "WARNING bad command - want: imposedMotion nodeId dofID gMotionID\n";
        printCommand(argc, argv);
        return TCL_ERROR;
    }
    int nodeTag, dof, gMotionTag;
    if (Tcl_GetInt(interp, argv[1], &nodeTag) != TCL_OK) {
        errorStream << "WARNING invalid nodeId: " << argv[1] << " - imposedMotion nodeId dofID gMotionID\n";
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[2], &dof) != TCL_OK) {
        errorStream << "WARNING invalid dofId: " << argv[2] << " -  imposedMotion " << nodeTag
                    << " dofID gMotionID\n";
        return TCL_ERROR;
    }
    // Converted before it is checked, so the messages print argv[2], the number as the user typed
    // it.
    dof = indexFromOneBased(dof);
    if (Tcl_GetInt(interp, argv[3], &gMotionTag) != TCL_OK) {
        errorStream << "WARNING invalid gMotionID: " << argv[3] << " -  imposedMotion " << nodeTag
                    << " dofID gMotionID\n";
        return TCL_ERROR;
    }
    // Recognised only as the fifth and last word; it selects the ImposedMotionSP1 class over
    // ImposedMotionSP.
    bool alternative = argc == 5 && strcmp(argv[4], "-other") == 0;

    Node *node = activeDomain->getNode(nodeTag);
    if (node == nullptr) {
        ModelTags::reportMissing(ModelTags::head(argc, argv, 2), "node", nodeTag);
        return TCL_ERROR;
    }
    // The index counts from 0 here, so a node with 3 dofs accepts the typed values 1 to 3.
    if (dof < 0 || dof >= node->getDofCount()) {
        errorStream << "WARNING invalid dofId: " << argv[2]
                    << " dof specified cannot be <= 0 or greater than num dof at nod\n ";
        return TCL_ERROR;
    }
    // Comes from its own pointer and not from activeLoadPattern, which the other load commands
    // use.
    LoadPattern *pattern = activeMultiSupportPattern;
    if (pattern == nullptr) {
        errorStream << "WARNING imposedMotion - no current multi-support pattern: give imposedMotion inside the "
                       "body of a MultipleSupport pattern\n";
        return TCL_ERROR;
    }
    // The constraint reads its motion from the pattern at every step; without one the support
    // would stand still through the whole analysis.
    if (pattern->getMotion(gMotionTag) == nullptr) {
        ModelTags::reportMissing(ModelTags::head(argc, argv, 4), "ground motion", gMotionTag);
        return TCL_ERROR;
    }
    // Both classes are handled through their common base, so adding and cleaning up is written
    // once. The pattern holds the constraint once it is accepted; otherwise it is deleted here.
    SP_Constraint *sp = nullptr;
    if (alternative)
        sp = new ImposedMotionSP1(nodeTag, dof, pattern->getTag(), gMotionTag);
    else
        sp = new ImposedMotionSP(nodeTag, dof, pattern->getTag(), gMotionTag);
    if (!pattern->addSP_Constraint(sp)) {
        errorStream << "WARNING could not add SP_Constraint to pattern\n";
        printCommand(argc, argv);
        delete sp;
        return TCL_ERROR;
    }
    // Starts after the last word that was used: index 5 when -other was read, otherwise 4.
    SkippedWords::warnRest("imposedMotion", nodeTag, argc, argv, alternative ? 5 : 4);
    return TCL_OK;
}

/*
 * Parses the limitCurve command into axial, three-point or shear curves, and the LimitState form
 * of uniaxialMaterial, which can refer to such a curve by tag. Each curve type checks its word
 * count, reads its own words through a shared reader, passes the common tail to one routine and
 * registers the result in the limit-curve library. A curve must therefore be defined before the
 * material that names it. The first bad word ends a command with a message, and nothing is built
 * or registered.
 */
#include "interpreter/material/uniaxial/limitcurve/LimitCurveCommands.h"
#include "interpreter/ModelTags.h"
#include "interpreter/KeywordTables.h"

#include <cstring>
#include <vector>

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/material/uniaxial/limitcurve/TclScriptVariableSetter.h"
#include "material/uniaxial/hysteretic/TrilinearEnvelope.h"
#include "material/uniaxial/limitcurve/AxialCurve.h"
#include "material/uniaxial/limitcurve/LimitCurveLibrary.h"
#include "material/uniaxial/limitcurve/LimitStateMaterial.h"
#include "material/uniaxial/limitcurve/ShearCurve.h"
#include "material/uniaxial/limitcurve/ThreePointCurve.h"
#include "interpreter/WordRanges.h"

namespace {

// One setter per interpreter, kept to the end of the process: curve copies inside materials
// hold it, and may still be destroyed during the exit. The table itself is never destroyed, so
// it outlives every static destructor and the setters stay reachable.
ScriptVariableSetter *variablesOf(Tcl_Interp *interp) {
    // One entry pairs an interpreter with its setter. The search is linear and compares the
    // interpreter pointers.
    struct Entry {
        Tcl_Interp *interp;
        TclScriptVariableSetter *setter;
    };
    static std::vector<Entry> *table = new std::vector<Entry>();
    for (const Entry &e : *table)
        if (e.interp == interp)
            return e.setter;
    // The table stores pointers, so when the vector grows and moves its entries, the setters
    // already handed out stay where they are.
    table->push_back({interp, new TclScriptVariableSetter(interp)});
    return table->back().setter;
}

// Reads the words of one limitCurve command in order; the first that cannot be read is reported
// with its message, the prefix and the tag.
class CurveWords {
  public:
    // The two prefixes differ only in their first letter for the ThreePoint and Shear curves and
    // are the same for Axial; lowerPrefix chooses between them for each message.
    CurveWords(Tcl_Interp *interp, int argc, const char **argv, const char *upper, const char *lower)
        : interp(interp), argc(argc), argv(argv), upper(upper), lower(lower) {}

    // Zero until the command has read its tag, which each curve parser does before it reads any
    // other word, so that later messages carry the right tag.
    int tag = 0;

    // The bound on pos turns a missing word into the same failure as an unreadable one. This is
    // what makes the node words required: a ThreePoint command of 15 words with defType 2 reads
    // ndI at argv[14], then fails on node J at position 15.
    bool readInt(int pos, int &value, const char *message, bool lowerPrefix = false) {
        if (pos < argc && Tcl_GetInt(interp, argv[pos], &value) == TCL_OK)
            return true;
        fail(message, lowerPrefix);
        return false;
    }
    bool readDouble(int pos, double &value, const char *message, bool lowerPrefix = false) {
        if (pos < argc && Tcl_GetDouble(interp, argv[pos], &value) == TCL_OK)
            return true;
        fail(message, lowerPrefix);
        return false;
    }
    void fail(const char *message, bool lowerPrefix = false) const {
        errorStream << message << (lowerPrefix ? lower : upper) << tag << "\n";
    }

  private:
    Tcl_Interp *interp;
    int argc;
    const char **argv;
    const char *upper, *lower;
};

// The words shared by the three types from Kdeg on: Kdeg Fres defType forType [ndI ndJ dof
// perpDirn], the node words read only with defType 2 and then required.
struct CommonWords {
    // The node fields stay 0 when defType is 1 and are still passed on to the curve's constructor.
    double Kdeg = 0.0, Fres = 0.0;
    int defType = 0, forType = 0, ndI = 0, ndJ = 0, dof = 0, perpDirn = 0;
};

// Reads from argv[pos] up to argv[pos + 3], or up to argv[pos + 7] with defType 2. The caller
// passes the position of Kdeg: 5 for Axial, 10 for the other two. False means that the message has
// already been written.
bool readCommon(CurveWords &w, int pos, CommonWords &c, bool positiveKdegAllowed) {
    if (!w.readDouble(pos, c.Kdeg, "WARNING invalid degrading slope Kdeg\n") ||
        !w.readDouble(pos + 1, c.Fres, "WARNING invalid residual capacity Fres\n") ||
        !w.readInt(pos + 2, c.defType, "WARNING invalid deformation type defType\n") ||
        !w.readInt(pos + 3, c.forType, "WARNING invalid force type forType\n"))
        return false;
    // This has to come before the slope check, which depends on defType, and before the node
    // words, whose presence it decides.
    if (c.defType != 1 && c.defType != 2) {
        w.fail("WARNING invalid deformation type defType\n");
        return false;
    }
    if (c.forType < 0 || c.forType > 2) {
        w.fail("WARNING invalid force type forType\n");
        return false;
    }
    // a zero slope divides the post-failure strain; a positive one is the column stiffness only
    // for the shear curve watching a drift
    if (c.Kdeg == 0.0 || (c.Kdeg > 0.0 && !(positiveKdegAllowed && c.defType == 2))) {
        w.fail("WARNING invalid degrading slope Kdeg\n");
        return false;
    }
    if (c.defType == 2) {
        if (!w.readInt(pos + 4, c.ndI, "WARNING invalid node I\n") ||
            !w.readInt(pos + 5, c.ndJ, "WARNING invalid node J\n") ||
            !w.readInt(pos + 6, c.dof, "WARNING invalid degree of freedom for drift\n") ||
            !w.readInt(pos + 7, c.perpDirn, "WARNING invalid direction for column length\n"))
            return false;
    }
    return true;
}

// The node words (ndI ndJ dof perpDirn) at argv[from .. end) of a curve whose defType is not 2
// are not read.
void warnUnreadNodeWords(int argc, const char **argv, const CommonWords &c, int from, int end) {
    // end is cut to argc because the optional words may stop early: a ThreePoint command of 16
    // words with defType 1 warns about argv[14] and argv[15] only. Words after end, such as delta,
    // are left out because they are read.
    if (c.defType != 2 && from < end)
        SkippedWords::warnRest(SkippedWords::commandName(argv, 2), argv[2], end < argc ? end : argc, argv, from,
                               "a node word, read only with defType 2");
}

// Takes over the curve: a refused one is printed and then deleted, in that order because the
// message reads the object. An accepted one is left to the library.
int addCurve(LimitCurve *curve) {
    if (AddLimitCurve(curve) != 0) {
        errorStream << "WARNING could not add limitCurve to the domain\n";
        errorStream << *curve << "\n";
        delete curve;
        return TCL_ERROR;
    }
    return TCL_OK;
}

// The optional words are positional, so delta at argv[13] can be given only after four node words.
// With defType 1 those four are mere fillers: they are skipped with a warning, while delta is
// still read.
int axialCurve(Tcl_Interp *interp, int argc, const char **argv) {
    // Nine words end at forType, 13 add the node words, 14 add delta and 15 add eleRemove. Counts
    // of 10 to 12 would cut the node words short and are refused.
    if (argc != 9 && argc != 13 && argc != 14 && argc != 15) {
        errorStream << "WARNING invalid number of arguments\n";
        errorStream << "Want: limitCurve Axial tag? eleTag? Fsw? Kdeg? Fres? defType? forType?" << "\n";
        errorStream << "<ndI? ndJ? dof? perpDirn? delta? eleRemove?>" << "\n";
        return TCL_ERROR;
    }
    CurveWords w(interp, argc, argv, "LimitCurve Axial: ", "LimitCurve Axial: ");
    if (Tcl_GetInt(interp, argv[2], &w.tag) != TCL_OK) {
        errorStream << "WARNING invalid Axial LimitCurve tag" << "\n";
        return TCL_ERROR;
    }
    int eleTag, eleRemove = 0;
    double Fsw, delta = 0.0;
    CommonWords c;
    if (!w.readInt(3, eleTag, "WARNING invalid element tag for associated beam-column element (eleTag)\n") ||
        !w.readDouble(4, Fsw, "WARNING invalid Fsw\n") || !readCommon(w, 5, c, false))
        return TCL_ERROR;
    // delta and eleRemove keep their zero defaults when the command stops before them.
    if (argc >= 14 && !w.readDouble(13, delta, "WARNING invalid shift in drift surface (delta)\n"))
        return TCL_ERROR;
    if (argc == 15 && !w.readInt(14, eleRemove, "WARNING invalid element removal option\n"))
        return TCL_ERROR;
    warnUnreadNodeWords(argc, argv, c, 9, 13);
    // Only the axial curve is given the script-variable setter of the calling interpreter; the
    // other two constructors take none.
    return addCurve(new AxialCurve(variablesOf(interp), w.tag, eleTag, activeDomain, Fsw, c.Kdeg, c.Fres, c.defType,
                                   c.forType, c.ndI, c.ndJ, indexFromOneBased(c.dof), indexFromOneBased(c.perpDirn), delta, eleRemove));
}

// Counts from 14 to 18 all pass the first test, including those that stop among the node words.
// Such a command is refused later if defType is 2, and only draws a warning if it is 1.
int threePointCurve(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 14 || argc > 18) {
        errorStream << "WARNING insufficient arguments\n";
        errorStream << "Want: limitCurve ThreePoint tag? eleTag? x1? y1? x2? y2? x3? y3?"
                    << "Kdeg? Fres? defType? forType?" << "\n";
        errorStream << "<ndI? ndJ? dof? perpDirn?>" << "\n";
        return TCL_ERROR;
    }
    CurveWords w(interp, argc, argv, "LimitCurve ThreePoint: ", "limitCurve ThreePoint: ");
    if (Tcl_GetInt(interp, argv[2], &w.tag) != TCL_OK) {
        errorStream << "WARNING invalid limitCurve ThreePoint tag" << "\n";
        return TCL_ERROR;
    }
    int eleTag;
    // Holds x1, y1, x2, y2, x3, y3 in command order, from argv[4] to argv[9]; messages follows the
    // same order, so one index serves both.
    double p[6];
    static const char *const messages[] = {"WARNING invalid x1\n", "WARNING invalid y1\n", "WARNING invalid x2\n",
                                           "WARNING invalid y2\n", "WARNING invalid x3\n", "WARNING invalid y3\n"};
    if (!w.readInt(3, eleTag, "WARNING invalid element tag for associated beam-column element (eleTag)\n"))
        return TCL_ERROR;
    for (int i = 0; i < 6; i++)
        if (!w.readDouble(4 + i, p[i], messages[i], true))
            return TCL_ERROR;
    CommonWords c;
    if (!readCommon(w, 10, c, false))
        return TCL_ERROR;
    warnUnreadNodeWords(argc, argv, c, 14, 18);
    return addCurve(new ThreePointCurve(w.tag, eleTag, activeDomain, p[0], p[1], p[2], p[3], p[4], p[5], c.Kdeg,
                                        c.Fres, c.defType, c.forType, c.ndI, c.ndJ, indexFromOneBased(c.dof), indexFromOneBased(c.perpDirn)));
}

// Accepts the same layout as the three-point curve from Kdeg on, plus delta as a nineteenth word.
// delta is read only at that full count, so the four node positions must be filled even when
// defType 1 leaves them unread.
int shearCurve(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 14 || argc > 19) {
        errorStream << "WARNING insufficient arguments\n";
        errorStream << "Want: limitCurve Shear tag? eleTag? rho? fc? b? h? d? Fsw? "
                    << "Kdeg? Fres? defType? forType?" << "\n";
        errorStream << "<ndI? ndJ? dof? perpDirn? delta?>" << "\n";
        return TCL_ERROR;
    }
    CurveWords w(interp, argc, argv, "LimitCurve Shear: ", "limitCurve Shear: ");
    if (Tcl_GetInt(interp, argv[2], &w.tag) != TCL_OK) {
        errorStream << "WARNING invalid limitCurve Shear tag" << "\n";
        return TCL_ERROR;
    }
    int eleTag;
    // v holds rho, fc, b, h, d and Fsw in that order, so the positivity test further down looks at
    // v[1], v[2] and v[3].
    double v[6], delta = 0.0;
    static const char *const messages[] = {"WARNING invalid trans reinf ratio\n", "WARNING invalid concrete strength\n",
                                           "WARNING invalid b\n", "WARNING invalid h\n", "WARNING invalid d\n",
                                           "WARNING invalid Fsw\n"};
    if (!w.readInt(3, eleTag, "WARNING invalid element tag for associated beam-column element (eleTag)\n"))
        return TCL_ERROR;
    for (int i = 0; i < 6; i++)
        if (!w.readDouble(4 + i, v[i], messages[i], true))
            return TCL_ERROR;
    CommonWords c;
    // The true flag lets a positive Kdeg through, provided defType is 2.
    if (!readCommon(w, 10, c, true))
        return TCL_ERROR;
    if (argc == 19 && !w.readDouble(18, delta, "WARNING invalid shift in drift surface (delta)\n"))
        return TCL_ERROR;
    // the shear capacity takes sqrt(fc) and divides the axial load by b h and by fc
    if (!(v[1] > 0.0) || !(v[2] > 0.0) || !(v[3] > 0.0)) {
        errorStream << "WARNING invalid " << (!(v[1] > 0.0) ? "concrete strength" : !(v[2] > 0.0) ? "b" : "h")
                    << " - the shear capacity needs fc, b and h positive\nlimitCurve Shear: " << w.tag << "\n";
        return TCL_ERROR;
    }
    warnUnreadNodeWords(argc, argv, c, 14, 18);
    // delta is passed as 0 unless all 19 words were given.
    return addCurve(new ShearCurve(w.tag, eleTag, activeDomain, v[0], v[1], v[2], v[3], v[4], v[5], c.Kdeg, c.Fres,
                                   c.defType, c.forType, c.ndI, c.ndJ, indexFromOneBased(c.dof), indexFromOneBased(c.perpDirn), delta));
}

}  // namespace

void echoInputCommand(int argc, const char **argv) {
    errorStream << "Input command: ";
    for (int i = 0; i < argc; i++)
        errorStream << argv[i] << " ";
    errorStream << "\n";
}

void clearLimitCurveCommand() { clearAllLimitCurves(); }

// Dispatches on the type word, compared case-sensitively. The count test comes first so that
// argv[1] exists; it is only a lower bound for all types, and an Axial command of 8 words passes
// here and is then refused by its own parser, which wants at least 9.
int TclModelBuilder_limitCurve(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 8) {
        errorStream << "WARNING insufficient number of limit curve arguments\n";
        errorStream << "Want: limitCurve type? tag? <specific curve args>" << "\n";
        return TCL_ERROR;
    }
    if (std::strcmp(argv[1], "Axial") == 0)
        return axialCurve(interp, argc, argv);
    if (std::strcmp(argv[1], "ThreePoint") == 0)
        return threePointCurve(interp, argc, argv);
    if (std::strcmp(argv[1], "Shear") == 0)
        return shearCurve(interp, argc, argv);
    errorStream << "WARNING unknown type of limitCurve: " << argv[1] << "\nValid types: Axial, ThreePoint, Shear"
                << "\n";
    return TCL_ERROR;
}

// The words of the type chain above, in its order.
std::vector<std::string> limitCurveKeywords() { return {"Axial", "ThreePoint", "Shear"}; }

// Null stands both for another keyword, returned silently, and for a refused LimitState command,
// returned after a message. The caller must pass at least two words, because argv[1] is read
// before the count is checked.
UniaxialMaterial *TclModelBuilder_defineLimitStateMaterial(ClientData, Tcl_Interp *interp, int argc,
                                                          const char **argv) {
    if (std::strcmp(argv[1], "LimitState") != 0)
        return nullptr;
    // The command name, keyword and tag take 3 words, and the four pinching and damage factors
    // take 4. Two backbone points per side add 8, giving 15, and three points add 12, giving 19;
    // beta makes these 16 and 20. The curve tag and type bring the longer form to 22, and degrade
    // to 23.
    if (argc != 15 && argc != 16 && argc != 19 && argc != 20 && argc != 22 && argc != 23) {
        errorStream << "WARNING insufficient arguments\n";
        echoInputCommand(argc, argv);
        errorStream << "Want: uniaxialMaterial LimitState tag? mom1p? rot1p? mom2p? rot2p? mom3p? rot3p? "
                    << "\nmom1n? rot1n? mom2n? rot2n? mom3n? rot3n? pinchX? pinchY? damfc1? damfc2? beta? "
                    << "\n<curveTag? curveType? degrade?>";
        return nullptr;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid uniaxialMaterial LimitState tag" << "\n";
        return nullptr;
    }
    const char *label = "LimitState material: ";
    // No accepted count lies between 16 and 19, so this test separates the two backbone forms
    // exactly.
    const bool threePoint = argc >= 17;
    // word positions of the twelve backbone values and the five factors
    static const char *const names[] = {"mom1p", "rot1p", "mom2p", "rot2p", "mom3p", "rot3p",
                                        "mom1n", "rot1n", "mom2n", "rot2n", "mom3n", "rot3n",
                                        "pinchX", "pinchY", "damfc1", "damfc2", "beta"};
    double v[17];
    // beta is the only factor that may be left out, and it then counts as zero.
    v[16] = 0.0;
    int pos = 3;
    for (int i = 0; i < 17; i++) {
        // Slots 4, 5, 10 and 11 hold the third point of each side. In the two-point form they are
        // skipped without consuming a word, so slot 6, mom1n, is read from argv[7] instead of
        // argv[9].
        const bool thirdPoint = i == 4 || i == 5 || i == 10 || i == 11;
        if (thirdPoint && !threePoint)
            continue;
        if (i == 16 && !(argc == 16 || argc == 20 || argc == 22 || argc == 23))
            continue;
        if (Tcl_GetDouble(interp, argv[pos], &v[i]) != TCL_OK) {
            errorStream << "WARNING invalid " << names[i] << "\n" << label << tag << "\n";
            return nullptr;
        }
        // Moves only when a word was read, so after the loop pos is at the first word behind the
        // factors: 20 when a curve is given.
        pos++;
    }
    LimitCurve *curve = nullptr;
    int curveType = 0, degrade = 0;
    // These counts always include three backbone points and beta, so curveTag is argv[20],
    // curveType argv[21] and degrade argv[22].
    if (argc >= 22) {
        int curveTag;
        if (Tcl_GetInt(interp, argv[pos], &curveTag) != TCL_OK) {
            errorStream << "WARNING invalid tag for LimitCurve (curveTag)\n" << label << tag << "\n";
            return nullptr;
        }
        // The curve has to be in the library already; an unknown tag refuses the whole material.
        curve = findLimitCurve(curveTag);
        if (curve == nullptr) {
            ModelTags::reportMissing("limit curve", curveTag);
            return nullptr;
        }
        if (Tcl_GetInt(interp, argv[pos + 1], &curveType) != TCL_OK) {
            errorStream << "WARNING invalid curveType\n" << label << tag << "\n";
            return nullptr;
        }
        if (argc == 23 && Tcl_GetInt(interp, argv[pos + 2], &degrade) != TCL_OK) {
            errorStream << "WARNING invalid degrade option\n" << label << tag << "\n";
            return nullptr;
        }
    }

    // The two-point form stores its given second point as second and third point and splits the
    // branch at its middle: the checks hold the backbone the law uses.
    TrilinearEnvelope given, used;
    // Fills the slots the reading loop skipped, which are uninitialised until here, before the
    // envelope takes them.
    if (!threePoint) {
        v[4] = v[2], v[5] = v[3], v[10] = v[8], v[11] = v[9];
    }
    given.set(v);
    used = given;
    if (!threePoint) {
        // With a first point of 100 at 0.01 and a given second point of 150 at 0.05, the third
        // point becomes 150 at 0.05 and the checked second point 125 at 0.03. Without this split
        // the second and third points would coincide and have equal strains.
        used.mom2p = 0.5 * (used.mom1p + used.mom3p);
        used.rot2p = 0.5 * (used.rot1p + used.rot3p);
        used.mom2n = 0.5 * (used.mom1n + used.mom3n);
        used.rot2n = 0.5 * (used.rot1n + used.rot3n);
    }
    if (!used.strainsOrdered()) {
        errorStream << "LimitStateMaterial::LimitStateMaterial -- input backbone is not unique (one-to-one)\n";
        return nullptr;
    }
    // The call gives back the name of the refused input, or null when there is none, and the name
    // goes straight into the message.
    if (const char *name = LimitStateMaterial::invalidInput(used, v[16])) {
        errorStream << "WARNING invalid " << name << "\n" << label << tag << "\n";
        return nullptr;
    }
    // Form 3 has a curve, form 1 has three points without a curve, and form 2 has two points. The
    // curve is tested first because a command with a curve also has three points.
    const int form = curve != nullptr ? 3 : (threePoint ? 1 : 2);
    // The constructor gets the envelope as given, not the one with the split branch; form 2 is
    // what tells it that the second and third points are the same.
    return new LimitStateMaterial(tag, form, given, v[12], v[13], v[14], v[15], v[16], curve, curveType, degrade);
}

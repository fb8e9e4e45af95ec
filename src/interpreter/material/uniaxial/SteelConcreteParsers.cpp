/*
 * Turns the words of uniaxialMaterial commands into steel, concrete, bond and fuse material
 * objects, and refuses values that the material laws could not compute with. Most parsers index
 * argv, where 0 is the command, 1 the material type and 2 the tag; the others take no arguments
 * and consume words in order from the shared parser cursor. The usual path is word count, tag,
 * numbers, range tests, then allocation, so a refusal has nothing to free. A refusal writes to
 * errorStream and returns null, while success returns a new object to the caller.
 * TVL_ReinforcingSteel instead registers its material itself and returns a Tcl status.
 */
#include "interpreter/material/uniaxial/SteelConcreteParsers.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "core/StandardStream.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/uniaxial/Bond_SP01.h"
#include "material/uniaxial/CastFuse.h"
#include "material/uniaxial/Concrete01.h"
#include "material/uniaxial/ConfinedConcrete01.h"
#include "material/uniaxial/Concrete01WithSITC.h"
#include "material/uniaxial/Dodd_Restrepo.h"
#include "material/uniaxial/ECC01.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"
#include "material/uniaxial/Concrete02.h"
#include "material/uniaxial/Concrete04.h"
#include "material/uniaxial/Concrete06.h"
#include "material/uniaxial/Concrete07.h"
#include "material/uniaxial/HardeningMaterial.h"
#include "material/uniaxial/ReinforcingSteel.h"
#include "material/uniaxial/SmoothPSConcrete.h"
#include "material/uniaxial/Steel01.h"
#include "material/uniaxial/Steel02.h"
#include "material/uniaxial/Steel03.h"
#include "material/uniaxial/SteelMP.h"
#include "material/uniaxial/UniaxialJ2Plasticity.h"

namespace {

// A refused count: the message, the echo of the command and the usage line.
void countError(const char *message, int argc, const char **argv, const char *usage) {
    // The message brings its own newline, so the echoed command starts on a fresh line; the usage
    // text comes without one and is closed here.
    errorStream << message;
    printCommand(argc, argv);
    errorStream << usage << "\n";
}

// The tag is read before the numbers because the labelled refusals print it. The message may end
// in a newline or not: its last character is tested so that the line is closed exactly once. An
// empty message is not allowed, since the index strlen - 1 would then fall before its first
// character.
bool readTag(Tcl_Interp *interp, const char *word, int &tag, const char *message) {
    if (Tcl_GetInt(interp, word, &tag) == TCL_OK)
        return true;
    errorStream << message;
    if (message[std::strlen(message) - 1] != '\n')
        errorStream << "\n";
    return false;
}

// A value with a labelled message: message, label, tag, newline.
bool readLabelled(Tcl_Interp *interp, const char *word, double &value, const char *message, const char *label,
                  int tag) {
    // On success nothing is printed and the value is filled in. On failure the caller has to
    // return at once, because the value can't be relied on; the callers chain these reads with ||,
    // so the first bad word stops the reading and only one refusal appears.
    if (Tcl_GetDouble(interp, word, &value) == TCL_OK)
        return true;
    errorStream << message << label << tag << "\n";
    return false;
}

// A value whose message is followed by the echo of the command.
bool readEchoed(Tcl_Interp *interp, const char *word, double &value, const char *message, int argc,
                const char **argv) {
    // Needs no tag or label: the echoed command tells the user which material was meant. Steel02
    // and Concrete02 report their values this way.
    if (Tcl_GetDouble(interp, word, &value) == TCL_OK)
        return true;
    errorStream << message;
    printCommand(argc, argv);
    return false;
}

// Prints the same layout as readLabelled, so a word that is no number and a number out of range
// look alike to the user.
void refuseLabelled(const char *message, const char *label, int tag) {
    errorStream << message << label << tag << "\n";
}

// A condition a law's formulas need of its values, and the refusal when it fails
// ("WARNING invalid <value> - <reason>\n").
struct Need {
    // Computed while the list is being built, before firstUnmet looks at any entry. A later
    // condition therefore can't rely on an earlier one having held, for instance to keep a divisor
    // from being zero; such a guard must stand in front of the whole call.
    bool holds;
    // A borrowed pointer to a string literal, which outlives the temporary list, so firstUnmet may
    // hand it back.
    const char *refusal;
};
// The refusal of the first condition that fails; null when all hold.
const char *firstUnmet(std::initializer_list<Need> needs) {
    // The order of the list decides which refusal the user sees when several conditions fail.
    // Conditions are written as what must be true, such as fy > 0.0, so a NaN makes them false and
    // is refused as well.
    for (const Need &n : needs)
        if (!n.holds)
            return n.refusal;
    return nullptr;
}

}  // namespace

// Accepts two forms: 6 words for tag, fy, E0 and b, or 10 words when a1 to a4 follow. The defaults
// a1 = a3 = 0 leave the isotropic shifts off, and a2 = a4 = 55 are then passed on without effect
// on the range tests.
UniaxialMaterial *TclCommand_Steel01(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 6) {
        countError("WARNING insufficient arguments\n", argc, argv,
                   "Want: uniaxialMaterial Steel01 tag? fy? E0? b? <a1? a2? a3? a4?>");
        return nullptr;
    }
    const char *label = "uniaxialMaterial Steel01: ";
    int tag;
    double fy, E, b, a1 = 0.0, a2 = 55.0, a3 = 0.0, a4 = 55.0;
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial Steel01 tag"))
        return nullptr;
    if (!readLabelled(interp, argv[3], fy, "WARNING invalid fy\n", label, tag) ||
        !readLabelled(interp, argv[4], E, "WARNING invalid E0\n", label, tag) ||
        !readLabelled(interp, argv[5], b, "WARNING invalid b\n", label, tag))
        return nullptr;
    // The four hardening values come together or not at all. With 7, 8 or 9 words the command is
    // refused rather than completed from the defaults, and argv[9] is touched only once argc is
    // known to be at least 10.
    if (argc > 6) {
        if (argc < 10) {
            refuseLabelled("WARNING insufficient number of hardening parameters\n", label, tag);
            return nullptr;
        }
        if (!readLabelled(interp, argv[6], a1, "WARNING invalid a1\n", label, tag) ||
            !readLabelled(interp, argv[7], a2, "WARNING invalid a2\n", label, tag) ||
            !readLabelled(interp, argv[8], a3, "WARNING invalid a3\n", label, tag) ||
            !readLabelled(interp, argv[9], a4, "WARNING invalid a4\n", label, tag))
            return nullptr;
    }
    // the yield strain fy/E0 and the elastic predictor need a modulus; the bounds lie at +/- fy and
    // the isotropic shifts grow with the strain range over a2 (a4) yield strains, fy/E0 > 0
    if (E == 0.0) {
        // A modulus of exactly zero gets the short refusal here; a negative one falls through to
        // the list below and gets the message with its reason.
        refuseLabelled("WARNING invalid E0\n", label, tag);
        return nullptr;
    }
    // The strain ranges a2 and a4 matter only when their shift is switched on, so a2 = 0 passes
    // while a1 = 0 but is refused with a1 = 0.05. The slope ratio b has no range test in this
    // parser.
    if (const char *bad = firstUnmet(
            {{fy > 0.0, "WARNING invalid fy - the yield stress must be positive\n"},
             {E > 0.0, "WARNING invalid E0 - the modulus must be positive\n"},
             {a1 == 0.0 || a2 > 0.0, "WARNING invalid a2 - the strain range of the compressive shift must be positive\n"},
             {a3 == 0.0 || a4 > 0.0, "WARNING invalid a4 - the strain range of the tensile shift must be positive\n"}})) {
        refuseLabelled(bad, label, tag);
        return nullptr;
    }
    // The last argument is the index of the first word that was not read: 10 after the long form,
    // 6 after the short one. It has to follow the form that was read, or words would be counted
    // wrongly as used or left over.
    return SkippedWords::built(new Steel01(tag, fy, E, b, a1, a2, a3, a4), argc, argv, argc > 6 ? 10 : 6);
}

// The optional values come in nested groups and each group is read only when complete: three more
// words make argc 9, four more make 13, and the initial stress makes 14. An incomplete group is
// not read. With 11 words, for example, R0, cR1 and cR2 are taken and argv[9] and argv[10] stay
// unread.
UniaxialMaterial *TclCommand_Steel02(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 6) {
        countError("WARNING invalid number of arguments\n", argc, argv,
                   "Want: uniaxialMaterial Steel02 tag? fy? E? b? <R0? cR1? cR2? <a1? a2? a3? a4?>>");
        return nullptr;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid tag\n";
        printCommand(argc, argv);
        return nullptr;
    }
    // These defaults feed the range tests below even when no word replaced them, so they must pass
    // those tests themselves; a2 = a4 = 1 does, where 0 would refuse each short command. In the
    // shorter forms they are not handed to the constructor.
    double fy, E, b, R0 = 15.0, cR1 = 0.925, cR2 = 0.15, a1 = 0.0, a2 = 1.0, a3 = 0.0, a4 = 1.0, sigInit = 0.0;
    if (!readEchoed(interp, argv[3], fy, "WARNING invalid fy\n", argc, argv) ||
        !readEchoed(interp, argv[4], E, "WARNING invalid E\n", argc, argv) ||
        !readEchoed(interp, argv[5], b, "WARNING invalid b\n", argc, argv))
        return nullptr;
    if (argc >= 9) {
        if (!readEchoed(interp, argv[6], R0, "WARNING invalid R0\n", argc, argv) ||
            !readEchoed(interp, argv[7], cR1, "WARNING invalid cR1\n", argc, argv) ||
            !readEchoed(interp, argv[8], cR2, "WARNING invalid cR2\n", argc, argv))
            return nullptr;
    }
    if (argc >= 13) {
        if (!readEchoed(interp, argv[9], a1, "WARNING invalid a1\n", argc, argv) ||
            !readEchoed(interp, argv[10], a2, "WARNING invalid a2\n", argc, argv) ||
            !readEchoed(interp, argv[11], a3, "WARNING invalid a3\n", argc, argv) ||
            !readEchoed(interp, argv[12], a4, "WARNING invalid a4\n", argc, argv))
            return nullptr;
    }
    if (argc >= 14 && !readEchoed(interp, argv[13], sigInit, "WARNING invalid initial stress\n", argc, argv))
        return nullptr;
    // fy/E0 and the branch targets divide by E0 and by E0 (1 - b)
    if (E == 0.0) {
        // E0 and b are tested one by one before the list because a zero E0 or a b of exactly 1
        // makes a divisor vanish: E0 (1 - b) is 0 in both cases. Other values of b, negative ones
        // included, pass.
        errorStream << "WARNING invalid E\n";
        printCommand(argc, argv);
        return nullptr;
    }
    if (b == 1.0) {
        errorStream << "WARNING invalid b\n";
        printCommand(argc, argv);
        return nullptr;
    }
    // the yield strain fy/E0 > 0 scales every branch; the curvature R0 (1 - cR1 xi/(cR2 + xi)) is
    // positive from xi = 0 on; the isotropic shifts divide by a2 and a4 yield strains
    if (const char *bad = firstUnmet({{fy > 0.0, "WARNING invalid fy - the yield stress must be positive\n"},
                                      {E > 0.0, "WARNING invalid E - the modulus must be positive\n"},
                                      {R0 > 0.0, "WARNING invalid R0 - the transition curvature must be positive\n"},
                                      {cR2 > 0.0, "WARNING invalid cR2 - the curvature's strain constant must be positive\n"},
                                      {a2 > 0.0, "WARNING invalid a2 - the strain range of the compressive shift must be positive\n"},
                                      {a4 > 0.0, "WARNING invalid a4 - the strain range of the tensile shift must be positive\n"}})) {
        // The list makes the curvature formula usable. With R0 = 15, cR1 = 0.925 and cR2 = 0.15,
        // it gives 15 at xi = 0, 15 (1 - 0.925 * 0.5) = 8.06 at xi = 0.15, and tends to 15 * 0.075
        // = 1.125 for large xi. A cR2 of 0 would leave 0/0 at xi = 0.
        errorStream << bad;
        printCommand(argc, argv);
        return nullptr;
    }
    // the optional values come in groups: R0 cR1 cR2, then a1 a2 a3 a4, then the initial stress
    const int unread = argc >= 14 ? 14 : argc >= 13 ? 13 : argc >= 9 ? 9 : 6;
    // The longest matching constructor is chosen, and one call serves both 13 and 14 words because
    // sigInit is still 0 when the fourteenth is absent. The shorter calls leave the missing values
    // to the class, so changing a local default above does not change the material built from a
    // short command.
    if (argc >= 13)
        return SkippedWords::built(new Steel02(tag, fy, E, b, R0, cR1, cR2, a1, a2, a3, a4, sigInit), argc, argv, unread);
    if (argc >= 9)
        return SkippedWords::built(new Steel02(tag, fy, E, b, R0, cR1, cR2), argc, argv, unread);
    return SkippedWords::built(new Steel02(tag, fy, E, b), argc, argv, unread);
}

// Reads exactly four numbers after the tag, and further words are handed on as unread from index
// 7. The signs are not tested here: the parser only excludes the zeros that would spoil the
// initial modulus.
UniaxialMaterial *TclCommand_Concrete01(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 7) {
        countError("WARNING insufficient arguments\n", argc, argv,
                   "Want: uniaxialMaterial Concrete01 tag? fpc? epsc0? fpcu? epscu?");
        return nullptr;
    }
    const char *label = "Concrete01 material: ";
    int tag;
    double fpc, epsc0, fpcu, epscu;
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial Concrete01 tag"))
        return nullptr;
    if (!readLabelled(interp, argv[3], fpc, "WARNING invalid fpc\n", label, tag) ||
        !readLabelled(interp, argv[4], epsc0, "WARNING invalid epsc0\n", label, tag) ||
        !readLabelled(interp, argv[5], fpcu, "WARNING invalid fpcu\n", label, tag) ||
        !readLabelled(interp, argv[6], epscu, "WARNING invalid epscu\n", label, tag))
        return nullptr;
    // the initial modulus 2 fpc/epsc0 must exist and not vanish
    if (fpc == 0.0) {
        // With fpc = -30 and epsc0 = -0.002 the initial modulus is 2 * 30 / 0.002 = 30000. A zero
        // fpc would make it 0 and a zero epsc0 would divide by zero, hence the two separate tests
        // with their own messages.
        refuseLabelled("WARNING invalid fpc\n", label, tag);
        return nullptr;
    }
    if (epsc0 == 0.0) {
        refuseLabelled("WARNING invalid epsc0\n", label, tag);
        return nullptr;
    }
    return SkippedWords::built(new Concrete01(tag, fpc, epsc0, fpcu, epscu), argc, argv, 7);
}

// All seven numbers are required, so there are no defaults and a single constructor call. Unlike
// in Concrete01, the signs are checked, because this law keeps the values as they are given.
UniaxialMaterial *TclCommand_Concrete02(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 10) {
        countError("WARNING invalid number of arguments\n", argc, argv,
                   "Want: uniaxialMaterial Concrete02 tag? fpc? epsc0? fpcu? epscu? rat? ft? Ets?");
        return nullptr;
    }
    int tag;
    double fpc, epsc0, fpcu, epscu, rat, ft, Ets;
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial Concrete02 tag"))
        return nullptr;
    if (!readEchoed(interp, argv[3], fpc, "WARNING invalid fpc\n", argc, argv) ||
        !readEchoed(interp, argv[4], epsc0, "WARNING invalid epsc0\n", argc, argv) ||
        !readEchoed(interp, argv[5], fpcu, "WARNING invalid fpcu\n", argc, argv) ||
        !readEchoed(interp, argv[6], epscu, "WARNING invalid epscu\n", argc, argv) ||
        !readEchoed(interp, argv[7], rat, "WARNING invalid rat\n", argc, argv) ||
        !readEchoed(interp, argv[8], ft, "WARNING invalid ft\n", argc, argv) ||
        !readEchoed(interp, argv[9], Ets, "WARNING invalid Ets\n", argc, argv))
        return nullptr;
    // The law stores its values as given: compressive values must be negative (strength and peak
    // strain non-zero), ft and Ets positive, rat below 1 (the reference point divides by 1 - rat).
    const char *bad = nullptr;
    // Only the first failing value is reported, in the order of the command's words. The strength
    // and peak strain use !(x < 0.0), which refuses zero and NaN too, while fpcu and epscu may be
    // zero: a concrete with fpcu = 0 has lost all its strength at the ultimate strain and is
    // accepted.
    if (!(fpc < 0.0))
        bad = "WARNING invalid fpc\n";
    else if (!(epsc0 < 0.0))
        bad = "WARNING invalid epsc0\n";
    else if (fpcu > 0.0)
        bad = "WARNING invalid fpcu\n";
    else if (epscu > 0.0)
        bad = "WARNING invalid epscu\n";
    else if (rat == 1.0)
        bad = "WARNING invalid rat\n";
    // at rat = 0 the unloading line from the crushing point (epscu, fpcu) is flat: its zero-stress
    // strain ecmin - fpcu/0 (0/0 beyond)
    else if (rat == 0.0)
        bad = "WARNING invalid rat - at 0 the unloading line from the crushing point is flat\n";
    else if (ft < 0.0)
        bad = "WARNING invalid ft\n";
    else if (!(Ets > 0.0))
        bad = "WARNING invalid Ets\n";
    if (bad != nullptr) {
        // The chosen message is printed once here, followed by the echoed command, so that adding
        // a test above takes only another branch that sets bad.
        errorStream << bad;
        printCommand(argc, argv);
        return nullptr;
    }
    return SkippedWords::built(new Concrete02(tag, fpc, epsc0, fpcu, epscu, rat, ft, Ets), argc, argv, 10);
}

// Word order matters here: H_iso comes before H_kin, the reverse of UniaxialJ2Plasticity below.
// The viscosity-like last value eta is optional and stays 0 when argv[7] is absent.
UniaxialMaterial *TclCommand_Hardening(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 7) {
        countError("WARNING insufficient arguments\n", argc, argv,
                   "Want: uniaxialMaterial Hardening tag? E? sigmaY? H_iso? H_kin? <eta?>");
        return nullptr;
    }
    const char *label = "uniaxialMaterial Hardening: ";
    int tag;
    double E, sigmaY, Hiso, Hkin, eta = 0.0;
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial Hardening tag"))
        return nullptr;
    if (!readLabelled(interp, argv[3], E, "WARNING invalid E\n", label, tag) ||
        !readLabelled(interp, argv[4], sigmaY, "WARNING invalid sigmaY\n", label, tag) ||
        !readLabelled(interp, argv[5], Hiso, "WARNING invalid H_iso\n", label, tag) ||
        !readLabelled(interp, argv[6], Hkin, "WARNING invalid H_kin\n", label, tag))
        return nullptr;
    if (argc > 7 && !readLabelled(interp, argv[7], eta, "WARNING invalid eta\n", label, tag))
        return nullptr;
    // a zero modulus makes the return mapping's yield test and tangent meaningless
    if (!(E > 0.0)) {
        // The modulus must be strictly positive, whereas sigmaY and eta may be zero and are
        // refused only when negative. The two hardening moduli are not limited in sign here.
        refuseLabelled("WARNING invalid E\n", label, tag);
        return nullptr;
    }
    if (sigmaY < 0.0) {
        refuseLabelled("WARNING invalid sigmaY\n", label, tag);
        return nullptr;
    }
    if (eta < 0.0) {
        refuseLabelled("WARNING invalid eta\n", label, tag);
        return nullptr;
    }
    // The index 8 suits both forms: with eta given argv[7] has been read, and without it the
    // command ends at argv[6], so no word is left over.
    return SkippedWords::built(new HardeningMaterial(tag, E, sigmaY, Hiso, Hkin, eta), argc, argv, 8);
}

// Takes the same quantities as Hardening without eta, but with Hkin in argv[5] and Hiso in
// argv[6]. Both the reading and the constructor call keep this order; copying lines between the
// two parsers would swap the moduli without any error showing.
UniaxialMaterial *TclCommand_UniaxialJ2Plasticity(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 7) {
        countError("WARNING invalid number of arguments\n", argc, argv,
                   "Want: uniaxialMaterial UniaxialJ2Plasticity tag? E? sigmaY? Hkin? <Hiso?>");
        return nullptr;
    }
    const char *label = "uniaxialMaterial UniaxialJ2Plasticity: ";
    int tag;
    double E, sigmaY, Hkin, Hiso;
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial UniaxialJ2Plasticity tag"))
        return nullptr;
    if (!readLabelled(interp, argv[3], E, "WARNING invalid E\n", label, tag) ||
        !readLabelled(interp, argv[4], sigmaY, "WARNING invalid sigmaY\n", label, tag) ||
        !readLabelled(interp, argv[5], Hkin, "WARNING invalid Hkin\n", label, tag) ||
        !readLabelled(interp, argv[6], Hiso, "WARNING invalid Hiso\n", "uniaxialMaterial UniaxialJ2Plasticity: ", tag))
        return nullptr;
    // The same limits as for Hardening: E strictly positive, sigmaY zero or more. A sigmaY of 0
    // means yielding from the first strain on and is accepted.
    if (!(E > 0.0)) {
        refuseLabelled("WARNING invalid E\n", label, tag);
        return nullptr;
    }
    if (sigmaY < 0.0) {
        refuseLabelled("WARNING invalid sigmaY\n", label, tag);
        return nullptr;
    }
    return SkippedWords::built(new UniaxialJ2Plasticity(tag, E, sigmaY, Hkin, Hiso), argc, argv, 7);
}

// The word count must match one of three forms exactly: 7 for compression only, 9 with ft and etu,
// 10 with beta as well. Eight words are refused because ft without etu describes no tension
// branch. As no other count passes, nothing can be left unread and the results are returned
// without SkippedWords.
UniaxialMaterial *TclCommand_Concrete04(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc != 7 && argc != 9 && argc != 10) {
        countError("WARNING insufficient arguments\n", argc, argv,
                   "Want: uniaxialMaterial Concrete04 tag? fpc? epsc0? epscu? Ec0? <ft? etu? <beta?> >");
        return nullptr;
    }
    const char *label = "Concrete04 material: ";
    int tag;
    // The tension defaults are only placeholders for the shorter forms: the constructor without
    // tension values is called when they were not given, and beta reaches a constructor only when
    // it was read.
    double fpc, epsc0, epscu, Ec0, ft = 0.0, etu = 0.0, beta = 0.1;
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial Concrete04 tag"))
        return nullptr;
    if (!readLabelled(interp, argv[3], fpc, "WARNING invalid fpc\n", label, tag) ||
        !readLabelled(interp, argv[4], epsc0, "WARNING invalid epsc0\n", label, tag) ||
        !readLabelled(interp, argv[5], epscu, "WARNING invalid epscu\n", label, tag) ||
        !readLabelled(interp, argv[6], Ec0, "WARNING invalid Ec0\n", label, tag))
        return nullptr;
    if (argc >= 9 && (!readLabelled(interp, argv[7], ft, "WARNING invalid ft\n", label, tag) ||
                      !readLabelled(interp, argv[8], etu, "WARNING invalid etu\n", label, tag)))
        return nullptr;
    if (argc == 10 && !readLabelled(interp, argv[9], beta, "WARNING invalid beta\n", label, tag))
        return nullptr;
    // The rational curve divides by epsc0 and needs the compressive values negative; a law built
    // from positive ones gives no meaningful stress, so the command refuses it.
    if (fpc > 0.0 || epsc0 > 0.0 || epscu > 0.0) {
        // Two lines appear for a positive value, whichever of the three it was: the general
        // explanation and then the labelled refusal with the tag. Zeros pass this test, so fpc and
        // epsc0 are tested for zero separately below; epscu may be zero as far as this parser is
        // concerned.
        errorStream << "error: negative values required for concrete stress-strain model" << "\n";
        refuseLabelled("WARNING invalid fpc\n", label, tag);
        return nullptr;
    }
    if (fpc == 0.0) {
        refuseLabelled("WARNING invalid fpc\n", label, tag);
        return nullptr;
    }
    if (epsc0 == 0.0) {
        refuseLabelled("WARNING invalid epsc0\n", label, tag);
        return nullptr;
    }
    if (!(Ec0 > 0.0)) {
        refuseLabelled("WARNING invalid Ec0\n", label, tag);
        return nullptr;
    }
    // Popovics' exponent n = Ec0/(Ec0 - fpc/epsc0) must exceed 1 as a double
    if (Concrete04::exponentRoundsToOne(fpc, epsc0, Ec0)) {
        // With fpc = -30, epsc0 = -0.002 and Ec0 = 30000 the secant fpc/epsc0 is 15000 and n =
        // 30000/15000 = 2. With Ec0 = 1e21 the subtraction of 15000 is lost in rounding, n becomes
        // exactly 1 and n - 1 is 0. The tests for epsc0 and Ec0 come first so that the secant
        // exists.
        refuseLabelled("WARNING invalid Ec0 - the exponent n = Ec0/(Ec0 - fpc/epsc0) rounds to 1\n", label, tag);
        return nullptr;
    }
    if (argc >= 9 && ft > 0.0 && !(etu > ft / Ec0)) {
        // The ultimate tensile strain must lie beyond the strain at which ft is reached
        // elastically. For ft = 3 and Ec0 = 30000 that is 0.0001, so etu = 0.0001 is refused and
        // 0.0002 passes. With ft = 0 there is no such strain and etu is not tested.
        refuseLabelled("WARNING invalid etu\n", label, tag);
        return nullptr;
    }
    // Beta is tested only when the user gave it; the range excludes 0 and includes 1, and the
    // default 0.1 lies inside it.
    if (argc == 10 && !(beta > 0.0 && beta <= 1.0)) {
        refuseLabelled("WARNING invalid beta\n", label, tag);
        return nullptr;
    }
    // By now argc is 7, 9 or 10, so the last return can only mean the form with beta.
    if (argc == 7)
        return new Concrete04(tag, fpc, epsc0, epscu, Ec0);
    if (argc == 9)
        return new Concrete04(tag, fpc, epsc0, epscu, Ec0, ft, etu);
    return new Concrete04(tag, fpc, epsc0, epscu, Ec0, ft, etu, beta);
}

// Extends Steel01's word order with r, cR1 and cR2, which are required here, so the four hardening
// values move from argv[6] to argv[9]. Their defaults, 0 and 55, are the same as in Steel01.
UniaxialMaterial *TclCommand_Steel03(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 9) {
        countError("WARNING insufficient arguments\n", argc, argv,
                   "Want: uniaxialMaterial Steel03 tag? fy? E0? b? r? cR1 cR2? <a1? a2? a3? a4?>");
        return nullptr;
    }
    const char *label = "uniaxialMaterial Steel03: ";
    int tag;
    double fy, E, b, r, cR1, cR2, a1 = 0.0, a2 = 55.0, a3 = 0.0, a4 = 55.0;
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial Steel03 tag"))
        return nullptr;
    if (!readLabelled(interp, argv[3], fy, "WARNING invalid fy\n", label, tag) ||
        !readLabelled(interp, argv[4], E, "WARNING invalid E0\n", label, tag) ||
        !readLabelled(interp, argv[5], b, "WARNING invalid b\n", label, tag) ||
        !readLabelled(interp, argv[6], r, "WARNING invalid r\n", label, tag) ||
        !readLabelled(interp, argv[7], cR1, "WARNING invalid cR1\n", label, tag) ||
        !readLabelled(interp, argv[8], cR2, "WARNING invalid cR2\n", label, tag))
        return nullptr;
    // As in Steel01, the hardening values come all four or none: 10, 11 or 12 words are refused,
    // which also keeps argv[12] within the command.
    if (argc > 9) {
        if (argc < 13) {
            refuseLabelled("WARNING insufficient number of hardening parameters\n", label, tag);
            return nullptr;
        }
        if (!readLabelled(interp, argv[9], a1, "WARNING invalid a1\n", label, tag) ||
            !readLabelled(interp, argv[10], a2, "WARNING invalid a2\n", label, tag) ||
            !readLabelled(interp, argv[11], a3, "WARNING invalid a3\n", label, tag) ||
            !readLabelled(interp, argv[12], a4, "WARNING invalid a4\n", label, tag))
            return nullptr;
    }
    // the yield strain and the branch targets divide by E0 and by 1 - b
    if (E == 0.0) {
        // Zero E0 and b equal to 1 are kept apart from the list below because they are plain
        // division by zero; a negative E0 gets past this point and is refused there with its
        // reason.
        refuseLabelled("WARNING invalid E0\n", label, tag);
        return nullptr;
    }
    if (b == 1.0) {
        refuseLabelled("WARNING invalid b\n", label, tag);
        return nullptr;
    }
    // the yield strain fy/E0 > 0 scales every branch; the curvature r (1 - cR1 xi/(xi + cR2)) is
    // positive from xi = 0 on (its small-constant form, cR1 and cR2 below 0.1, needs r alone)
    if (const char *bad = firstUnmet(
            {{fy > 0.0, "WARNING invalid fy - the yield stress must be positive\n"},
             {E > 0.0, "WARNING invalid E0 - the modulus must be positive\n"},
             {r > 0.0, "WARNING invalid r - the transition curvature must be positive\n"},
             {(cR1 < 0.1 && cR2 < 0.1) || cR2 > 0.0, "WARNING invalid cR2 - the curvature's strain constant must be positive\n"},
             {a2 > 0.0, "WARNING invalid a2 - the strain range of the compressive shift must be positive\n"},
             {a4 > 0.0, "WARNING invalid a4 - the strain range of the tensile shift must be positive\n"}})) {
        // Here a2 and a4 must be positive even when a1 and a3 are 0, which is stricter than in
        // Steel01. The cR2 condition has two ways to hold: cR1 = 0.05 with cR2 = 0 passes through
        // the small-constant form, while cR1 = 0.925 with cR2 = 0 is refused because the curvature
        // would be 0/0 at xi = 0.
        refuseLabelled(bad, label, tag);
        return nullptr;
    }
    return SkippedWords::built(new Steel03(tag, fy, E, b, r, cR1, cR2, a1, a2, a3, a4), argc, argv, argc > 9 ? 13 : 9);
}

// The nine values are kept in one array instead of named variables: v[0] fc, v[1] eo, v[2] r, v[3]
// k, v[4] alphaC, v[5] fcr, v[6] ecr, v[7] b, v[8] alphaT. A new or moved value changes the
// indices in the tests and in the constructor call as well.
UniaxialMaterial *TclCommand_Concrete06(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 12) {
        countError("WARNING insufficient arguments\n", argc, argv,
                   "Want: uniaxialMaterial Concrete06 tag? fc? eo? r? k? alphaC? fcr? ecr? b? alphaT?");
        return nullptr;
    }
    const char *label = "Concrete06 material: ";
    int tag;
    double v[9];
    // Entry i belongs to v[i] and to argv[3 + i]. The same text serves a word that is no number
    // and a value out of range, so the order must match the usage line.
    const char *messages[9] = {"WARNING invalid fc\n",  "WARNING invalid eo\n",  "WARNING invalid r\n",
                               "WARNING invalid k\n",   "WARNING invalid alphaC\n", "WARNING invalid fcr\n",
                               "WARNING invalid ecr\n", "WARNING invalid b\n",   "WARNING invalid alphaT\n"};
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial Concrete06 tag"))
        return nullptr;
    for (int i = 0; i < 9; i++)
        if (!readLabelled(interp, argv[3 + i], v[i], messages[i], label, tag))
            return nullptr;
    // Ec = (fc/eo) r/(r - 1) and Et = fcr/ecr must exist; ecr is positive, fcr not negative (a
    // concrete of fcr = 0 has no tension branch)
    const char *bad = nullptr;
    // r must exceed 1 because r - 1 is a divisor and Ec has to be positive: fc = 30, eo = 0.002
    // and r = 2 give Ec = 15000 * 2 / 1 = 30000, while r = 1 would divide by zero. The signs of fc
    // and eo are left open, and k, alphaC, b and alphaT are not limited here.
    if (v[0] == 0.0)
        bad = messages[0];
    else if (v[1] == 0.0)
        bad = messages[1];
    else if (!(v[2] > 1.0))
        bad = messages[2];
    else if (v[5] < 0.0)
        bad = messages[5];
    else if (!(v[6] > 0.0))
        bad = messages[6];
    if (bad != nullptr) {
        refuseLabelled(bad, label, tag);
        return nullptr;
    }
    return SkippedWords::built(new Concrete06(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]), argc, argv, 12);
}

// Differs from its neighbours in its result: it adds the material to the library itself and
// returns TCL_OK or TCL_ERROR. Six required numbers come first; from argv[9] on, flags may follow
// in free order, and a repeated flag overwrites what the earlier one set.
int TVL_ReinforcingSteel(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 9) {
        errorStream << "WARNING insufficient arguments\n";
        errorStream << "Want: uniaxialMaterial ReinforcingSteel tag? fy? fu? Es? Esh? esh? eult? <-GABuck?> "
                       "<-DMBuck?> <-CMFatigue?> <-MPCurveParams?> <-IsoHard?>"
                    << "\n";
        return TCL_ERROR;
    }
    // These values hold when their flag is absent. The variable beta serves two flags: it is the
    // second value of -GABuck and also the alpha of -DMBuck. The variable alpha belongs to
    // -CMFatigue alone. Cf = 0 switches fatigue off and buckModel = 0 means that no buckling model
    // was asked for.
    double lsr = 0.0, beta = 1.0, r = 1.0, gama = 0.5;
    double Cf = 0.0, alpha = -4.46, Cd = 0.0;
    double RC1 = 1.0 / 3.0, RC2 = 18.0, RC3 = 4.0;
    double a1 = 0.0, limit = 0.01;
    int buckModel = 0;

    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid uniaxialMaterial ReinforcingSteel tag" << "\n";
        return TCL_ERROR;
    }
    const char *label = "uniaxialMaterial ReinforcingSteel: ";
    double fy, fu, Es, Esh, esh, eult;
    if (!readLabelled(interp, argv[3], fy, "WARNING invalid fy\n", label, tag) ||
        !readLabelled(interp, argv[4], fu, "WARNING invalid fu\n", label, tag) ||
        !readLabelled(interp, argv[5], Es, "WARNING invalid Es\n", label, tag) ||
        !readLabelled(interp, argv[6], Esh, "WARNING invalid Esh\n", label, tag) ||
        !readLabelled(interp, argv[7], esh, "WARNING invalid esh\n", label, tag) ||
        !readLabelled(interp, argv[8], eult, "WARNING invalid eult\n", label, tag))
        return TCL_ERROR;

    // i stands on a flag at the top of each round. A branch has to advance it past the flag and
    // the values it consumed, otherwise a value would be taken for a flag, or the loop would not
    // end.
    int i = 9;
    while (i < argc) {
        const char *option = argv[i];
        if (std::strcmp(option, "-GABuck") == 0) {
            // The flag at i needs four values up to argv[i + 4], so argc must be at least i + 5.
            // With the flag at 9 that means 14 words. The test comes before the reads, which would
            // otherwise run past the end of argv.
            if (argc < i + 5) {
                errorStream << "WARNING insufficient optional arguments for -GABuck\n";
                errorStream << "Want: <-GABuck lsr? beta? r? gama?>" << "\n";
                return TCL_ERROR;
            }
            buckModel = 1;
            if (!readLabelled(interp, argv[i + 1], lsr, "WARNING invalid lsr\n", label, tag) ||
                !readLabelled(interp, argv[i + 2], beta, "WARNING invalid beta\n", label, tag) ||
                !readLabelled(interp, argv[i + 3], r, "WARNING invalid r\n", label, tag) ||
                !readLabelled(interp, argv[i + 4], gama, "WARNING invalid gama\n", label, tag))
                return TCL_ERROR;
            i += 5;
        } else if (std::strcmp(option, "-DMBuck") == 0) {
            if (argc < i + 2) {
                errorStream << "WARNING insufficient optional arguments for -DMBuck\n";
                errorStream << "Want: <-DMBuck lsr? <alpha?>>" << "\n";
                return TCL_ERROR;
            }
            // Overrides the model chosen by an earlier -GABuck, just as a later -GABuck overrides
            // this one; lsr is shared by both, so the last of the two flags wins.
            buckModel = 2;
            if (!readLabelled(interp, argv[i + 1], lsr, "WARNING invalid lsr\n", label, tag))
                return TCL_ERROR;
            i += 2;
            if (i < argc) {
                // The optional alpha is told from the next flag by its first character. A word
                // starting with a minus sign is left for the next round of the loop, so a negative
                // alpha can't be given; it would be refused there as an unknown flag.
                if (argv[i][0] != '-') {
                    if (!readLabelled(interp, argv[i], beta, "WARNING invalid alpha\n", label, tag))
                        return TCL_ERROR;
                    i++;
                }
                // Only a warning: an alpha outside 0.75 to 1.0 is unusual but still used, and
                // parsing continues.
                if (beta < 0.75 || beta > 1.0)
                    errorStream << "WARNING alpha usually is between 0.75 and 1.0\n";
            } else {
                beta = 1.0;
            }
        } else if (std::strcmp(option, "-CMFatigue") == 0) {
            if (argc < i + 4) {
                errorStream << "WARNING insufficient optional arguments for -CMFatigue\n";
                errorStream << "Want: <-CMFatigue Cf? alpha? Cd?>" << "\n";
                return TCL_ERROR;
            }
            if (!readLabelled(interp, argv[i + 1], Cf, "WARNING invalid Cf\n", label, tag) ||
                !readLabelled(interp, argv[i + 2], alpha, "WARNING invalid alpha\n", label, tag) ||
                !readLabelled(interp, argv[i + 3], Cd, "WARNING invalid Cd\n", label, tag))
                return TCL_ERROR;
            i += 4;
        } else if (std::strcmp(option, "-MPCurveParams") == 0) {
            if (argc < i + 4) {
                errorStream << "WARNING insufficient optional arguments for -MPCurveParams\n";
                errorStream << "Want: <-CMFatigue R1? R2? R3?>" << "\n";
                return TCL_ERROR;
            }
            if (!readLabelled(interp, argv[i + 1], RC1, "WARNING invalid RC1\n", label, tag) ||
                !readLabelled(interp, argv[i + 2], RC2, "WARNING invalid RC2\n", label, tag) ||
                !readLabelled(interp, argv[i + 3], RC3, "WARNING invalid RC3\n", label, tag))
                return TCL_ERROR;
            i += 4;
        } else if (std::strcmp(option, "-IsoHard") == 0) {
            // The flag has three forms: alone at the end of the command, followed by another flag,
            // or followed by a1 and perhaps the limit. The first two use a1 = 4.3 and advance by
            // the flag only.
            if (argc < i + 2) {
                a1 = 4.3;
                errorStream << "uniaxialMaterial ReinforcingSteel -IsoHard: defaut values used\n";
                i += 1;
            } else {
                // A leading minus sign marks the next flag, not a negative number, so the default
                // is taken and i moves on to that flag.
                if (argv[i + 1][0] == '-') {
                    a1 = 4.3;
                    i += 1;
                } else {
                    if (!readLabelled(interp, argv[i + 1], a1, "WARNING invalid a1\n", label, tag))
                        return TCL_ERROR;
                    i += 2;
                }
                // The limit can only follow an a1 that was written out. After the default a1, i
                // stands either past the last word or on a word with a minus sign, and this test
                // fails in both cases.
                if (i < argc && argv[i][0] != '-') {
                    if (!readLabelled(interp, argv[i], limit, "WARNING invalid hardening limit\n", label, tag))
                        return TCL_ERROR;
                    i += 1;
                }
            }
        } else {
            errorStream << "WARNING did not recognize optional flag\n";
            errorStream << "Possible Optional Flags: <-GABuck?> <-DMBuck?> <-CMFatigue?> <-MPCurveParams?> <-IsoHard?>"
                        << "\n";
            // An unknown word ends the command instead of being skipped, since the parser can't
            // tell how many values belong to it.
            return TCL_ERROR;
        }
    }

    // The natural-strain backbone needs fy < fu, positive moduli and esh < eult; a bar that
    // cannot be built is refused instead of producing NaN stresses.
    const char *bad = nullptr;
    // The tests build on each other: fy and Es are known to be positive before fy/Es is formed.
    // With fy = 400 and Es = 200000 the yield strain is 0.002, so esh = 0.01 and eult = 0.1 pass,
    // while esh = 0.001 would start hardening before yielding and is refused. The conditions on
    // gama apply only with -GABuck, those on Cf and Cd only with fatigue switched on.
    if (!(fy > 0.0))
        bad = "WARNING invalid fy\n";
    else if (!(fu > fy))
        bad = "WARNING invalid fu\n";
    else if (!(Es > 0.0))
        bad = "WARNING invalid Es\n";
    else if (!(Esh > 0.0))
        bad = "WARNING invalid Esh\n";
    else if (!(fy / Es >= 2.220446049250313e-16))
        bad = "WARNING invalid Es - the yield strain fy/Es must be at least the precision of a double (2.2e-16)\n";
    else if (!(esh > fy / Es))
        bad = "WARNING invalid esh\n";
    else if (!(eult > esh))
        bad = "WARNING invalid eult\n";
    // the buckled stress divides by 1 + gama, a fraction of the stress (not negative); Coffin-
    // Manson's damage takes (amplitude/Cf)^(1/alpha) and the degradation (Cf/Cd)^(1/alpha), with
    // Cf positive where fatigue is on (Cf and alpha not 0) and Cd not negative
    else if (buckModel == 1 && !(gama >= 0.0))
        bad = "WARNING invalid gama - the buckled stress factor must not be negative\n";
    else if (Cf != 0.0 && alpha != 0.0 && !(Cf > 0.0))
        bad = "WARNING invalid Cf - the fatigue ductility coefficient must be positive\n";
    else if (Cf != 0.0 && alpha != 0.0 && !(Cd >= 0.0))
        bad = "WARNING invalid Cd - the strength degradation coefficient must not be negative\n";
    if (bad != nullptr) {
        refuseLabelled(bad, label, tag);
        return TCL_ERROR;
    }

    auto *theMaterial = new ReinforcingSteel(tag, fy, fu, Es, Esh, esh, eult, buckModel, lsr, beta, r, gama, Cf,
                                             alpha, Cd, RC1, RC2, RC3, a1, limit);
    // The library accepts the material or reports failure. After a failure the object still
    // belongs to this function and is deleted here; after success it must not be touched again.
    if (!addUniaxialMaterial(*theMaterial)) {
        delete theMaterial;
        return TCL_ERROR;
    }
    return TCL_OK;
}

// Reads the same four values as Concrete01, then an optional strain that defaults to 0.03. The
// labels and messages name Concrete01, so the tag is what identifies this material in the output.
UniaxialMaterial *TclCommand_Concrete01WithSITC(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 7) {
        countError("WARNING insufficient arguments\n", argc, argv,
                   "Want: uniaxialMaterial Concrete01 tag? fpc? epsc0? fpcu? epscu? <endStrainSITC?>");
        return nullptr;
    }
    const char *label = "Concrete01 material: ";
    int tag;
    double fpc, epsc0, fpcu, epscu, endStrain = 0.03;
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial Concrete01 tag"))
        return nullptr;
    if (!readLabelled(interp, argv[3], fpc, "WARNING invalid fpc\n", label, tag) ||
        !readLabelled(interp, argv[4], epsc0, "WARNING invalid epsc0\n", label, tag) ||
        !readLabelled(interp, argv[5], fpcu, "WARNING invalid fpcu\n", label, tag) ||
        !readLabelled(interp, argv[6], epscu, "WARNING invalid epscu\n", label, tag))
        return nullptr;
    if (argc > 7 && !readLabelled(interp, argv[7], endStrain, "WARNING invalid endStrainSITC\n", label, tag))
        return nullptr;
    // The same two zero tests as in Concrete01, since the two share the peak values and the
    // initial modulus. The end strain is tested last and also when it is the default, which
    // passes.
    if (fpc == 0.0) {
        refuseLabelled("WARNING invalid fpc\n", label, tag);
        return nullptr;
    }
    if (epsc0 == 0.0) {
        refuseLabelled("WARNING invalid epsc0\n", label, tag);
        return nullptr;
    }
    // the crack-closing line starts at a tensile strain
    if (!(endStrain > 0.0)) {
        refuseLabelled("WARNING invalid endStrainSITC\n", label, tag);
        return nullptr;
    }
    // As in Hardening, index 8 fits with and without the optional word, because argv[7] is the
    // only one that may be absent.
    return SkippedWords::built(new Concrete01WithSITC(tag, fpc, epsc0, fpcu, epscu, endStrain), argc, argv, 8);
}

// Fourteen values follow the tag, all required, which gives the count of 17 words. They are kept
// by position: v[0] to v[4] describe tension, v[5] to v[7] compression, and v[8] to v[13] the
// exponents and unloading factors, which have no range test here.
UniaxialMaterial *TclCommand_ECC01(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 17) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: uniaxialMaterial ECC01 TAG? SIGT0? EPST0? SIGT1? EPST1? EPST2? SIGC0? EPSC0? EPSC1? "
                    << "ALPHAT1? ALPHAT2? ALPHAC? ALPHACU? BETAT? BETAC\n";
        return nullptr;
    }
    const char *label = "ECC01 material: ";
    // Entry i is the refusal for v[i], used by the reading loop and again by the range tests
    // below, so array, usage line and constructor call have to keep one order.
    const char *messages[14] = {"WARNING invalid SIGTO\n",   "WARNING invalid EPSTO\n",   "WARNING invalid SIGT1\n",
                                "WARNING invalid EPST1\n",   "WARNING invalid EPST2\n",   "WARNING invalid SIGC0\n",
                                "WARNING invalid EPSC0\n",   "WARNING invalid EPSC1\n",   "WARNING invalid ALPHAT1\n",
                                "WARNING invalid ALPHAT2\n", "WARNING invalid ALPHAC\n",  "WARNING invalid ALPHACU\n",
                                "WARNING invalid BETAT\n",   "WARNING invalid BETAC\n"};
    int tag;
    double v[14];
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial ECC01 tag"))
        return nullptr;
    for (int i = 0; i < 14; i++)
        if (!readLabelled(interp, argv[3 + i], v[i], messages[i], label, tag))
            return nullptr;
    // the tensile strains must increase from zero; the compressive peak strain must be non-zero
    // and the zero-stress strain beyond it (compressive values may be given with either sign)
    const char *bad = nullptr;
    // Tension strains keep their sign: EPST0 = 0.0002, EPST1 = 0.03, EPST2 = 0.06 pass, and equal
    // neighbours are refused because a segment would have no length. Compression compares
    // magnitudes: EPSC0 = -0.005 with EPSC1 = -0.01 passes, as 0.01 exceeds 0.005, and so does the
    // same pair written without signs.
    if (!(v[1] > 0.0))
        bad = messages[1];
    else if (!(v[3] > v[1]))
        bad = messages[3];
    else if (!(v[4] > v[3]))
        bad = messages[4];
    else if (v[5] == 0.0)
        bad = messages[5];
    else if (v[6] == 0.0)
        bad = messages[6];
    else if (!(std::fabs(v[7]) > std::fabs(v[6])))
        bad = messages[7];
    if (bad != nullptr) {
        refuseLabelled(bad, label, tag);
        return nullptr;
    }
    return SkippedWords::built(
        new ECC01(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13]), argc,
        argv, 17);
}

// Reads from the parser cursor, which must stand on the tag when this is called. One call takes
// the tag and the next takes fourteen numbers at once, so a bad number gives the whole usage line
// instead of naming the value.
UniaxialMaterial *TVL_Cast() {
    int tag;
    int numData = 1;
    if (TVL_GetIntInput(&numData, &tag) != 0) {
        errorStream << "WARNING invalid uniaxialMaterial  Cast Fuse tag" << "\n";
        return nullptr;
    }
    // The positions follow the usage line: 0 NLegs, 1 bo, 2 h, 3 Fy, 4 E, 5 L, 6 b, 7 R0, 8 cR1, 9
    // cR2, 10 to 13 a1 to a4.
    double v[14];
    numData = 14;
    if (TVL_GetDoubleInput(&numData, v) != 0) {
        errorStream << "Invalid Args want: uniaxialMaterial CastFuse tag? NLegs? bo? h? Fy? E? L? b? R0? cR1? cR2? "
                       "a1? a2? a3? a4?";
        return nullptr;
    }
    // the stiffness (h/L)^3 NLegs bo E / 6 and the strength must be positive, b below 1
    if (!(v[0] > 0.0) || !(v[1] > 0.0) || !(v[2] > 0.0) || !(v[3] > 0.0) || !(v[4] > 0.0) || !(v[5] > 0.0) ||
        v[6] >= 1.0) {
        // This test must precede the list below, whose first entry computes the yield displacement
        // while the list is being built. With NLegs = 4, bo = 60, h = 20, L = 200 and E = 200000
        // the stiffness is 0.1^3 * 4 * 60 * 200000 / 6 = 8000; any zero among h, bo, NLegs or E
        // would make it 0.
        errorStream << "Invalid Args want: uniaxialMaterial CastFuse tag? NLegs? bo? h? Fy? E? L? b? R0? cR1? cR2? "
                       "a1? a2? a3? a4?";
        errorStream << "\n";
        return nullptr;
    }
    // the yield displacement Py/K0 must be a normal number (a subnormal Fy makes it 0, then divides
    // by it); the curvature R0 (1 - cR1 xi/(cR2 + xi)) is positive from xi = 0 on; the isotropic
    // shifts divide by a2 and a4 yield displacements
    if (const char *bad = firstUnmet(
            {{std::isnormal(CastFuse::yieldDeformation(v[0], v[1], v[2], v[3], v[4], v[5])),
              "WARNING invalid Fy - the yield displacement Py/K0 is no normal number\n"},
             {v[7] > 0.0, "WARNING invalid R0 - the transition curvature must be positive\n"},
             {v[9] > 0.0, "WARNING invalid cR2 - the curvature's strain constant must be positive\n"},
             {v[11] > 0.0, "WARNING invalid a2 - the range of the compressive shift must be positive\n"},
             {v[13] > 0.0, "WARNING invalid a4 - the range of the tensile shift must be positive\n"}})) {
        // std::isnormal refuses zero, subnormal, infinite and NaN results together, so positive
        // inputs whose product underflows or overflows are caught here even though each passed its
        // own test above.
        errorStream << bad << "uniaxialMaterial CastFuse: " << tag << "\n";
        return nullptr;
    }
    return new CastFuse(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13]);
}

// Both ends of the word count are limited, so nothing can be left unread. The optional values are
// positional: epsu can only be given together with eps0, and eta only together with both.
UniaxialMaterial *TclCommand_SmoothPSConcrete(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 6 || argc > 9) {
        countError("WARNING invalid number of arguments\n", argc, argv,
                   "Want: uniaxialMaterial SmoothPSConcrete tag? fc? fu? Ec? <eps0?> <epsu?> <eta?>");
        return nullptr;
    }
    const char *label = "uniaxialMaterial SmoothPSConcrete: ";
    const char *label2 = "uniaxialMaterial SmoothPSConcrete: ";
    int tag;
    double fc, fu, Ec, eps0 = 0.002, epsu = 0.005, eta = 0.2;
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial SmoothPSConcrete tag"))
        return nullptr;
    if (!readLabelled(interp, argv[3], fc, "WARNING invalid fc\n", label, tag) ||
        !readLabelled(interp, argv[4], fu, "WARNING invalid fu\n", label, tag) ||
        !readLabelled(interp, argv[5], Ec, "WARNING invalid Ec\n", label, tag))
        return nullptr;
    if (argc > 6 && !readLabelled(interp, argv[6], eps0, "WARNING invalid eps0\n", label2, tag))
        return nullptr;
    if (argc > 7 && !readLabelled(interp, argv[7], epsu, "WARNING invalid epsu\n", label2, tag))
        return nullptr;
    if (argc > 8 && !readLabelled(interp, argv[8], eta, "WARNING invalid eta\n", label2, tag))
        return nullptr;
    // All values are magnitudes. The curves divide by fcu, by n - 1 with n = Ec eps0/fc (the
    // initial modulus must exceed the secant to the peak) and by epsu - eps0.
    const char *bad = nullptr;
    const char *badLabel = label;
    // Here compressive values are positive. For Ec = 30000, eps0 = 0.002 and fc = 30, Ec eps0 = 60
    // exceeds fc and n = 60/30 = 2. With Ec = 15000 the product equals fc, n is 1 and n - 1 would
    // be a zero divisor, so the command is refused. The defaults are tested too: a given eps0 of
    // 0.006 needs an epsu above it, as the default 0.005 no longer suffices.
    if (!(fc > 0.0))
        bad = "WARNING invalid fc\n";
    else if (!(fu > 0.0))
        bad = "WARNING invalid fu\n";
    else if (!(Ec > 0.0) || !(Ec * eps0 > fc))
        bad = "WARNING invalid Ec\n";
    else if (!(eps0 > 0.0))
        bad = "WARNING invalid eps0\n", badLabel = label2;
    else if (!(epsu > eps0))
        bad = "WARNING invalid epsu\n", badLabel = label2;
    else if (!(eta >= 0.0))
        bad = "WARNING invalid eta\n", badLabel = label2;
    if (bad != nullptr) {
        refuseLabelled(bad, badLabel, tag);
        return nullptr;
    }
    return new SmoothPSConcrete(tag, fc, fu, Ec, eps0, epsu, eta);
}

// The short form has 9 words and the long form 13. The values in order are fy, sy, fu, su, b and
// R, then Cd, db, fc and la in the long form only. The last four are read but not limited in range
// here.
UniaxialMaterial *TclCommand_Bond_SP01(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 9) {
        countError("WARNING insufficient arguments\n", argc, argv,
                   "Want: uniaxialMaterial Bond_SP01 tag? fy? sy? fu? su? b? R? <Cd? db? fc? la?>");
        return nullptr;
    }
    const char *label = "uniaxialMaterial Bond_SP01: ";
    // The ranges quoted in these texts are guidance for the user. What the parser enforces is the
    // list of comparisons further down, which for b and R asks only that they be positive.
    const char *messages[10] = {"WARNING invalid bar yield strength (ksi): fy\n",
                                "WARNING invalid slip (in.) @ bar yield: sy\n",
                                "WARNING invalid bar failure strength (1.57fy? ksi) fu\n",
                                "WARNING invalid slip (in.) @ bar failure: su\n",
                                "WARNING invalid hardening ratio for envelop(<0.25<b(0.3)<0.5?): Cr\n",
                                "WARNING invalid pinching factor (0.5<R<1.0?): R\n",
                                "WARNING invalid bond damage factor (0<Cd<1?): Cd\n",
                                "WARNING invalid bar diameter (in.): db\n",
                                "WARNING invalid concrete strength (ksi): fc\n",
                                "WARNING invalid embedded length (in.): la\n"};
    int tag;
    double v[10];
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial Bond_SP01 tag"))
        return nullptr;
    for (int i = 0; i < 6; i++)
        if (!readLabelled(interp, argv[3 + i], v[i], messages[i], label, tag))
            return nullptr;
    const bool longForm = argc > 9;
    // Ten to twelve words are refused, so v[6] to v[9] are either all filled or never used.
    // Without the long form they stay uninitialised, which is why the constructor call at the end
    // must depend on longForm.
    if (longForm) {
        if (argc < 13) {
            refuseLabelled("WARNING insufficient number of Bond_SP01 parameters\n", label, tag);
            return nullptr;
        }
        for (int i = 6; i < 10; i++)
            if (!readLabelled(interp, argv[3 + i], v[i], messages[i], label, tag))
                return nullptr;
    }
    // the elastic stiffness fy/sy, the envelope (su - sy)/sy and the reloading powers need
    // positive strengths, slips with su > sy, and positive b and R
    const char *bad = nullptr;
    // Strengths and slips must increase from yield to failure. With sy = 0.02 and su = 0.7 the
    // envelope uses (0.7 - 0.02)/0.02 = 34; su = sy would make it 0. Each of fy and sy is tested
    // before the value compared with it, so the first wrong one is named.
    if (!(v[0] > 0.0))
        bad = messages[0];
    else if (!(v[1] > 0.0))
        bad = messages[1];
    else if (!(v[2] > v[0]))
        bad = messages[2];
    else if (!(v[3] > v[1]))
        bad = messages[3];
    else if (!(v[4] > 0.0))
        bad = messages[4];
    else if (!(v[5] > 0.0))
        bad = messages[5];
    if (bad != nullptr) {
        refuseLabelled(bad, label, tag);
        return nullptr;
    }
    if (longForm)
        return SkippedWords::built(new Bond_SP01(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]),
                                   argc, argv, 13);
    // The short form is exactly 9 words long at this point, so there are no skipped words to
    // report.
    return new Bond_SP01(tag, v[0], v[1], v[2], v[3], v[4], v[5]);
}

// The optional group has five values, starting with r, and comes complete or not at all: 6 words
// or at least 11. Seven to ten words are refused. The defaults are used in the short form and are
// passed to the constructor, unlike those of Steel02.
UniaxialMaterial *TclCommand_SteelMP(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 6) {
        countError("WARNING insufficient arguments\n", argc, argv,
                   "Want: uniaxialMaterial SteelMP tag? fy? E0? b?  <coeffR1?  coeffR2? a1? a2?>");
        return nullptr;
    }
    const char *label = "uniaxialMaterial SteelMP: ";
    int tag;
    double fy, E, b, r = 20.0, cR1 = 18.5, cR2 = 0.15, a1 = 0.0, a2 = 0.0;
    if (!readTag(interp, argv[2], tag, "WARNING invalid uniaxialMaterial SteelMP tag"))
        return nullptr;
    if (!readLabelled(interp, argv[3], fy, "WARNING invalid fy\n", label, tag) ||
        !readLabelled(interp, argv[4], E, "WARNING invalid E0\n", label, tag) ||
        !readLabelled(interp, argv[5], b, "WARNING invalid b\n", label, tag))
        return nullptr;
    if (argc > 6) {
        if (argc < 11) {
            refuseLabelled("WARNING insufficient number of hardening parameters\n", label, tag);
            return nullptr;
        }
        if (!readLabelled(interp, argv[6], r, "WARNING invalid r\n", label, tag) ||
            !readLabelled(interp, argv[7], cR1, "WARNING invalid CR1\n", label, tag) ||
            !readLabelled(interp, argv[8], cR2, "WARNING invalid CR2\n", label, tag) ||
            !readLabelled(interp, argv[9], a1, "WARNING invalid a1\n", label, tag) ||
            !readLabelled(interp, argv[10], a2, "WARNING invalid a2\n", label, tag))
            return nullptr;
    }
    // the yield strain divides by E0, the branch targets by (b - 1) E0
    if (!(E > 0.0)) {
        refuseLabelled("WARNING invalid E0\n", label, tag);
        return nullptr;
    }
    if (!(fy > 0.0)) {
        refuseLabelled("WARNING invalid fy\n", label, tag);
        return nullptr;
    }
    if (b == 1.0) {
        refuseLabelled("WARNING invalid b\n", label, tag);
        return nullptr;
    }
    // the curvature r - cR1 xi/(xi + cR2) is positive from xi = 0 on
    if (const char *bad = firstUnmet({{r > 0.0, "WARNING invalid r - the transition curvature must be positive\n"},
                                      {cR2 > 0.0, "WARNING invalid CR2 - the curvature's strain constant must be positive\n"}})) {
        // This curvature subtracts cR1 instead of scaling by it as Steel02 does: with r = 20, cR1
        // = 18.5 and cR2 = 0.15 it is 20 at xi = 0, 20 - 9.25 = 10.75 at xi = 0.15 and approaches
        // 1.5. That is why cR1 has the size of r here and lies below 1 there.
        refuseLabelled(bad, label, tag);
        return nullptr;
    }
    return SkippedWords::built(new SteelMP(tag, fy, E, b, r, cR1, cR2, a1, a2), argc, argv, argc > 6 ? 11 : 6);
}

// Works from the parser cursor, and the words still waiting decide the form: 8 are the tag and
// seven numbers, 9 and 10 add one or both of the optional factors.
UniaxialMaterial *TVL_Dodd_Restrepo() {
    const int n = TVL_GetRemainingInputCount();
    if (n != 8 && n != 9 && n != 10) {
        errorStream << "WARNING wrong # args: uniaxialMaterial tag? Fy? Fsu? ESH? ESU? Youngs? ESHI? FSHI? <OmegaFac?>"
                    << "\n";
        return nullptr;
    }
    int tag;
    int numData = 1;
    if (TVL_GetIntInput(&numData, &tag) != 0) {
        errorStream << "WARNING invalid uniaxialMaterial ElasticPP tag" << "\n";
        return nullptr;
    }
    // The last two entries start at 1.0 so that an omitted factor leaves its quantity unscaled.
    // numData is the number of words without the tag: with n = 8 only v[0] to v[6] are
    // overwritten.
    double v[9] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0};
    numData = n - 1;
    if (TVL_GetDoubleInput(&numData, v) != 0) {
        errorStream << "WARNING invalid E & ep\n";
        return nullptr;
    }
    // the natural-strain skeleton needs 0 < ESH < ESHI < ESU (scaled), Fy < FSHI < Fsu, Youngs > 0
    // and a positive strain scale; other values give logarithms of negative numbers
    const double fy = v[0], fsu = v[1], esh = v[2], esu = v[3], E = v[4], eshi = v[5], fshi = v[6];
    // For fy = 400 and E = 200000 the yield strain is 0.002; ESH = 0.01, ESHI = 0.04 and ESU = 0.1
    // with FSHI = 500 and Fsu = 600 then pass. Both chains are strict, so the hardening point
    // can't coincide with an end of the curve. E is tested before it divides fy.
    if (!(fy > 0.0) || !(fsu > fy) || !(E > 0.0) || !(esh > fy / E) || !(eshi > esh) || !(esu > eshi) ||
        !(fshi > fy) || !(fshi < fsu) || !(v[8] > 0.0)) {
        errorStream << "WARNING invalid E & ep\n";
        return nullptr;
    }
    return new Dodd_Restrepo(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
}

namespace {

// Reads one double through the cursor; on failure its message and the tag line.
bool cursorDouble(double &value, const char *message, int tag) {
    // The count is passed by address, so a local variable is needed for it. The cursor moves on
    // with each successful read, which means that the calls must stand in the order of the
    // command's words.
    int one = 1;
    if (TVL_GetDoubleInput(&one, &value) == 0)
        return true;
    errorStream << message << "uniaxialMaterial ConfinedConcrete01: " << tag << "\n";
    return false;
}

// size is the limit given to the cursor for this word, and it has to fit in the caller's buffer.
// One refusal text serves section types and options alike.
bool cursorWord(char *buffer, int size) {
    if (TVL_GetStringInput(buffer, size) == 0)
        return true;
    errorStream << "WARNING invalid uniaxialMaterial ConfinedConcrete01 tag" << "\n";
    return false;
}

}  // namespace

// Consumes, in order, the tag, section type, fpc, Ec, an ultimate-strain option, a Poisson option,
// one to three lengths, seven stirrup values and then free options. From these it builds parallel
// vectors with one entry per set of confining steel, checks them, computes the steel ratio rho and
// only then creates the material.
UniaxialMaterial *TVL_ConfinedConcrete01() {
    // Kept from before the first read, so it counts the whole command; -gamma compares with it
    // later. This is only a coarse lower limit, and the reads that follow still refuse on their
    // own.
    const int remaining = TVL_GetRemainingInputCount();
    if (remaining < 12) {
        errorStream << "WARNING insufficient arguments\n";
        return nullptr;
    }
    int tag;
    int one = 1;
    if (TVL_GetIntInput(&one, &tag) != 0) {
        errorStream << "WARNING invalid uniaxialMaterial ConfinedConcrete01 tag" << "\n";
        return nullptr;
    }
    char word[16];
    if (!cursorWord(word, 5))
        return nullptr;
    int code = 0;
    const char *names[8][2] = {{"S1", "s1"}, {"S2", "s2"}, {"S3", "s3"}, {"S4a", "s4a"},
                               {"S4b", "s4b"}, {"S5", "s5"}, {"C", "c"},   {"R", "r"}};
    // Internal codes for the names above, position by position: S4a and S4b become 41 and 42, C is
    // 6 and R is 7. Only the two listed spellings match, so S4A is refused. Zero is free to mean
    // that no name matched.
    const int codes[8] = {1, 2, 3, 41, 42, 5, 6, 7};
    for (int i = 0; i < 8; i++)
        if (std::strcmp(word, names[i][0]) == 0 || std::strcmp(word, names[i][1]) == 0)
            code = codes[i];
    if (code == 0) {
        errorStream << "WARNING invalid section type, should be:(S1-S3, S4a, S4b, S5, R, C)\n"
                    << "ConfinedConcrete01 material: " << tag << "\n";
        return nullptr;
    }
    double fpc, Ec;
    if (!cursorDouble(fpc, "WARNING invalid fpc\n", tag) || !cursorDouble(Ec, "WARNING invalid Ec\n", tag))
        return nullptr;
    // The strength may be given with either sign; from here on it is a magnitude, and only zero is
    // left for the range test to refuse.
    fpc = std::fabs(fpc);

    // 0 means that epscu was given as a number, 1 that it is computed from the steel ratio at the
    // end, and 2 that epscu holds the value read after -gamma while epscuLimit bounds the strain.
    int epscuOption = 0;
    double epscu = 0.0;
    if (!cursorWord(word, 10))
        return nullptr;
    if (std::strcmp(word, "-scott") == 0 || std::strcmp(word, "-Scott") == 0) {
        epscuOption = 1;
    } else if (std::strcmp(word, "-gamma") == 0) {
        epscuOption = 2;
        if (remaining < 13) {
            errorStream << "WARNING insufficient arguments\n";
            return nullptr;
        }
        if (!cursorDouble(epscu, "WARNING invalid gamma\n", tag))
            return nullptr;
        epscu = std::fabs(epscu);
    } else {
        // The word just read is a keyword in front of the number and has been consumed; the value
        // itself is the next word. Nu below follows the same pattern, so a bare number without a
        // keyword would shift all later words by one.
        if (!cursorDouble(epscu, "WARNING invalid epscu\n", tag))
            return nullptr;
        epscu = std::fabs(epscu);
    }

    // 1 and 2 select the two variable forms, which take no number and leave nu at 0; with 0 the
    // constant nu read below applies.
    int nuOption = 0;
    double nu = 0.0;
    if (!cursorWord(word, 10))
        return nullptr;
    if (std::strcmp(word, "-varUB") == 0 || std::strcmp(word, "-varub") == 0) {
        nuOption = 1;
    } else if (std::strcmp(word, "-varNoUB") == 0 || std::strcmp(word, "-varnoub") == 0) {
        nuOption = 2;
    } else if (!cursorDouble(nu, "WARNING invalid nu\n", tag)) {
        return nullptr;
    }

    double L1, L2 = 0.0, L3 = 0.0;
    if (!cursorDouble(L1, "WARNING invalid L1\n", tag))
        return nullptr;
    // Only S4a, S4b and R have a second length, and only S4a a third. For other types the next
    // word is already phis, so reading a length too many would shift the remaining values.
    if ((code == 41 || code == 42 || code == 7) && !cursorDouble(L2, "WARNING invalid L2\n", tag))
        return nullptr;
    if (code == 41 && !cursorDouble(L3, "WARNING invalid L3\n", tag))
        return nullptr;

    // Half-dimensions, one per set of confining steel, and their number fixes n. S1 with L1 = 400
    // gives {200}; S2 and S3 give {200, 141.4}; S4a with L2 = 200 and L3 = 100 gives {200, 100,
    // 200, 50}. The order matters, since rho and -internal address sets by index.
    std::vector<double> L;
    switch (code) {
    case 1: case 6: L = {L1 / 2.0}; break;
    case 2: case 3: L = {L1 / 2.0, std::sqrt(2.0) * L1 / 4.0}; break;
    case 41: L = {L1 / 2.0, L2 / 2.0, L1 / 2.0, L3 / 2.0}; break;
    case 42: L = {L1 / 2.0, L1 / 2.0, L2 / 2.0}; break;
    case 5: L = {L1 / 2.0, L1 / 2.0}; break;
    default: L = {L1 / 2.0, L2 / 2.0}; break;
    }
    int n = static_cast<int>(L.size());

    double phis, S, fyh, Es0, haRatio, mu, phiLon;
    if (!cursorDouble(phis, "WARNING invalid phis\n", tag) || !cursorDouble(S, "WARNING invalid S\n", tag) ||
        !cursorDouble(fyh, "WARNING invalid fyh\n", tag) || !cursorDouble(Es0, "WARNING invalid Es0\n", tag) ||
        !cursorDouble(haRatio, "WARNING invalid haRatio\n", tag) || !cursorDouble(mu, "WARNING invalid mu\n", tag) ||
        !cursorDouble(phiLon, "WARNING invalid phiLon \n", tag))
        return nullptr;

    // Area and second moment of area of a round bar: a diameter of 10 gives 78.54 and 490.9. At
    // first each set receives the same bar, spacing and steel; -internal may later replace one of
    // them.
    const double As0 = phis * phis * M_PI / 4.0, I0 = phis * phis * phis * phis * M_PI / 64.0;
    std::vector<double> vphis(n, phis), vS(n, S), vfyh(n, fyh), vEs0(n, Es0), vha(n, haRatio), vmu(n, mu),
        vAs(n, As0), vI(n, I0);
    // In S2 the second set is not a full bar of its own: it counts with sqrt(2)/4 of the area,
    // 27.77 for a diameter of 10, and with no bending stiffness. The -internal option must apply
    // the same factor when it replaces this set.
    if (code == 2)
        for (int i = 1; i < n; i++) {
            vAs[i] = std::sqrt(2.0) * As0 / 4.0;
            vI[i] = 0.0;
        }

    double stRatio = 1.0, epscuLimit = 0.05, tol = 1.0e-6;
    int maxNumIter = 500, silica = 0, gravel = 0;
    // the internal set keeps its index whatever options follow (a wrapping is appended after it)
    const int internalIndex = n - 1;
    while (TVL_GetRemainingInputCount() > 0) {
        if (!cursorWord(word, 11))
            return nullptr;
        if (std::strcmp(word, "-stRatio") == 0) {
            if (!cursorDouble(stRatio, "WARNING invalid stRatio\n", tag))
                return nullptr;
            // Zero still passes here and is refused by the common range tests after the loop, so
            // the accepted range is above 0 up to and including 1.
            if (stRatio > 1.0 || stRatio < 0.0) {
                errorStream << "WARNING invalid stRatio\n" << "uniaxialMaterial ConfinedConcrete01: " << tag << "\n";
                return nullptr;
            }
        } else if (std::strcmp(word, "-epscuLimit") == 0) {
            if (!cursorDouble(epscuLimit, "WARNING invalid epscuLimit\n", tag))
                return nullptr;
        } else if (std::strcmp(word, "-internal") == 0 || std::strcmp(word, "-internalT") == 0) {
            double phi, s, f, e, h, m;
            if (!cursorDouble(phi, "WARNING invalid phi (stirrups)\n", tag) ||
                !cursorDouble(s, "WARNING invalid S (stirrups)\n", tag) ||
                !cursorDouble(f, "WARNING invalid fyh (stirrups)\n", tag) ||
                !cursorDouble(e, "WARNING invalid Es0 (stirrups)\n", tag) ||
                !cursorDouble(h, "WARNING invalid haRatio (stirrups)\n", tag) ||
                !cursorDouble(m, "WARNING invalid mu (stirrups)\n", tag))
                return nullptr;
            // The other types, S1, C and R, have no inner set to replace; without this refusal
            // internalIndex would point at their outer steel and overwrite it.
            if (code != 2 && code != 3 && code != 41 && code != 42 && code != 5) {
                errorStream << "WARNING Stirrups only valid for section types S2, S3, S4a, S4b, S5\n"
                            << "uniaxialMaterial ConfinedConcrete01: " << tag << "\n";
                return nullptr;
            }
            const int k = internalIndex;
            vphis[k] = phi;
            vS[k] = s;
            vfyh[k] = f;
            vEs0[k] = e;
            vha[k] = h;
            vmu[k] = m;
            vAs[k] = phi * phi * M_PI / 4.0;
            vI[k] = phi * phi * phi * phi * M_PI / 64.0;
            // Repeats the S2 reduction, because the two lines above have just stored the full area
            // and stiffness of the new bar.
            if (code == 2) {
                vAs[k] = std::sqrt(2.0) / 4.0 * phi * phi * M_PI / 4.0;
                vI[k] = 0.0;
            }
        } else if (std::strcmp(word, "-wrap") == 0) {
            // The flag itself has already been consumed, so five values must still be waiting;
            // adding 1 counts the flag back in.
            if (TVL_GetRemainingInputCount() + 1 < 6) {
                errorStream << "WARNING insufficient arguments with -wrap option\n";
                return nullptr;
            }
            double cover, as, s, f, e;
            if (!cursorDouble(cover, "WARNING invalid cover\n", tag) ||
                !cursorDouble(as, "WARNING invalid As (wrapping)\n", tag) ||
                !cursorDouble(s, "WARNING invalid S (wrapping) \n", tag) ||
                !cursorDouble(f, "WARNING invalid fyh (wrapping)\n", tag) ||
                !cursorDouble(e, "WARNING invalid Es0 (wrapping) \n", tag))
                return nullptr;
            // A rectangular section has two different half-dimensions and needs one wrapping entry
            // for each; the other types need one, based on set 0. The vectors must all grow
            // together, since the constructor receives a single n for them.
            const int appended = code == 7 ? 2 : 1;
            for (int a = 0; a < appended; a++) {
                // The wrap lies outside the stirrup and the cover: with L1 = 400, a bar of 10 and
                // a cover of 25 the entry is 200 + 5 + 25 = 230. It has an area but no diameter
                // and no bending stiffness, hence the zeros.
                L.push_back(L[a] + vphis[a] / 2.0 + cover);
                vphis.push_back(0.0);
                vI.push_back(0.0);
                vmu.push_back(1.0);
                vha.push_back(1.0);
                vAs.push_back(as);
                vS.push_back(s);
                vfyh.push_back(f);
                vEs0.push_back(e);
            }
            // Keeps n equal to the length of the vectors, so that the loop over the sets below
            // also checks the wrapping values.
            n += appended;
        } else if (std::strcmp(word, "-gravel") == 0) {
            gravel = 1;
        } else if (std::strcmp(word, "-silica") == 0) {
            silica = 1;
        } else if (std::strcmp(word, "-tol") == 0) {
            if (!cursorDouble(tol, "WARNING invalid tol\n", tag))
                return nullptr;
        } else if (std::strcmp(word, "-maxNumIter") == 0) {
            if (TVL_GetIntInput(&one, &maxNumIter) != 0) {
                errorStream << "WARNING invalid maxNumIter\n" << "uniaxialMaterial ConfinedConcrete01: " << tag << "\n";
                return nullptr;
            }
        } else {
            errorStream << "WARNING invalid argument(s) :" << word << "\n";
            return nullptr;
        }
    }

    // The envelope construction divides by the concrete strength and modulus, the dimensions,
    // the stirrup spacing, bar size and steel moduli; refuse values that make it meaningless.
    const char *bad = nullptr;
    // All range tests wait until the options are read, because -internal, -wrap, -tol and others
    // can still change what is to be checked. The value of epscu is not tested with -scott, since
    // it has not been computed yet.
    if (!(fpc > 0.0))
        bad = "WARNING invalid fpc\n";
    else if (!(Ec > 0.0))
        bad = "WARNING invalid Ec\n";
    else if (epscuOption != 1 && !(epscu > 0.0))
        bad = epscuOption == 2 ? "WARNING invalid gamma\n" : "WARNING invalid epscu\n";
    else if (!(L1 > 0.0) || ((code == 41 || code == 42 || code == 7) && !(L2 > 0.0)) || (code == 41 && !(L3 > 0.0)))
        bad = "WARNING invalid L1\n";
    else if (!(phis > 0.0))
        bad = "WARNING invalid phis\n";
    else if (!(S > 0.0))
        bad = "WARNING invalid S\n";
    else if (!(fyh > 0.0))
        bad = "WARNING invalid fyh\n";
    else if (!(Es0 > 0.0))
        bad = "WARNING invalid Es0\n";
    else if (!(phiLon > 0.0))
        bad = "WARNING invalid phiLon \n";
    else if (!(stRatio > 0.0))
        bad = "WARNING invalid stRatio\n";
    else if (!(tol > 0.0))
        bad = "WARNING invalid tol\n";
    else if (maxNumIter < 1)
        bad = "WARNING invalid maxNumIter\n";
    // Covers the sets changed by -internal or added by -wrap, which the tests of phis, S, fyh and
    // Es0 above do not see. It runs only if no earlier refusal was found, so the first message is
    // kept.
    if (bad == nullptr)
        for (int i = 0; i < n; i++)
            if (!(vS[i] > 0.0) || !(vEs0[i] > 0.0) || !(vAs[i] > 0.0) || !(vfyh[i] > 0.0)) {
                bad = "WARNING invalid S\n";
                break;
            }
    if (bad != nullptr) {
        errorStream << bad << "uniaxialMaterial ConfinedConcrete01: " << tag << "\n";
        return nullptr;
    }

    double rho = 0.0;
    // The fallbacks for n = 1 prevent reading past the end of the vectors for S1 and C; the
    // formulas of those two types use neither a1 nor l1. L and vAs hold at least one entry, so
    // index 0 exists.
    const double a0 = vAs[0], a1 = n > 1 ? vAs[1] : 0.0, s0 = vS[0], l0 = L[0], l1 = n > 1 ? L[1] : 1.0;
    // The ratio of confining steel, formed from spacing and half-dimension of set 0. For S1 with
    // an area of 78.54, a spacing of 100 and L1 = 400 it is 2 * 78.54 / (100 * 200) = 0.00785. The
    // default case is R, the only code left.
    switch (code) {
    case 1: case 6: rho = 2.0 * a0 / (s0 * l0); break;
    case 2: rho = (2.0 * a0 + a1) / (s0 * l0); break;
    case 3: rho = (2.0 * a0 + std::sqrt(2.0) * a1) / (s0 * l0); break;
    case 41: rho = (3.0 * a0 + a1) / (s0 * l0); break;
    case 42: rho = 2.0 * (a0 + a1) / (s0 * l0); break;
    case 5: rho = 2.0 * (a0 + ((1.0 + std::sqrt(2.0)) / 3.0) * a1) / (s0 * l0); break;
    default: rho = (l0 + l1) * a0 / (s0 * l0 * l1); break;
    }
    // Must follow rho. Continuing with rho = 0.00785 and fyh = 420 gives 0.004 + 0.9 * 0.00785 *
    // 420 / 300 = 0.0139. Large steel ratios push it up without limit, which is why the ceiling
    // below is tested after this line and not with the other ranges.
    if (epscuOption == 1)
        epscu = 0.004 + 0.9 * rho * vfyh[0] / 300.0;
    // The envelope is built point by point, every 0.0005 of strain up to the ultimate strain: one
    // above 1 (the core crushed to nothing) is no input, and a huge one would never finish.
    const double ultimate = epscuOption == 2 ? epscuLimit : epscu;
    // At most 1 / 0.0005 = 2000 points are allowed; the default epscuLimit of 0.05 needs about
    // 100. The negated form refuses a NaN as well, which a plain ultimate > 1.0 would let through.
    // The message names the value that the user controls: epscuLimit with -gamma, otherwise epscu.
    if (!(ultimate <= 1.0)) {
        errorStream << (epscuOption == 2 ? "WARNING invalid epscuLimit\n" : "WARNING invalid epscu\n")
                    << "uniaxialMaterial ConfinedConcrete01: " << tag << "\n";
        return nullptr;
    }
    // its first point, at 0.0005, is taken from an ultimate strain of 0.00045 on: below, the
    // envelope would have no segment to follow
    if (!(ultimate >= 4.5e-4)) {
        errorStream << (epscuOption == 2 ? "WARNING invalid epscuLimit" : "WARNING invalid epscu")
                    << " - the ultimate strain must be at least 0.00045 (the envelope's first point is at 0.0005)\n"
                    << "uniaxialMaterial ConfinedConcrete01: " << tag << "\n";
        return nullptr;
    }

    return new ConfinedConcrete01(tag, code, n, L, vphis, vS, vfyh, vEs0, vha, vmu, vAs, vI, rho, fpc, stRatio, Ec,
                                  epscuOption, epscu, epscuLimit, nuOption, nu, phiLon, silica, gravel, tol,
                                  maxNumIter);
}

// Eight required values follow the tag, kept by position: 0 fpc, 1 epsc0, 2 Ec, 3 fpt, 4 epst0, 5
// xcrp, 6 xcrn, 7 r. The tag failure prints its own line, since no labelled message is possible
// without a tag.
UniaxialMaterial *TclCommand_Concrete07(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 11) {
        errorStream << "WARNING: Insufficient arguements\n";
        printCommand(argc, argv);
        errorStream << "Want: uniaxialMaterial Concrete07 tag? fpc? epsc0? Ec? fpt? epst0? xcrp? xcrn? r?\n";
        return nullptr;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING: Invalid uniaxial Concrete07 tag\n";
        return nullptr;
    }
    const char *label = "uniaxialMaterial Concrete07: ";
    const char *messages[8] = {"WARNING: Invalid peak compression stress\n",
                               "WARNING: Invalid peak compression strain\n",
                               "WARNING: Invalid Young's Modulus\n",
                               "WARNING: Invalid peak tension stress\n",
                               "WARNING: Invalid peak tension strain\n",
                               "WARNING: Invalid critical nondimensional strain in tension\n",
                               "WARNING: Invalid critical nondimensional strain in compression\n",
                               "WARNING: Invalid value for r\n"};
    double v[8];
    for (int i = 0; i < 8; i++)
        if (!readLabelled(interp, argv[3 + i], v[i], messages[i], label, tag))
            return nullptr;
    // compressive peak negative, tensile values and the modulus positive, r positive
    const char *bad = nullptr;
    // Compression must be negative and everything else positive, and zero is refused throughout.
    // These tests come first so that the ratios below divide by non-zero stresses and come out
    // positive: Ec = 30000, epsc0 = -0.002 and fpc = -30 give n = -60 / -30 = 2, and epst0 =
    // 0.0002 with fpt = 3 gives 2 in tension.
    if (!(v[0] < 0.0))
        bad = messages[0];
    else if (!(v[1] < 0.0))
        bad = messages[1];
    else if (!(v[2] > 0.0))
        bad = messages[2];
    else if (!(v[3] > 0.0))
        bad = messages[3];
    else if (!(v[4] > 0.0))
        bad = messages[4];
    else if (!(v[5] > 0.0))
        bad = messages[5];
    else if (!(v[6] > 0.0))
        bad = messages[6];
    else if (!(v[7] > 0.0))
        bad = messages[7];
    // Tsai's curves of n = Ec eps0/f below 1/eps
    else if (!Concrete07::ratioResolved(v[2], v[1], v[0]))
        bad = "WARNING invalid Ec - the compressive ratio n = Ec epsc0/fpc must be below 1/eps (4.5e15)\n";
    else if (!Concrete07::ratioResolved(v[2], v[4], v[3]))
        bad = "WARNING invalid Ec - the tensile ratio n = Ec epst0/fpt must be below 1/eps (4.5e15)\n";
    if (bad != nullptr) {
        refuseLabelled(bad, label, tag);
        return nullptr;
    }
    return SkippedWords::built(new Concrete07(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]), argc, argv, 11);
}

/*
 * Turns the words of the hysteretic uniaxialMaterial commands into material objects, refusing
 * input that the material formulas could not digest. Each parser follows the same path: check the
 * word count or read through the shared cursor, convert the numbers, test their ranges, then
 * construct. A refusal writes a message to the error stream and returns null, so the range checks
 * have to stay ahead of the calculations they protect. Pinching4 and ShearPanel share one reader
 * and one checker and differ in their last word only.
 */
#include "interpreter/material/uniaxial/hysteretic/HystereticParsers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "core/StandardStream.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/uniaxial/hysteretic/BarSlipMaterial.h"
#include "material/uniaxial/hysteretic/Bilin.h"
#include "material/uniaxial/hysteretic/HystereticMaterial.h"
#include "material/uniaxial/hysteretic/Pinching4Material.h"
#include "material/uniaxial/hysteretic/ShearPanelMaterial.h"
#include "material/uniaxial/hysteretic/SelfCenteringMaterial.h"
#include "material/uniaxial/hysteretic/TARNMaterial.h"

namespace {

// Reads argv[first..first+count) as doubles; on a word that is no number writes
// "WARNING invalid <name>\n" + label + tag and returns false.
bool readValues(Tcl_Interp *interp, const char **argv, int first, int count, const char *const names[],
                double values[], const char *label, int tag) {
    // The three arrays share the index i, so names must list the values in word order. The caller
    // has already checked that first + count words exist. On failure the values before the bad
    // word have been written.
    for (int i = 0; i < count; i++) {
        if (Tcl_GetDouble(interp, argv[first + i], &values[i]) != TCL_OK) {
            errorStream << "WARNING invalid " << names[i] << "\n" << label << tag << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

// Builds the material from a backbone of two or three points per side.
UniaxialMaterial *TclCommand_Hysteretic(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // The word count alone tells the forms apart. After three leading words, two points per side
    // take 8 + 4 values, 15 words in all, and three points take 12 + 4, which makes 19; one more
    // word in either form is beta.
    if (argc != 15 && argc != 16 && argc != 19 && argc != 20) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: uniaxialMaterial Hysteretic tag? mom1p? rot1p? mom2p? rot2p? <mom3p? rot3p?> "
                    << "\nmom1n? rot1n? mom2n? rot2n? <mom3n? rot3n?> pinchX? pinchY? damfc1? damfc2? <beta?>";
        return nullptr;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid uniaxialMaterial Hysteretic tag\n";
        return nullptr;
    }
    const char *label = "Hysteretic material: ";
    const bool threePoint = argc >= 19;
    static const char *const threeNames[] = {"mom1p", "rot1p", "mom2p", "rot2p", "mom3p", "rot3p",
                                             "mom1n", "rot1n", "mom2n", "rot2n", "mom3n", "rot3n",
                                             "pinchX", "pinchY", "damfc1", "damfc2", "beta"};
    static const char *const twoNames[] = {"mom1p", "rot1p", "mom2p", "rot2p", "mom1n", "rot1n", "mom2n",
                                           "rot2n", "pinchX", "pinchY", "damfc1", "damfc2", "beta"};
    double v[17];
    // Beta is the last value in both layouts, index 16 or 12. It is zeroed before the read, so a
    // given word overwrites it and a missing one leaves 0.
    v[threePoint ? 16 : 12] = 0.0;  // beta
    const int count = argc - 3;
    if (!readValues(interp, argv, 3, count, threePoint ? threeNames : twoNames, v, label, tag))
        return nullptr;

    TrilinearEnvelope backbone;
    double pinchX, pinchY, damfc1, damfc2, beta;
    // The values behind the backbone start at index 12 with three points and at index 8 with two.
    if (threePoint) {
        backbone.set(v);
        pinchX = v[12], pinchY = v[13], damfc1 = v[14], damfc2 = v[15], beta = v[16];
    } else {
        // the given second point becomes the third; the checks hold the given strains
        const double given[12] = {v[0], v[1], 0.5 * (v[0] + v[2]), 0.5 * (v[1] + v[3]), v[2], v[3],
                                  v[4], v[5], 0.5 * (v[4] + v[6]), 0.5 * (v[5] + v[7]), v[6], v[7]};
        // The inserted point lies halfway between the given ones: (mom, rot) pairs (10, 0.01) and
        // (20, 0.05) yield a middle point (15, 0.03), and (20, 0.05) moves to third place.
        backbone.set(given);
        pinchX = v[8], pinchY = v[9], damfc1 = v[10], damfc2 = v[11], beta = v[12];
    }
    // With midpoints inserted, the stored strains are ordered exactly when the given ones are.
    if (!backbone.strainsOrdered()) {
        errorStream << "HystereticMaterial::HystereticMaterial -- input backbone is not unique (one-to-one)\n";
        return nullptr;
    }
    // Runs after the strain order test; a non-null result is the name of the offending input, and
    // goes straight into the message.
    if (const char *name = HystereticMaterial::invalidInput(backbone, beta)) {
        errorStream << "WARNING invalid " << name << "\n" << label << tag << "\n";
        return nullptr;
    }
    if (threePoint)
        return new HystereticMaterial(tag, backbone, pinchX, pinchY, damfc1, damfc2, beta);
    // The two-point form hands on the values as given; the envelope with midpoints built above
    // served only the checks here.
    return HystereticMaterial::twoPoint(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], pinchX, pinchY,
                                        damfc1, damfc2, beta);
}

// Accepts 7 words, 8 with SlipDef, or 10 and more with SlipDef, BearDef and rBear together.
UniaxialMaterial *TclCommand_SelfCentering(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // 9 words would give BearDef without rBear
    if (argc < 7 || argc == 9) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: uniaxialMaterial SelfCentering tag? k1? k2? ActF? beta? <SlipDef? BearDef? rBear?>\n";
        return nullptr;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid uniaxialMaterial SelfCentering tag\n";
        return nullptr;
    }
    const char *label = "uniaxialMaterial SelfCentering: ";
    static const char *const names[] = {"k1", "k2", "ActF", "beta", "SlipDef", "BearDef", "rBear"};
    // Optional values that are not given reach the constructor as 0.
    double v[7] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    // 7 words hold 4 values, 8 hold 5, and 10 or more hold 7.
    const int count = argc == 7 ? 4 : (argc == 8 ? 5 : 7);
    if (!readValues(interp, argv, 3, count, names, v, label, tag))
        return nullptr;
    // the activation strain ActF/k1 and the band width beta ActF/k1 need a stiffness
    if (!(v[0] > 0.0)) {
        errorStream << "WARNING invalid k1\n" << label << tag << "\n";
        return nullptr;
    }
    // 3 + count is the first unread word: with 11 words count is 7, and word 10 is left over.
    return SkippedWords::built(new SelfCenteringMaterial(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6]), argc, argv,
                               3 + count);
}

// Takes its words from the shared argument cursor instead of argv, so the tag must be read before
// the ten values behind it.
UniaxialMaterial *TVL_TARNMaterial() {
    int tag;
    int numData = 1;
    if (TVL_GetIntInput(&numData, &tag) != 0) {
        errorStream << "WARNING invalid uniaxialMaterial TARNMaterial tag" << "\n";
        return nullptr;
    }
    // Filled in the order of the usage text: F0, FI, dU, S0, R1 to R4, alpha, beta. So v[5] is R2,
    // v[6] and v[7] are R3 and R4, and v[9] is beta.
    double v[10];
    numData = 10;
    if (TVL_GetDoubleInput(&numData, v) != 0) {
        errorStream << "Invalid Args want: uniaxialMaterial TARN tag? F0? FI? dU? S0?" << "\n"
                    << "    R1? R2? R3? R4? alpha? beta?" << "\n";
        return nullptr;
    }
    // F0 and S0 divide the backbone exponent, DU bounds the search of the pinching crossing, the
    // falling branch must fall to bound the admissible strain, and the unloading line must be
    // steeper than the pinching lines for the two to meet.
    const char *name = nullptr;
    // The chain stops at the first failing condition, so one name is reported at a time. Writing
    // each test as a negated comparison makes it refuse a NaN too, since every ordered comparison
    // with NaN is false.
    if (!(v[0] > 0.0))
        name = "F0";
    else if (!(v[2] > 0.0))
        name = "dU";
    else if (!(v[3] > 0.0))
        name = "S0";
    else if (!(v[5] < 0.0))
        name = "R2";
    else if (!(v[6] > v[7]))
        name = "R3";
    // the reloading target is beta times the peak displacement, on the peak's side, and the
    // reloading stiffness takes (delta0/target)^alpha
    else if (!(v[9] > 0.0))
        name = "beta - the reloading target's ratio to the peak displacement must be positive";
    // R3 is named when it does not exceed R4: with both at 5 the command is refused.
    if (name != nullptr) {
        errorStream << "WARNING invalid " << name << "\n" << "uniaxialMaterial TARN: " << tag << "\n";
        return nullptr;
    }
    return new TARNMaterial(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
}

namespace {

// The order is that of the command's words, because readValues pairs name and value by index: 16
// backbone values, 6 ratios, 15 damage values and gammaE, 38 in total.
const char *const fourPointFullNames[] = {
    "stress1p", "strain1p", "stress2p", "strain2p", "stress3p", "strain3p", "stress4p", "strain4p",
    "stress1n", "strain1n", "stress2n", "strain2n", "stress3n", "strain3n", "stress4n", "strain4n",
    "rDispP", "rForceP", "uForceP", "rDispN", "rForceN", "uForceN",
    "gammaK1", "gammaK2", "gammaK3", "gammaK4", "gammaKLimit", "gammaD1", "gammaD2", "gammaD3", "gammaD4",
    "gammaDLimit", "gammaF1", "gammaF2", "gammaF3", "gammaF4", "gammaFLimit", "gammaE"};
// The same list without the negative side: 8 backbone values, 3 ratios, 15 damage values and
// gammaE, 27 in total.
const char *const fourPointSymmetricNames[] = {
    "stress1p", "strain1p", "stress2p", "strain2p", "stress3p", "strain3p", "stress4p", "strain4p",
    "rDispP", "rForceP", "uForceP",
    "gammaK1", "gammaK2", "gammaK3", "gammaK4", "gammaKLimit", "gammaD1", "gammaD2", "gammaD3", "gammaD4",
    "gammaDLimit", "gammaF1", "gammaF2", "gammaF3", "gammaF4", "gammaFLimit", "gammaE"};

// The values of a Pinching4 or ShearPanel command (42 words: full, 31: symmetric), sorted into
// the constructor's arrays, the negative side mirrored for the symmetric form.
struct FourPointInput {
    // Filled by readFourPoint, except for the label.
    int tag;
    // The backbone holds stress and strain in turn, the positive side at 0 to 7 and the negative
    // at 8 to 15. Damage holds three groups of five, K, D and F, each ending in its limit, so
    // gammaKLimit is damage[4] and gammaDLimit damage[9].
    double backbone[16], ratios[6], damage[15], gammaE;
    // Must be set before readFourPoint is called, which already uses it in its messages.
    const char *label;
};

// Reads everything but the last word; false after the message.
bool readFourPoint(Tcl_Interp *interp, int argc, const char **argv, const char *keyword, const char *lastName,
                   FourPointInput &in) {
    // Three leading words, 38 or 27 values and the last word, which the caller interprets, make 42
    // or 31.
    if (argc != 42 && argc != 31) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: uniaxialMaterial " << keyword
                    << " tag? stress1p? strain1p? stress2p? strain2p? stress3p? strain3p? stress4p? strain4p? "
                    << "\n<stress1n? strain1n? stress2n? strain2n? stress3n? strain3n? stress4n? strain4n?> "
                       "rDispP? rForceP? uForceP? "
                    << "\n<rDispN? rForceN? uForceN?> gammaK1? gammaK2? gammaK3? gammaK4? gammaKLimit? gammaD1? "
                       "gammaD2? gammaD3? gammaD4? "
                    << "\ngammaDLimit? gammaF1? gammaF2? gammaF3? gammaF4? gammaFLimit? gammaE? " << lastName << " ";
        return false;
    }
    if (Tcl_GetInt(interp, argv[2], &in.tag) != TCL_OK) {
        errorStream << "WARNING invalid uniaxialMaterial " << keyword << " tag\n";
        return false;
    }
    const bool full = argc == 42;
    // Sized for the full form; the symmetric one fills only the first 27 places.
    double v[38];
    if (!readValues(interp, argv, 3, full ? 38 : 27, full ? fourPointFullNames : fourPointSymmetricNames, v,
                    in.label, in.tag))
        return false;
    if (full) {
        // The slices follow the name table: 0 to 15 backbone, 16 to 21 ratios, 22 to 36 damage, 37
        // gammaE.
        std::copy(v, v + 16, in.backbone);
        std::copy(v + 16, v + 22, in.ratios);
        std::copy(v + 22, v + 37, in.damage);
        in.gammaE = v[37];
    } else {
        // v holds one side's four points and, from index 8, its three ratios; mirror expands them
        // to both sides. The damage values then start at 8 + 3 = 11 and end at 25, leaving gammaE
        // at 26.
        FourPointPinchingMaterial::mirror(v, v + 8, in.backbone, in.ratios);
        std::copy(v + 11, v + 26, in.damage);
        in.gammaE = v[26];
    }
    return true;
}

// The backbone strains signed by side, and a stiffness damage below 1 (the paths divide by the
// damaged stiffness).
bool checkFourPoint(const FourPointInput &in, const char *className) {
    // This comes first because the later tests and the materials rely on strains that lie on their
    // own side of the origin.
    if (!FourPointPinchingMaterial::backboneStrainsSigned(in.backbone)) {
        errorStream << "ERROR: -- input backbone is not unique (one-to-one) , " << className << "\a";
        return false;
    }
    // Only the limit is tested, not gammaK1 to gammaK4; a limit of exactly 1 is refused as well.
    if (!(in.damage[4] < 1.0)) {
        errorStream << "WARNING invalid gammaKLimit\n" << in.label << in.tag << "\n";
        return false;
    }
    // the first points' stresses carry their side's sign: the initial stiffnesses stress1/strain1,
    // which every path divides by, are positive
    if (!(in.backbone[0] > 0.0) || !(in.backbone[8] < 0.0)) {
        // If stress1p passed, the negative side must be at fault: stress1p 10 with stress1n 5
        // names stress1n. When both are wrong, stress1p is named.
        errorStream << "WARNING invalid " << (in.backbone[0] > 0.0 ? "stress1n" : "stress1p")
                    << " - the first point's stress must have the sign of its side\n"
                    << in.label << in.tag << "\n";
        return false;
    }
    // the deformation damage grows towards its limit: a negative one moves the paths' targets back
    // past the origin (0/0)
    if (!(in.damage[9] >= 0.0)) {
        // A limit of 0 is accepted.
        errorStream << "WARNING invalid gammaDLimit - the deformation damage limit must not be negative\n"
                    << in.label << in.tag << "\n";
        return false;
    }
    return true;
}

// Compares exactly, case included, so each accepted spelling has to be listed by the caller:
// "CYCLE" does not match a list holding "cycle" and "Cycle".
bool oneOf(const char *word, std::initializer_list<const char *> words) {
    for (const char *w : words)
        if (std::strcmp(word, w) == 0)
            return true;
    return false;
}

}  // namespace

// The last word selects how damage is counted; everything before it is read by readFourPoint.
UniaxialMaterial *TclCommand_Pinching4(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    FourPointInput in;
    in.label = "Pinching4 material: ";
    if (!readFourPoint(interp, argc, argv, "Pinching4", "CycleOrEnergyDamage?", in))
        return nullptr;
    // The word count is settled by now, so the last word is at index 41 or 30, behind gammaE.
    const char *word = argv[argc - 1];
    int damageType;
    if (oneOf(word, {"cycle", "Cycle", "DamageCycle", "damageCycle"})) {
        // The constructor's flag is 1 for cycle and 0 for energy.
        damageType = 1;
    } else if (oneOf(word, {"energy", "Energy", "DamageEnergy", "damageEnergy"})) {
        damageType = 0;
    } else {
        errorStream << "WARNING invalid type of damage calculation specified\n" << in.label << in.tag << "\n";
        return nullptr;
    }
    // The range checks run after the damage word, so a command with both mistakes reports the
    // damage word first.
    if (!checkFourPoint(in, "Pinching4Material::Pinching4Material"))
        return nullptr;
    return new Pinching4Material(in.tag, in.backbone, in.ratios, in.damage, in.gammaE, damageType);
}

// Same layout as Pinching4, but the last word is a number, the yield stress.
UniaxialMaterial *TclCommand_ShearPanel(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    FourPointInput in;
    in.label = "ShearPanel material: ";
    if (!readFourPoint(interp, argc, argv, "ShearPanel", "YieldStress?", in))
        return nullptr;
    // Read here because the shared reader stops one word short of the end.
    double yieldStress;
    if (Tcl_GetDouble(interp, argv[argc - 1], &yieldStress) != TCL_OK) {
        errorStream << "WARNING invalid yield stress\n" << in.label << in.tag << "\n";
        return nullptr;
    }
    if (!checkFourPoint(in, "ShearPanelMaterial::ShearPanelMaterial"))
        return nullptr;
    return new ShearPanelMaterial(in.tag, in.backbone, in.ratios, in.damage, in.gammaE, yieldStress);
}

// Computes nothing of the envelope itself: it maps the words to numbers and codes, rules out
// inputs that leave the envelope undefined, and lets the constructed material judge the resulting
// backbone.
UniaxialMaterial *TclCommand_BarSlip(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // Words 3 to 9 are the seven material values, 10 the bar count, 11 and 12 the section size, 13
    // the bond and 14 the location, which makes 15. Damage and unit come as a pair or not at all,
    // hence no form with 16.
    if (argc != 15 && argc != 17) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: uniaxialMaterial BarSlip tag? fc? fy? Es? fu? Eh? db? ld? nb? width? depth? bsflag? "
                       "type? <damage? unit?>\n";
        return nullptr;
    }
    const char *label = "BarSlip: ";
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid tag\n" << label << argv[2] << "\n";
        return nullptr;
    }
    static const char *const names[] = {"fc", "fy", "Es", "fu", "Eh", "db", "ld"};
    double v[7];
    if (!readValues(interp, argv, 3, 7, names, v, label, tag))
        return nullptr;
    int nb;
    double wd[2];
    static const char *const sizeNames[] = {"width", "depth"};
    // Read as an integer, apart from the doubles around it, so a count such as 4.5 is refused.
    if (Tcl_GetInt(interp, argv[10], &nb) != TCL_OK) {
        errorStream << "WARNING invalid nbars\n" << label << tag << "\n";
        return nullptr;
    }
    // the backbone's slips are bar forces over bond stiffnesses, both proportional to the bar area
    if (nb < 1) {
        errorStream << "WARNING invalid nbars " << nb << ": the number of bars must be at least 1\n" << label << tag
                    << "\n";
        return nullptr;
    }
    if (!readValues(interp, argv, 11, 2, sizeNames, wd, label, tag))
        return nullptr;

    // In the 15-word form damage keeps 1, the same code as the word damage1, and unit keeps 0, a
    // code that none of the unit words produces.
    int bond, location, damage = 1, unit = 0;
    const char *w = argv[13];
    // The codes chosen from here on are passed to the constructor as plain integers, so they must
    // agree with the numbering BarSlipMaterial expects.
    if (oneOf(w, {"strong", "Strong"})) {
        bond = 0;
    } else if (oneOf(w, {"weak", "Weak"})) {
        bond = 1;
    } else {
        errorStream << "WARNING invalid bond strength specified\n" << label << tag << "\n";
        return nullptr;
    }
    w = argv[14];
    if (oneOf(w, {"beamtop", "beamTop", "beam", "Beam"})) {
        location = 0;
    } else if (oneOf(w, {"beambot", "beamBot", "beambottom", "beamBottom"})) {
        location = 1;
    } else if (oneOf(w, {"column", "Column"})) {
        location = 2;
    } else {
        errorStream << "WARNING invalid location of bar specified\n" << label << tag << "\n";
        return nullptr;
    }
    // An unknown word is refused and does not fall back to the default.
    if (argc == 17) {
        w = argv[15];
        if (oneOf(w, {"damage1", "Damage1"})) {
            damage = 1;
        } else if (oneOf(w, {"damage2", "Damage2"})) {
            damage = 2;
        } else if (oneOf(w, {"nodamage", "Nodamage", "NoDamage", "noDamage"})) {
            damage = 0;
        } else {
            errorStream << "WARNING invalid damage specified\n" << label << tag << "\n";
            return nullptr;
        }
        w = argv[16];
        if (oneOf(w, {"mpa", "MPa", "mPa", "Mpa"})) {
            unit = 1;
        } else if (oneOf(w, {"psi", "Psi", "PSI"})) {
            unit = 2;
        } else if (oneOf(w, {"Pa", "pa"})) {
            unit = 3;
        } else if (oneOf(w, {"psf", "Psf", "PSF"})) {
            unit = 4;
        } else if (oneOf(w, {"ksi", "Ksi", "KSI"})) {
            unit = 5;
        } else if (oneOf(w, {"ksf", "Ksf", "KSF"})) {
            unit = 6;
        } else {
            errorStream << "WARNING invalid unit specified\n" << label << tag << "\n";
            return nullptr;
        }
    }
    if (!(v[0] > 0.0)) {
        errorStream << "WARNING : BAR-SLIP -- fc should be positive entry\n";
        return nullptr;
    }
    // The slip envelope divides by fy (the bond stiffness), Es and Eh (the bar's elastic and hardening
    // lengths), db (the bar's perimeter over its area), the section depth (the push-in area factor)
    // and fu - fy (the post-yield stiffness): with any of them 0 it has no value.
    static const int divisors[] = {1, 2, 4, 5};
    // The indices point into v and names alike: 1 is fy, 2 Es, 4 Eh and 5 db. The depth sits in wd
    // and is tested separately.
    for (int k : divisors)
        if (v[k] == 0.0) {
            errorStream << "WARNING invalid " << names[k] << " 0: the slip envelope divides by it\n" << label << tag
                        << "\n";
            return nullptr;
        }
    if (wd[1] == 0.0) {
        errorStream << "WARNING invalid depth 0: the slip envelope divides by it\n" << label << tag << "\n";
        return nullptr;
    }
    // Tested ahead of the magnitude check, which would refuse equal values too, so that this case
    // gets its own message.
    if (v[3] == v[1]) {
        errorStream << "WARNING invalid fu " << v[3] << ": equal to fy, it leaves the bar no post-yield stiffness\n"
                    << label << tag << "\n";
        return nullptr;
    }
    // the strength rises from fy to fu after yield: below fy the envelope turns back (0/0)
    if (!(std::fabs(v[3]) > std::fabs(v[1]))) {
        // Magnitudes are compared, so strengths entered as negative numbers work too: fy -60 with
        // fu -90 passes, while fy 60 with fu 50 is refused.
        errorStream << "WARNING invalid fu " << v[3] << ": the ultimate strength must exceed fy\n" << label << tag
                    << "\n";
        return nullptr;
    }
    // The backbone can only be judged on a constructed object, so the material is built first.
    auto *material =
        new BarSlipMaterial(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6], nb, wd[0], wd[1], bond, location, damage, unit);
    if (!material->hasValidBackbone()) {
        errorStream << "Error: -- input backbone not unique, BarSlipMaterial::BarSlipMaterial\a";
        // Not yet handed to the caller, so it has to be released here before returning null.
        delete material;
        return nullptr;
    }
    return material;
}

// Reads the tag and then 23 values through the shared cursor, as the TARN parser does. None of
// them has a default here.
UniaxialMaterial *TVL_Bilin() {
    int tag;
    int numData = 1;
    if (TVL_GetIntInput(&numData, &tag) != 0) {
        errorStream << "WARNING invalid uniaxialMaterial  Bilin tag" << "\n";
        return nullptr;
    }
    // Kept in the order of the usage text, from Ke to PDNeg. The array goes unchanged to both the
    // check and the constructor, so all three depend on this order.
    double v[23];
    numData = 23;
    if (TVL_GetDoubleInput(&numData, v) != 0) {
        errorStream << "Invalid Args want: uniaxialMaterial Bilin tag? Ke? As? AsNeg? My_pos? My_neg? LamdaS? "
                    << "LamdaK?  LamdaA? LamdaD? Cs? Ck? Ca? Cd? Thetap_pos? Thetap_neg? Thetapc_pos? Thetapc_neg?K? "
                    << "KNeg? Thetau_pos? Thetau_neg? PDPlus?  PDNeg\n";
        return nullptr;
    }
    // Ke and the yield strengths give the yield rotations, the post-capping ranges divide the
    // post-capping slopes
    if (const char *name = Bilin::invalidInput(v)) {
        // The check returns the name of the value it refuses, or null when the input can be used.
        errorStream << "WARNING invalid " << name << "\n" << "uniaxialMaterial Bilin: " << tag << "\n";
        return nullptr;
    }
    return new Bilin(tag, v);
}

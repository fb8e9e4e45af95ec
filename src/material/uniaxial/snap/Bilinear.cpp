/*
 * Gives the force of a bilinear spring with a capping branch and a residual force, whose strength,
 * stiffness and capping point can deteriorate through up to three damage models. State sits in two
 * arrays of the same layout: each trial starts as a copy of the committed one, takes an elastic
 * step from it and is cut to the positive or negative bound. Committing copies the trial back and
 * then hands its deformation, force and unloading stiffness to the damage models. The trial step
 * reads their damage only when the force reaches or crosses zero, so yield forces, unloading
 * stiffness and capping points stay fixed in between.
 */
#include "material/uniaxial/snap/Bilinear.h"

#include <cmath>
#include <cstring>

#include "core/IntegerConversion.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/damage/DamageModel.h"
#include "recorder/MaterialResponse.h"

namespace {
void bell() { errorStream << "\a"; }
// The cap-envelope switch word: its whole part (1 turns the envelope on); a value without one
// (not finite, beyond the int range) leaves it off.
int capEnvelopeFlag(double word) {
    int flag = 0;
    return IntegerConversion::truncate(word, flag) ? flag : 0;
}
}  // namespace

// The array p is ordered elstk, fyieldPos, fyieldNeg, alfa, alfaCap, capDispPos, capDispNeg,
// cap-envelope switch, Resfac. The object owns copies of the damage models, not the pointers it is
// given.
Bilinear::Bilinear(int tag, const double *p, DamageModel *strength, DamageModel *stiffness, DamageModel *capping)
    : UniaxialMaterial(tag, 3001), elstk(p[0]), fyieldPos(p[1]), fyieldNeg(p[2]), alfa(p[3]), alfaCap(p[4]),
      capDispPos(p[5]), capDispNeg(p[6]), Resfac(p[8]), flagCapenv(capEnvelopeFlag(p[7])), parameterID(0),
      trialInfo(3) {
    DamageModel *given[3] = {strength, stiffness, capping};
    nDistinct = 0;
    for (int i = 0; i < 3; i++) {
        models[i] = nullptr;
        if (given[i] == nullptr)
            continue;
        // One model given for several roles is copied once and shared, so the roles keep reading
        // the same damage history. The distinct array lists each copy once, for committing,
        // reverting and deleting.
        for (int j = 0; j < i; j++)
            if (given[j] == given[i])
                models[i] = models[j];
        if (models[i] == nullptr)
            models[i] = distinct[nDistinct++] = given[i]->getCopy();
    }
    derive();
    for (double *r : {trial, committed}) {
        r[dP] = r[fP] = 0.0;
        r[ek] = r[kUnload] = elstk;
        r[fyPos] = fyieldPos;
        r[fyNeg] = fyieldNeg;
        r[capPos] = capDispPos;
        r[capNeg] = capDispNeg;
        r[fCapMinPos] = fCap0Pos;
        r[fCapMaxNeg] = fCap0Neg;
    }
    setTrialInfo();
}

// Deletes through distinct, because entries of models may point to the same copy and would be
// freed twice.
Bilinear::~Bilinear() {
    for (int i = 0; i < nDistinct; i++)
        delete distinct[i];
}

// Runs every check before returning, so one call reports all problems found. The constructor does
// not call it, yet derive divides by p[0] and the bounds divide by the capping slope.
bool Bilinear::checkParameters(const double *p) {
    bool fatal = false;
    auto say = [](const char *what) {
        errorStream << "Error: Bilinear::Bilinear  : " << what << "\n";
        bell();
    };
    if (p[1] <= 0.0 || p[2] >= 0.0) {
        say("Incorrect yield stresse ");
        fatal = true;
    }
    if (p[0] <= 0.0) {
        say("Elastic modulus must be positive");
        fatal = true;
    }
    // Only a warning: alfa outside this range is reported but does not make the check fail.
    if (p[3] < 0.0 || p[3] > 0.8)
        say("alpha is recommended to be in the range of [0.0 , 0.8]");
    if (p[4] >= 0.0 || p[4] == p[3]) {
        say("CapSlope must be negative and not equal to alfa");
        fatal = true;
    }
    // The test on p[0] keeps the division valid when the modulus was already rejected. With
    // modulus 100 and yield force 10, the positive capping deformation must be at least 0.1.
    if ((p[0] > 0.0) && (p[1] / p[0] > p[5] || p[6] > p[2] / p[0])) {
        say("Capping brach must be located outside the yield criteria");
        fatal = true;
    }
    if (p[8] < 0.0 || p[8] > 1.0) {
        say("Residual must be positive and less than 1.0");
        fatal = true;
    }
    if (fatal)
        say("Error: check the input values");
    return !fatal;
}

void Bilinear::derive() {
    kHard = alfa * elstk;
    kCap = alfaCap * elstk;
    // Force on the undamaged hardening line at the capping deformation. With elstk 100, fyieldPos
    // 10, alfa 0.1 and capDispPos 0.5 it is 10 + (0.5 - 0.1) * 10 = 14.
    fCap0Pos = fyieldPos + (capDispPos - fyieldPos / elstk) * kHard;
    fCap0Neg = fyieldNeg + (capDispNeg - fyieldNeg / elstk) * kHard;
    fResPos = Resfac * fyieldPos;
    fResNeg = Resfac * fyieldNeg;
}

// The hardening line through the current yield point, never below the residual force; from the
// capping deformation on the capping branch from that line's value there.
double Bilinear::positiveBound(double d, double *t) const {
    const double fy = t[fyPos], cap = t[capPos], fRes = fResPos;
    auto hardening = [&](double x) {
        // The yield deformation uses the current unloading stiffness, so a damaged stiffness moves
        // the yield point outward as well.
        const double f = fy + kHard * (x - fy / t[kUnload]);
        return f > fRes ? f : fRes;
    };
    if (d < cap)
        return hardening(d);
    const double fC = hardening(cap);
    // Deformation where the capping branch meets the residual force; kCap is negative, so it is
    // not below cap. With fC 14, fRes 2, kCap -20 and cap 0.5 it is 0.5 + (-12) / (-20) = 1.1, and
    // at d = 0.8 the bound is 14 - 20 * 0.3 = 8.
    const double dR = cap + (fRes - fC) / kCap;
    if (d < dR) {
        const double f = fC + kCap * (d - cap);
        // Remembers the lowest capping force reached, even when the elastic step stays below the
        // bound. It is written to the trial record, so it lasts only if the step is committed.
        if (f < t[fCapMinPos])
            t[fCapMinPos] = f;
        return f;
    }
    t[fCapMinPos] = fRes;
    return fRes;
}

// Mirror of positiveBound: forces are negative, so the residual is an upper limit and the
// remembered capping force is the one closest to zero.
double Bilinear::negativeBound(double d, double *t) const {
    const double fy = t[fyNeg], cap = t[capNeg], fRes = fResNeg;
    auto hardening = [&](double x) {
        const double f = fy + kHard * (x - fy / t[kUnload]);
        return f < fRes ? f : fRes;
    };
    if (d > cap)
        return hardening(d);
    const double fC = hardening(cap);
    const double dR = cap + (fRes - fC) / kCap;
    if (d > dR) {
        const double f = fC + kCap * (d - cap);
        if (f > t[fCapMaxNeg])
            t[fCapMaxNeg] = f;
        return f;
    }
    t[fCapMaxNeg] = fRes;
    return fRes;
}

double Bilinear::damageOf(int which) const {
    if (models[which] == nullptr)
        return 0.0;
    return models[which]->getDamage();
}

int Bilinear::setTrialStrain(double d, double) {
    const double *c = committed;
    double *t = trial;
    // Restarting from the committed record makes the result independent of earlier trials in the
    // same step.
    std::memcpy(trial, committed, sizeof trial);
    const double delta = d - c[dP];

    // True when an elastic step at the committed stiffness reaches or crosses zero force, and also
    // whenever the committed force is zero, as at the start.
    if ((c[fP] + c[kUnload] * delta) * c[fP] <= 0.0) {
        if (models[Strength] != nullptr) {
            double w = 1.0 - models[Strength]->getDamage();
            w = w > 0.0 ? w : 0.0;
            // Damage scales only the part above the residual: with yield force 10, residual 2 and
            // damage 0.25 the new value is 2 + 8 * 0.75 = 8. It starts from the original yield
            // force, so damage is not compounded over crossings.
            t[fyPos] = fResPos + (fyieldPos - fResPos) * w;
            t[fyNeg] = fResNeg + (fyieldNeg - fResNeg) * w;
        }
        if (models[Stiffness] != nullptr) {
            double w = 1.0 - models[Stiffness]->getDamage();
            w = w > 0.0 ? w : 0.0;
            // Falls from elstk towards the hardening slope as damage grows: 100 and 10 with damage
            // 0.25 give 77.5.
            t[kUnload] = kHard + (elstk - kHard) * w;
            if (t[kUnload] <= 0.0)
                t[kUnload] = 1.0e-7;  // a vanished unloading stiffness goes on as a small positive one
        }
        if (models[Capping] != nullptr) {
            // Limits of the capping shift at full damage: a line of slope kCap starting there at
            // the undamaged capping force reaches the residual at zero deformation. With 14, 2 and
            // -20, aPos is -0.6.
            const double aPos = (fCap0Pos - fResPos) / kCap, aNeg = (fCap0Neg - fResNeg) / kCap;
            double wPos = 1.0 - models[Capping]->getPosDamage(), wNeg = 1.0 - models[Capping]->getNegDamage();
            wPos = wPos > 0.0 ? wPos : 0.0;
            wNeg = wNeg > 0.0 ? wNeg : 0.0;
            const double cp = aPos + (capDispPos - aPos) * wPos, cn = aNeg + (capDispNeg - aNeg) * wNeg;
            t[capPos] = cp > aPos ? cp : aPos;
            t[capNeg] = cn < aNeg ? cn : aNeg;
        }
    }
    // Uses the stiffness just updated, whereas the zero-crossing test used the committed one.
    const double fTrial = c[fP] + t[kUnload] * delta;
    double force;
    if (fTrial >= 0.0) {
        const double bound = positiveBound(d, t);
        force = fTrial < bound ? fTrial : bound;
    } else {
        const double bound = negativeBound(d, t);
        force = fTrial > bound ? fTrial : bound;
    }
    // With the switch at 1, strength lost on the capping branch is not regained: after the bound
    // has fallen to 8, later forces on that side stay at or below 8.
    if (flagCapenv == 1) {
        if (force > t[fCapMinPos])
            force = t[fCapMinPos];
        else if (force < t[fCapMaxNeg])
            force = t[fCapMaxNeg];
    }
    // Secant stiffness over the step from the committed point, not the slope of the active branch;
    // a zero step would divide by zero and takes the unloading stiffness instead.
    t[ek] = delta != 0.0 ? (force - c[fP]) / delta : t[kUnload];
    t[dP] = d;
    t[fP] = force;
    setTrialInfo();
    return 0;
}

int Bilinear::commitState() {
    std::memcpy(committed, trial, sizeof trial);
    // Goes over distinct so that a shared model receives each committed step once.
    for (int i = 0; i < nDistinct; i++)
        distinct[i]->commitTrial(trialInfo);
    return 0;
}

// (d, F, kUnload) of the trial record for the models at the next commit, filled with the trial
// itself so that the commit reads entries stored long before
inline void Bilinear::setTrialInfo() {
    trialInfo(0) = trial[dP];
    trialInfo(1) = trial[fP];
    trialInfo(2) = trial[kUnload];
}

int Bilinear::revertToLastCommit() {
    std::memcpy(trial, committed, sizeof trial);
    setTrialInfo();
    for (int i = 0; i < nDistinct; i++)
        distinct[i]->revertToLastCommit();
    return 0;
}

int Bilinear::revertToStart() {
    // updateParameter stores only the raw values, so the derived constants must be renewed before
    // the records are refilled from them.
    derive();
    for (double *r : {trial, committed}) {
        r[dP] = r[fP] = 0.0;
        r[ek] = r[kUnload] = elstk;
        r[fyPos] = fyieldPos;
        r[fyNeg] = fyieldNeg;
        r[capPos] = capDispPos;
        r[capNeg] = capDispNeg;
        r[fCapMinPos] = fCap0Pos;
        r[fCapMaxNeg] = fCap0Neg;
    }
    for (int i = 0; i < nDistinct; i++)
        distinct[i]->revertToStart();
    setTrialInfo();
    return 0;
}

UniaxialMaterial *Bilinear::getCopy() {
    const double p[9] = {elstk, fyieldPos, fyieldNeg, alfa, alfaCap, capDispPos, capDispNeg,
                         static_cast<double>(flagCapenv), Resfac};
    // Passing this object's own model pointers lets the constructor detect sharing again. The
    // records are copied afterwards because the constructor fills them with the starting state.
    Bilinear *copy = new Bilinear(getTag(), p, models[Strength], models[Stiffness], models[Capping]);
    std::memcpy(copy->trial, trial, sizeof trial);
    std::memcpy(copy->committed, committed, sizeof committed);
    copy->parameterID = parameterID;
    copy->setTrialInfo();
    return copy;
}

Response *Bilinear::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc == 0) {
        errorStream << "Error: Bilinear::setResponse  : No argument specified\n";
        bell();
        return nullptr;
    }
    output.tag("UniaxialMaterialOutput");
    output.attr("matType", classTypeName());
    output.attr("matTag", getTag());
    const char *w = argv[0];
    auto is = [w](std::initializer_list<const char *> names) {
        for (const char *n : names)
            if (std::strcmp(w, n) == 0)
                return true;
        return false;
    };
    // Stays null for an unknown word. The numbers given to the responses must match the cases in
    // getResponse.
    Response *r = nullptr;
    if (is({"force", "stress"})) {
        output.tag("ResponseType", "sigma11");
        r = new MaterialResponse(this, 1, 0.0);
    } else if (is({"defo", "deformation", "strain"})) {
        output.tag("ResponseType", "eps11");
        r = new MaterialResponse(this, 2, 0.0);
    } else if (is({"plastic", "plasticdefo", "plasticdeformation", "plasticstrain"})) {
        output.tag("ResponseType", "eps1P");
        r = new MaterialResponse(this, 3, 0.0);
    } else if (is({"stiff", "stiffness"})) {
        output.tag("ResponseType", "C11");
        r = new MaterialResponse(this, 4, 0.0);
    } else if (is({"unloading", "unloadingstiffness", "unloadingstiff"})) {
        output.tag("ResponseType", "C11_unloading");
        r = new MaterialResponse(this, 5, 0.0);
    } else if (is({"damage", "damages", "Damage", "Damages"})) {
        output.tag("ResponseType", "str_damaga");
        output.tag("ResponseType", "stf_damaga");
        output.tag("ResponseType", "cap_damaga");
        r = new MaterialResponse(this, 6, Vector(3));
    }
    output.endTag();
    return r;
}

int Bilinear::getResponse(int responseID, Information &info) {
    switch (responseID) {
    case 1: return info.setDouble(trial[fP]);
    case 2: return info.setDouble(trial[dP]);
    // Deformation left after unloading to zero force at the current stiffness: 0.5 - 14 / 100 =
    // 0.36.
    case 3: return info.setDouble(trial[dP] - trial[fP] / trial[kUnload]);
    case 4: return info.setDouble(trial[ek]);
    case 5: return info.setDouble(trial[kUnload]);
    case 6:
        if (info.theVector != nullptr && info.theVector->Size() >= 3)
            for (int i = 0; i < 3; i++)
                (*info.theVector)(i) = damageOf(i);
        return 0;
    default: return -1;
    }
}

int Bilinear::setParameter(const char **argv, int argc, Parameter &param) {
    static const char *const names[] = {"elstk",      "fyieldPos",  "fyieldNeg", "alfa",      "alfaCap",
                                        "capDispPos", "capDispNeg", "Resfac",    "flagCapenv"};
    if (argc < 1)
        return -1;
    // The identifier is the position in names plus one and must match updateParameter. This order
    // differs from the constructor array, where the switch comes before Resfac.
    for (int i = 0; i < 9; i++)
        if (std::strcmp(argv[0], names[i]) == 0)
            return param.addTarget(i + 1, this);
    errorStream << "WARNING: Could not set parameter in BoucWenMaterial. " << "\n";
    return -1;
}

int Bilinear::updateParameter(int id, Information &info) {
    switch (id) {
    case 1: elstk = info.theDouble; break;
    case 2: fyieldPos = info.theDouble; break;
    case 3: fyieldNeg = info.theDouble; break;
    case 4: alfa = info.theDouble; break;
    case 5: alfaCap = info.theDouble; break;
    case 6: capDispPos = info.theDouble; break;
    case 7: capDispNeg = info.theDouble; break;
    case 8: Resfac = info.theDouble; break;
    case 9: flagCapenv = info.theInt; break;
    default: return -1;
    }
    return 0;
}

int Bilinear::activateParameter(int id) {
    parameterID = id;
    return 0;
}

void Bilinear::Print(TVL_Stream &s, int) {
    s << "Bilinear Tag: " << getTag() << "\n";
    s << "d : " << trial[dP] << "\n";
    s << "f : " << trial[fP] << "\n";
    s << "ek: " << trial[ek] << "\n";
    s << "\n";
}

// Gives the largest damage among the models; with none attached it returns false and sets index to
// 0.
bool Bilinear::getDamageIndex(double &index) {
    bool any = false;
    index = 0.0;
    for (DamageModel *m : models)
        if (m != nullptr) {
            const double D = m->getDamage();
            index = !any || D > index ? D : index;
            any = true;
        }
    return any;
}

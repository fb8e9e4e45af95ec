/*
 * Computes the stress and tangent of softened concrete under cyclic strain, with compression
 * negative. Each trial first derives the softening factor zeta from the wall variables, then
 * starts from the committed loading state and moves through determineTrialState to the envelope or
 * one of three inner paths. States 1 and 2 are the ascending and descending compression envelope,
 * 3 and 4 tension before and after cracking, 5 the compression unloading line, 6 the return from
 * cracked tension, and 7 the way from zero stress into tension. State 0 marks a material not yet
 * loaded.
 */
#include "material/uniaxial/panel/ConcreteZ01.h"

#include "material/uniaxial/panel/ConcreteL01.h"

#include <cmath>
#include <cstring>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "material/MaterialRecordChecks.h"
#include "recorder/MaterialResponse.h"

namespace {
// Strain at which tension passes from state 3 to state 4; envelope and pathSeven must use the same
// value to meet at fcr.
constexpr double crackingStrain = 0.00008;
}

ConcreteZ01::ConcreteZ01(int tag, double fpc_, double epsc0_) : ConcreteZ01(tag, 43, fpc_, epsc0_, false) {}

// recvSelf replaces the -1 values. Being negative and not zero, they keep the quotient and the
// square root in computeDerived defined until then.
ConcreteZ01::ConcreteZ01() : ConcreteZ01(0, 43, -1.0, -1.0, false) {}

// The wall variables start at the values the panels write (power 2, factors 1), so the law is
// usable on its own before any "setWallVar".
ConcreteZ01::ConcreteZ01(int tag, int classTag, double fpc_, double epsc0_, bool linearInitialBranch)
    : UniaxialMaterial(tag, classTag), linear(linearInitialBranch), fpc(fpc_ > 0.0 ? -fpc_ : fpc_),
      epsc0(epsc0_ > 0.0 ? -epsc0_ : epsc0_), D(1.0), descendingPower(2.0), zetaFactor(1.0), betaFactor(1.0),
      wFactor(1.0) {
    // Must come first, because revertToStart copies a into both tangents.
    computeDerived();
    revertToStart();
}

void ConcreteZ01::computeDerived() {
    // Both inputs are negative, so a is positive. For fpc = -40 and epsc0 = -0.002 it is 40000, or
    // 28000 for the linear form, and fcr is 1.96. These values have to be rebuilt whenever fpc or
    // epsc0 changes.
    a = (linear ? 1.4 : 2.0) * fpc / epsc0;
    fcr = 0.31 * std::sqrt(-fpc);
}

double ConcreteZ01::getInitialTangent() { return (linear ? 1.7 : 2.0) * fpc / epsc0; }

// At zero strain the quotient would be 0/0, so the initial tangent stands in for the secant.
double ConcreteZ01::getSecant() { return Tstrain == 0.0 ? getInitialTangent() : Tstress / Tstrain; }

void ConcreteZ01::setWallVariables(const double *v) {
    // The order is fixed by the callers' vector: power, zeta factor, D, eta, lateral strain. zeta
    // itself does not change here but at the next setTrialStrain.
    descendingPower = v[0];
    zetaFactor = v[1];
    D = v[2];
    eta = v[3];
    lateralStrain = v[4];
}

// zeta from the lateral strain; ConcreteL01 scales it by its angle factors (eta holds beta).
void ConcreteZ01::computeZeta() {
    if (linear) {
        double beta = std::fabs(eta);
        betaFactor = 1.0 - beta / 24.0;
        wFactor = 1.15 + (0.09 * beta - 1.0) * beta / 6.0;
    }
    // For fpc = -40, eta = 1, zetaFactor = 1 and a lateral strain of 0.002, the plain form gives
    // 5.8 / sqrt(40 * 1.8) = 0.68. Without lateral tension there is no softening and zeta is 1.
    if (lateralStrain > 0.0) {
        if (linear)
            zeta = zetaFactor * 5.8 / std::sqrt(-fpc * (1.0 + 400.0 * lateralStrain)) * betaFactor * wFactor;
        else
            zeta = zetaFactor * 5.8 / std::sqrt(-fpc * (1.0 + 400.0 * lateralStrain / eta));
        // getPD recognises a clamped zeta by comparing it with exactly 0.9 and 0.25, so these
        // limits and that test must be changed together.
        if (zeta >= 0.9)
            zeta = 0.9;
        if (zeta <= 0.25)
            zeta = 0.25;
    } else {
        zeta = 1.0;
    }
}

int ConcreteZ01::setTrialStrain(double strain, double strainRate) {
    // zeta comes first because the envelope and most inner paths scale with it. The starting state
    // and the strain increment are both taken from the last commit, not from the previous trial.
    computeZeta();
    TloadingState = CloadingState;
    Tstrain = strain;
    determineTrialState(Tstrain - Cstrain);
    return 0;
}

int ConcreteZ01::setTrial(double strain, double &stress, double &tangent, double strainRate) {
    setTrialStrain(strain, strainRate);
    stress = Tstress;
    tangent = Ttangent;
    return 0;
}

void ConcreteZ01::envelope() {
    const double eps = Tstrain;
    // The branch follows from the total strain alone, and the loading state is set to match, so a
    // path that calls envelope leaves its own state. Zero strain belongs to the tension branch.
    if (eps >= 0.0 && eps <= crackingStrain) {
        TloadingState = 3;
        // The two forms agree: fcr / 0.00008 = 0.31 / 0.00008 * sqrt(-fpc) = 3875 sqrt(-fpc). The
        // stress therefore reaches fcr at cracking, where the next branch begins.
        Ttangent = linear ? fcr / crackingStrain : 3875.0 * std::sqrt(-fpc);
        Tstress = eps * Ttangent;
    } else if (eps > crackingStrain) {
        TloadingState = 4;
        // At twice the cracking strain the stress is 0.5^0.4, about 0.76, of fcr.
        Tstress = fcr * std::pow(crackingStrain / eps, 0.4);
        Ttangent = -0.4 * fcr * std::pow(crackingStrain, 0.4) * std::pow(eps, -1.4);
    } else if (eps >= zeta * epsc0) {
        TloadingState = 1;
        double r = eps / (zeta * epsc0);
        Tstress = D * zeta * fpc * (2.0 * r - r * r);
        Ttangent = a * D * (1.0 - r);
        // ConcreteL01: a straight initial branch up to 84% of the peak
        if (linear && !(Tstress < 0.84 * D * zeta * fpc)) {
            Tstress = 1.4 * fpc * eps / epsc0;
            Ttangent = 1.4 * fpc / epsc0;
        }
    } else {
        TloadingState = 2;
        double r = eps / (zeta * epsc0);
        double n = descendingPower;
        // x is 0 at the softened peak and 1 at a strain of 4 epsc0, whatever zeta is.
        double x = (r - 1.0) / (4.0 / zeta - 1.0);
        Tstress = D * zeta * fpc * (1.0 - std::pow(x, n));
        Ttangent = -std::pow(x, n - 1.0) * n * D * fpc / epsc0 / (4.0 / zeta - 1.0);
        // Holds the stress at 20% of the softened peak. With power 2 this begins at x = sqrt(0.8)
        // = 0.894. The tangent of exactly 0 is how getPD recognises this plateau.
        if (Tstress > 0.2 * D * zeta * fpc) {
            Tstress = 0.2 * D * zeta * fpc;
            Ttangent = 0.0;
        }
    }
}

void ConcreteZ01::determineTrialState(double dStrain) {
    // envelope replaces state 0 by one from 1 to 4, so the switch then handles a first step like a
    // later one.
    if (TloadingState == 0)
        envelope();
    switch (TloadingState) {
    case 1:
    case 2:
        if (dStrain < 0.0) {
            envelope();
            break;
        }
        // unloading (a zero increment included) from the envelope at the committed point
        if (TloadingState == 1) {
            reloadPath = 1;
            reverseFromOneStrain = Cstrain;
            reverseFromOneStress = Cstress;
            // Where the unloading line crosses zero stress. With a = 40000, a reversal at strain
            // -0.001 and stress -30 gives -0.001 + 0.00075 = -0.00025. The reversal point must be
            // the committed one, since the trial point is already off the envelope.
            zeroStressStrain = Cstrain - Cstress / a;
        } else {
            reloadPath = 2;
            reverseFromTwoStrain = Cstrain;
            reverseFromTwoStress = Cstress;
            zeroStressStrain = Cstrain - Cstress / (0.8 * a);
        }
        TloadingState = 5;
        getApproachFiveToComStrain();
        pathFive();
        // The line has passed zero stress within this same step, so the tension path replaces its
        // result.
        if (Tstress > 0.0) {
            TloadingState = 7;
            pathSeven();
        }
        break;
    case 3:
        // Before cracking, loading and unloading share the envelope and no reversal point is kept.
        envelope();
        break;
    case 4:
        if (dStrain > 0.0) {
            envelope();
        } else {
            TloadingState = 6;
            reverseFromFourStrain = Cstrain;
            reverseFromFourStress = Cstress;
            // reloadPath 0 means no compression reversal has been recorded, so there is no
            // reloading line to aim at; pathSix then goes back to the envelope by itself.
            if (reloadPath != 0)
                getApproachSixToComStrain();
            pathSix();
        }
        break;
    case 5:
        getApproachFiveToComStrain();
        pathFive();
        if (dStrain < 0.0) {
            // Strains are negative here: a trial below the meeting strain has gone past the point
            // where the line rejoins the envelope.
            if (approachFiveToComStrain > Tstrain)
                envelope();
        } else if (Tstress > 0.0) {
            TloadingState = 7;
            pathSeven();
        }
        break;
    // No reversal test is needed, as pathSix picks its segment from the strain and is followed in
    // both directions. The state changes when pathSix calls envelope.
    case 6:
        if (reloadPath != 0)
            getApproachSixToComStrain();
        pathSix();
        break;
    case 7:
        pathSeven();
        // Below the zero-stress strain the material is in compression again and continues on the
        // line of state 5. One large step may even pass the end of that line, hence the second
        // test.
        if (dStrain < 0.0 && zeroStressStrain > Tstrain) {
            TloadingState = 5;
            pathFive();
            getApproachFiveToComStrain();
            if (approachFiveToComStrain > Tstrain)
                envelope();
        }
        break;
    default:
        errorStream << " " << name() << "::determineTrialState -- impropter TloadingState: " << TloadingState
                    << "\n";
    }
}

// Straight line through the reversal point reloadPath selects: slope a after leaving the ascending
// branch, 0.8 a after the descending one. Unloading and reloading use the same line.
void ConcreteZ01::pathFive() {
    double slope, strain, stress;
    if (reloadPath == 1) {
        slope = a;
        strain = reverseFromOneStrain;
        stress = reverseFromOneStress;
    } else if (reloadPath == 2) {
        slope = 0.8 * a;
        strain = reverseFromTwoStrain;
        stress = reverseFromTwoStress;
    } else {
        errorStream << " " << name() << "::pathFive -- improper reloadPath : " << reloadPath << "\n";
        return;
    }
    Tstress = (Tstrain - strain) * slope + stress;
    Ttangent = slope;
}

void ConcreteZ01::pathSix() {
    const double eps = Tstrain;
    const double eps4 = reverseFromFourStrain, sig4 = reverseFromFourStress;
    // The return runs through three points: the tension reversal (eps4, sig4), then (eps4 / 3,
    // -0.2 fcr), then (epslonC, sigC). A reversal at 0.75 fcr gives sigC = 0.6 fcr - 1.5 fcr =
    // -0.9 fcr.
    const double sigC = 0.8 * sig4 - 1.5 * fcr;
    double epslonC = 0.0;
    double radicand = 1.0 - sigC / zeta / fpc;
    if (radicand < 0.0)
        errorStream << " " << name() << "::pathSix -- can not get epslonC \n";
    else
        epslonC = (1.0 - std::sqrt(radicand)) * zeta * epsc0;

    if (eps > eps4) {
        envelope();
    } else if (eps > eps4 / 3.0) {
        Ttangent = (0.2 * fcr + sig4) / (eps4 - eps4 / 3.0);
        Tstress = (eps - eps4) * Ttangent + sig4;
    } else if (eps > epslonC) {
        Ttangent = (0.2 * fcr + sigC) / (epslonC - eps4 / 3.0);
        Tstress = (eps - eps4 / 3.0) * Ttangent - 0.2 * fcr;
    } else if (reloadPath == 0) {
        envelope();
    } else {
        // The last segment heads from (epslonC, sigC) for the compression reversal point, with the
        // slope cut to 93% if that point was on the descending branch. It ends at
        // approachSixToComStrain, so getApproachSixToComStrain must have run before.
        if (reloadPath == 1)
            Ttangent = (reverseFromOneStress - sigC) / (reverseFromOneStrain - epslonC);
        else
            Ttangent = 0.93 * (reverseFromTwoStress - sigC) / (reverseFromTwoStrain - epslonC);
        Tstress = (eps - epslonC) * Ttangent + sigC;
        if (approachSixToComStrain > eps)
            envelope();
    }
}

void ConcreteZ01::pathSeven() {
    const double eps = Tstrain;
    const double eps0 = zeroStressStrain;
    // reverseFromFourStrain exceeds the cracking strain once state 4 has been left. From then on
    // the line from zero stress aims at that reversal point; before that it aims at the cracking
    // point with stress fcr. Past its target the envelope takes over.
    if (reverseFromFourStrain > crackingStrain) {
        if (eps <= reverseFromFourStrain) {
            Ttangent = reverseFromFourStress / (reverseFromFourStrain - eps0);
            Tstress = (eps - eps0) * Ttangent;
        } else {
            envelope();
        }
    } else {
        if (eps <= crackingStrain) {
            Ttangent = fcr / (crackingStrain - eps0);
            Tstress = (eps - eps0) * Ttangent;
        } else {
            envelope();
        }
    }
}

double ConcreteZ01::descendingMeeting(double c, double d, const char *noIntersection, const char *overflow) {
    const double n = descendingPower;
    const double ze = zeta * epsc0;
    const double span = 4.0 / zeta - 1.0;
    double eps = 1.5 * ze;
    bool failed = false;
    // A line already more compressive than the peak at the peak strain has crossed the envelope
    // earlier, so there is nothing to search for beyond it.
    if (D * zeta * fpc > c * ze + d) {
        errorStream << " " << name() << noIntersection;
        failed = true;
    } else {
        auto residual = [&](double e) { return D * zeta * fpc * (1.0 - std::pow((e / ze - 1.0) / span, n)) - c * e - d; };
        double w = residual(eps);
        int steps = 0;
        while (std::fabs(w) > 0.0001 && steps < 50) {
            double dw = -n * D * fpc * std::pow(eps / ze - 1.0, n - 1.0) / (std::pow(span, n) * epsc0) - c;
            eps -= w / dw;
            w = residual(eps);
            steps++;
        }
        if (steps >= 50)
            failed = true;
    }
    if (failed)
        errorStream << " " << name() << overflow;
    double meetingStress = failed ? 0.0 : c * eps + d;
    double residualStress = 0.2 * D * zeta * fpc;
    // The curve used in the search lacks the 20% plateau of envelope. A meeting less compressive
    // than the plateau is therefore replaced by the line's own crossing with it. A failed search,
    // with its stress of 0, takes this way too when D is positive.
    if (meetingStress > residualStress)
        return (residualStress - d) / c;
    return eps;
}

void ConcreteZ01::getApproachFiveToComStrain() {
    approachFiveToComStrain = 0.0;
    fiveToTwoStrain = 0.0;
    double c, d;
    if (reloadPath == 1) {
        c = a;
        d = reverseFromOneStress - a * reverseFromOneStrain;
    } else if (reloadPath == 2) {
        c = 0.8 * a;
        d = reverseFromTwoStress - c * reverseFromTwoStrain;
    } else {
        errorStream << " " << name() << "::getApproachFiveToComStrain -- improper reloadPath! \n";
        c = d = 0.0;
    }
    // the reloading line against the parabola: eps^2 + p eps + q = 0
    double p = (c - D * a) * zeta * epsc0 * epsc0 / (D * fpc);
    double q = d * zeta * epsc0 * epsc0 / (D * fpc);
    double discriminant = p * p - 4.0 * q;
    double fiveToOneStrain = 0.0;
    bool onAscending = false;
    // A negative discriminant is a line that passes above the ascending branch: it meets the
    // descending one, which the search below finds. That is a path, not a failure: nothing is said.
    if (discriminant >= 0.0) {
        // The more compressive of the two roots is the reloading side. It counts only before the
        // softened peak, where the parabola is the envelope.
        fiveToOneStrain = -p / 2.0 - std::sqrt(discriminant) / 2.0;
        onAscending = fiveToOneStrain > zeta * epsc0;
    }

    // Holds while the old reversal stress is still smaller in magnitude than the current peak. If
    // softening has lowered the peak below it, the meeting is computed like the others.
    if (linear && reloadPath == 1 && reverseFromOneStress > zeta * D * fpc) {
        approachFiveToComStrain = reverseFromOneStrain;
    } else if (onAscending) {
        approachFiveToComStrain = fiveToOneStrain;
    } else {
        fiveToTwoStrain = descendingMeeting(
            c, d, "::getApproachFiveToComStrain -- No intersection of reloading path with descending branch! \n",
            "::getApproachFiveToComStrain -- overflow the iteration limit! \n");
        approachFiveToComStrain = fiveToTwoStrain;
    }

    // Zero is the value set at entry and serves as the sign that no meeting was found. The message
    // does not stop the trial.
    if (approachFiveToComStrain == 0.0) {
        errorStream << " " << name() << "::getApproachFiveToComStrain -- can not get approachFiveToComStrain! \n";
        errorStream << " approachFiveToComStrain = " << approachFiveToComStrain << "\n";
        errorStream << " reloadPath = " << reloadPath << "\n";
        errorStream << " zeta = " << zeta << "\n";
        errorStream << " reverseFromOneStrain = " << reverseFromOneStrain << "\n";
        errorStream << " reverseFromOneStress = " << reverseFromOneStress << "\n";
        errorStream << " fiveToOneStrain = " << fiveToOneStrain << "\n";
        if (linear) {
            errorStream << " reverseFromTwoStrain = " << reverseFromTwoStrain << "\n";
            errorStream << " reverseFromTwoStress = " << reverseFromTwoStress << "\n";
            errorStream << " fiveToTwoStrain = " << fiveToTwoStrain << "\n";
        }
    }
}

void ConcreteZ01::getApproachSixToComStrain() {
    approachSixToComStrain = 0.0;
    double f;
    if (reloadPath == 1) {
        // Secant slope from the origin to the reversal point. For strain -0.001 and stress -30 it
        // is 30000, and with a = 40000, D = 1 and zeta = 1 the candidate below is (10000 * 4e-6) /
        // -40 = -0.001, the reversal point again.
        f = reverseFromOneStress / reverseFromOneStrain;
    } else if (reloadPath == 2) {
        f = 0.93 * reverseFromTwoStress / reverseFromTwoStrain;
    } else {
        errorStream << " " << name() << "::getApproachSixToComStrain -- improper reloadPath! \n";
        f = 0.0;
    }
    // the line through the origin meets the parabola at 0 and at this strain
    double candidate = (D * a - f) * zeta * epsc0 * epsc0 / (D * fpc);
    if (linear && reloadPath == 1 && reverseFromOneStress > zeta * D * fpc)
        approachSixToComStrain = reverseFromOneStrain;
    else if (candidate > zeta * epsc0)
        approachSixToComStrain = candidate;
    else
        approachSixToComStrain = descendingMeeting(
            f, 0.0, "::getApproachSixToComStrain -- No intersection of reloading path with descending branch! \n",
            "::getApproachSixToComStrain -- overflow the iteration limit! \n");
    if (approachSixToComStrain == 0.0)
        errorStream << " " << name() << "::getApproachSixToComStrain -- can not get approachSixToComStrain! \n";
}

// d(sigma)/d(lateralStrain) = d(sigma)/d(zeta) d(zeta)/d(lateralStrain), with
//   d(zeta)/d(eps_lat) = -1160 / (sqrt(-fpc) eta) (1 + 400 eps_lat / eta)^-1.5
// and d(sigma)/d(zeta) = D fpc r^2 on the ascending branch.
double ConcreteZ01::getPD() {
    if (lateralStrain <= 0.0)
        return 0.0;
    double G;
    // In the linear form eta holds an angle, so it enters through betaFactor and wFactor and not
    // as a divisor of the lateral strain.
    if (linear)
        G = std::pow(1.0 + 400.0 * lateralStrain, -1.5) * (1160.0 * D * betaFactor * wFactor * std::sqrt(-fpc));
    else
        G = std::pow(1.0 + 400.0 * lateralStrain / eta, -1.5) * (1160.0 * D * std::sqrt(-fpc) / eta);
    double r = Tstrain / (zeta * epsc0);
    double pd = 0.0;
    // On the inner paths and in tension pd keeps its 0; the two compression envelope branches
    // alone give a value.
    if (TloadingState == 1) {
        pd = r * r * G;
    } else if (TloadingState == 2) {
        if (Ttangent == 0.0)
            pd = 0.0;
        else
            pd = (1.0 - (r - 1.0) / std::pow(4.0 / zeta - 1.0, 3.0) * (1.0 - 12.0 / zeta + (4.0 / zeta + 1.0) * r)) * G;
    }
    // A clamped zeta no longer moves with the lateral strain, so the derivative is 0.
    if (zeta == 0.9 || zeta == 0.25)
        pd = 0.0;
    return pd;
}

int ConcreteZ01::commitState() {
    CloadingState = TloadingState;
    Cstrain = Tstrain;
    Cstress = Tstress;
    Ctangent = Ttangent;
    return 0;
}

int ConcreteZ01::revertToLastCommit() {
    TloadingState = CloadingState;
    Tstrain = Cstrain;
    Tstress = Cstress;
    Ttangent = Ctangent;
    return 0;
}

int ConcreteZ01::revertToStart() {
    zeta = 1.0;
    // The plain softening formula divides by eta, so its neutral value is 1 and not 0. D, the
    // power and the zeta factor keep what was last written.
    eta = 1.0;
    lateralStrain = 0.0;
    CloadingState = 0;
    reloadPath = 0;
    reverseFromOneStrain = reverseFromOneStress = 0.0;
    reverseFromTwoStrain = reverseFromTwoStress = 0.0;
    reverseFromFourStrain = reverseFromFourStress = 0.0;
    zeroStressStrain = approachFiveToComStrain = approachSixToComStrain = 0.0;
    fiveToTwoStrain = 0.0;
    Cstrain = Cstress = 0.0;
    Ctangent = a;
    TloadingState = 0;
    Tstrain = Tstress = 0.0;
    Ttangent = a;
    return 0;
}

void ConcreteZ01::copyFrom(const ConcreteZ01 &o) {
    zeta = o.zeta;
    eta = o.eta;
    lateralStrain = o.lateralStrain;
    D = o.D;
    descendingPower = o.descendingPower;
    zetaFactor = o.zetaFactor;
    CloadingState = o.CloadingState;
    reloadPath = o.reloadPath;
    reverseFromOneStrain = o.reverseFromOneStrain;
    reverseFromOneStress = o.reverseFromOneStress;
    reverseFromTwoStrain = o.reverseFromTwoStrain;
    reverseFromTwoStress = o.reverseFromTwoStress;
    reverseFromFourStrain = o.reverseFromFourStrain;
    reverseFromFourStress = o.reverseFromFourStress;
    zeroStressStrain = o.zeroStressStrain;
    approachFiveToComStrain = o.approachFiveToComStrain;
    approachSixToComStrain = o.approachSixToComStrain;
    Cstrain = o.Cstrain;
    Cstress = o.Cstress;
    Ctangent = o.Ctangent;
    TloadingState = o.TloadingState;
    Tstrain = o.Tstrain;
    Tstress = o.Tstress;
    Ttangent = o.Ttangent;
}

UniaxialMaterial *ConcreteZ01::getCopy() {
    // The copy must be of the same class, or it would lose the linear form and its class tag. The
    // constructor sets fpc, epsc0 and the values derived from them; copyFrom adds the history.
    ConcreteZ01 *copy = linear ? new ConcreteL01(getTag(), fpc, epsc0) : new ConcreteZ01(getTag(), fpc, epsc0);
    copy->copyFrom(*this);
    return copy;
}

Response *ConcreteZ01::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc > 0 && std::strcmp(argv[0], "getPD") == 0)
        return new MaterialResponse(this, 100, 0.0);
    // This response carries data inward: the caller fills the five entries of its vector, and
    // asking for the response hands them to setWallVariables.
    if (argc > 0 && std::strcmp(argv[0], "setWallVar") == 0)
        return new MaterialResponse(this, 101, Vector(5));
    return UniaxialMaterial::setResponse(argv, argc, output);
}

int ConcreteZ01::getResponse(int responseID, Information &info) {
    if (responseID == 100) {
        info.setDouble(getPD());
        return 0;
    }
    if (responseID == 101) {
        if (info.theVector == nullptr || info.theVector->Size() < 5)
            return -1;
        const Vector &v = *info.theVector;
        double values[5] = {v(0), v(1), v(2), v(3), v(4)};
        setWallVariables(values);
        return 0;
    }
    return UniaxialMaterial::getResponse(responseID, info);
}

namespace {
// the 21 of the law, then the wall variables the panels rewrite before each trial (the descending
// power and the softening factor) and the last descending search of the path-five approach
const int concreteZ01RecordSize = 24;
}  // namespace

int ConcreteZ01::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(concreteZ01RecordSize);
    // The positions are a contract with recvSelf, which reads them by number. Trial values are not
    // sent, so the receiver resumes at the committed state.
    const double values[concreteZ01RecordSize] = {static_cast<double>(getTag()),
                                                  fpc,
                                                  epsc0,
                                                  zeta,
                                                  eta,
                                                  lateralStrain,
                                                  static_cast<double>(CloadingState),
                                                  static_cast<double>(reloadPath),
                                                  reverseFromOneStrain,
                                                  reverseFromOneStress,
                                                  reverseFromTwoStrain,
                                                  reverseFromTwoStress,
                                                  reverseFromFourStrain,
                                                  reverseFromFourStress,
                                                  zeroStressStrain,
                                                  approachFiveToComStrain,
                                                  approachSixToComStrain,
                                                  Cstrain,
                                                  Cstress,
                                                  Ctangent,
                                                  D,
                                                  descendingPower,
                                                  zetaFactor,
                                                  fiveToTwoStrain};
    for (int i = 0; i < concreteZ01RecordSize; i++)
        data(i) = values[i];
    const int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0)
        errorStream << name() << "::sendSelf() - failed to send data\n";
    return res;
}

int ConcreteZ01::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(concreteZ01RecordSize);
    const int res = theChannel.recvVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << name() << "::recvSelf() - failed to receive data\n";
        // A failed transfer clears the tag and leaves the law and its history as they were.
        setTag(0);
        return res;
    }
    int tag = 0, state = 0, path = 0;
    // All checks run before the first assignment, so a refused record changes nothing. The loading
    // state must be an integer from 0 to 7, the states the switch knows.
    if (!MaterialRecordChecks::integer(data, 0, tag) || !MaterialRecordChecks::integer(data, 6, state, 0, 7) ||
        !MaterialRecordChecks::integer(data, 7, path) ||
        !MaterialRecordChecks::stored(data, name(), tag,
                                      {{1, "fpc", RecordChecks::negative}, {2, "epsc0", RecordChecks::negative},
                                       {3, "zeta"}, {4, "eta"}, {5, "lateralStrain"}, {20, "D", RecordChecks::positive},
                                       {21, "descendingPower"}, {22, "zetaFactor"}, {23, "fiveToTwoStrain"}}) ||
        !RecordChecks::finiteEntries(data, name(), tag, "committed state", 8, 20)) {
        errorStream << name() << "::recvSelf() - the record is not one of a " << name()
                    << " (a tag or loading state that is no integer of its range, a value that is no number, or "
                       "a strength or peak strain that is not negative)\n";
        return -1;
    }
    setTag(tag);
    fpc = data(1);
    epsc0 = data(2);
    zeta = data(3);
    eta = data(4);
    lateralStrain = data(5);
    CloadingState = state;
    reloadPath = path;
    // These follow the order of entries 8 to 19 in sendSelf; moving one means moving it in both
    // places.
    double *fields[12] = {&reverseFromOneStrain, &reverseFromOneStress, &reverseFromTwoStrain,
                          &reverseFromTwoStress, &reverseFromFourStrain, &reverseFromFourStress,
                          &zeroStressStrain,     &approachFiveToComStrain, &approachSixToComStrain,
                          &Cstrain,              &Cstress,              &Ctangent};
    for (int i = 0; i < 12; i++)
        *fields[i] = data(8 + i);
    D = data(20);
    descendingPower = data(21);
    zetaFactor = data(22);
    fiveToTwoStrain = data(23);
    // a and fcr are not in the record and depend on the fpc and epsc0 just read.
    computeDerived();
    TloadingState = CloadingState;
    Tstrain = Cstrain;
    Tstress = Cstress;
    Ttangent = Ctangent;
    return res;
}

void ConcreteZ01::Print(TVL_Stream &s, int flag) {
    s << name() << ", tag: " << getTag() << "\n";
    // The values shown are those of the current trial, which may not be committed yet.
    s << " strain: " << Tstrain << "\n";
    s << " stress: " << Tstress << "\n";
    s << " tangent: " << Ttangent << "\n";
    s << " zeta: " << zeta << "\n";
    s << " D: " << D << "\n";
    s << " TloadingState: " << TloadingState << "\n";
    s << " reverseFromFourStrain: " << reverseFromFourStrain << "\n";
}

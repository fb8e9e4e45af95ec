/*
 * Estimates by sampling the failure probability of a series system of linear components in
 * standard normal space: component c fails when alpha_c . u reaches beta_c, or in absolute value
 * when two-sided, and the system fails with its first failed component. The setters load the data
 * in any order; analyze1 then checks it, packs it and runs the crude, importance or conditional
 * sampler. The samplers share countFailures and accumulate a sum and a sum of squares, from which
 * estimate, index and coefficient of variation are refreshed at intervals. They stop early once
 * that coefficient is down to Eps.
 */
#include "reliability/randomvibration/FOSeriesSimulation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>

#include "core/StandardStream.h"
#include "reliability/distribution/NormalRV.h"
#include "reliability/numerics/RandomNumberGenerator.h"

// BLAS matrix-vector product, y = alpha op(a) x + beta y. Fortran takes each argument by address
// and reads the matrix column by column, which decides how the row-stored arrays below are passed.
extern "C" void dgemv_(const char *trans, const int *m, const int *n, const double *alpha, const double *a,
                       const int *lda, const double *x, const int *incx, const double *beta, double *y,
                       const int *incy);

namespace {
// Built at the first call and shared from then on by Phi and PhiInverse.
NormalRV &standardNormal() {
    static NormalRV phi(1, 0.0, 1.0);
    return phi;
}
double Phi(double x) { return standardNormal().getCDFvalue(x); }
double PhiInverse(double p) { return standardNormal().getInverseCDFvalue(p); }
}  // namespace

FOSeriesSimulation::FOSeriesSimulation(int maxSim, int interval, double eps, bool two, int type, bool printFlag,
                                       std::unique_ptr<RandomNumberGenerator> generator)
    : MaxSim(maxSim), CheckInterVal(interval), Eps(eps), twoSide(two), analysisType(type), print(printFlag),
      theRandomNumberGenerator(std::move(generator)) {
    if (print) {
        log.open("FOSeries.txt");
        log << "\n" << "FOSeries::FOSeries\n" << "\n" << std::flush;
    }
}

// Defaulted here, where RandomNumberGenerator is a complete type, as deleting it through the
// unique_ptr requires.
FOSeriesSimulation::~FOSeriesSimulation() = default;

void FOSeriesSimulation::setNrv(int n) {
    Nrv = n;
    if (print)
        log << std::right << std::scientific << "FOSeriesSimulation::setNrv\n" << "Nrv is set to " << Nrv << "\n"
            << std::flush;
}

void FOSeriesSimulation::setNcomp(int n) {
    Ncomp = n;
    if (print)
        log << std::right << std::scientific << "FOSeriesSimulation::setNcomp\n" << "Ncomp is set to " << Ncomp
            << "\n" << std::flush;
}

void FOSeriesSimulation::setBetaVec(const Vector &b) {
    beta = b;
    // The length is not compared with Ncomp here, because Ncomp may be set later; checkData does
    // it.
    betaSet = true;
    if (print) {
        log << std::right << std::scientific << "FOSeriesSimulation::setBetaVec\n" << "Size of Vector" << b.Size();
        for (int i = 0; i < b.Size(); i++)
            log << std::setw(5) << i << std::setw(15) << std::setprecision(5) << b(i) << "\n";
        log.flush();
    }
}

// The leading Nrv entries of the first Ncomp vectors as an Ncomp x Nrv matrix stored row by row
// (one component's vector contiguous; LAPACK sees its Nrv x Ncomp transpose).
static bool pack(const std::vector<Vector> &rows, int ncomp, int nrv, std::vector<double> &out) {
    if (static_cast<int>(rows.size()) < ncomp)
        return false;
    out.assign(static_cast<size_t>(ncomp) * nrv, 0.0);
    for (int c = 0; c < ncomp; c++) {
        // Longer vectors are accepted and cut to nrv entries. With nrv = 3, entry 1 of component 1
        // lands at out[3 * 1 + 1] = out[4].
        if (rows[c].Size() < nrv)
            return false;
        for (int j = 0; j < nrv; j++)
            out[static_cast<size_t>(nrv) * c + j] = rows[c](j);
    }
    return true;
}

// Flattens the vectors into rows of one common length, the longest, padded with zeros: lengths 3
// and 2 give a stride of 3 and six entries, the last one 0. Since the layout depends on neither
// Nrv nor Ncomp, those may change without setting the vectors again.
void FOSeriesSimulation::setAlphaVec(const std::vector<Vector> &alpha) {
    alphaStride = 0;
    alphaLengths.clear();
    for (const Vector &a : alpha) {
        alphaStride = std::max(alphaStride, a.Size());
        // The true lengths are kept so that pack() can tell a real entry from padding.
        alphaLengths.push_back(a.Size());
    }
    A.clear();
    A.reserve(alpha.size() * static_cast<size_t>(alphaStride));
    for (const Vector &a : alpha) {
        for (int j = 0; j < a.Size(); j++)
            A.push_back(a(j));
        A.insert(A.end(), static_cast<size_t>(alphaStride - a.Size()), 0.0);
    }
    alphaSet = !alpha.empty();
    if (print)
        log << "FOSeriesSimulation::setAlphaVec\n" << "Size of Vector" << (alpha.empty() ? 0 : alpha[0].Size())
            << "\n" << std::flush;
}

void FOSeriesSimulation::setuDesVec(const std::vector<Vector> &uDes) {
    uDesVectors = uDes;
    uDesSet = !uDes.empty();
    if (print)
        log << "FOSeriesSimulation::setuDesVec\n" << "Size of Vector" << (uDes.empty() ? 0 : uDes[0].Size())
            << "\n" << std::flush;
}

// The run's block of the component matrix, and for importance sampling its design points.
int FOSeriesSimulation::pack() {
    // The counts are compared first, so the loop never indexes past either list.
    bool covered = Ncomp <= static_cast<int>(alphaLengths.size()) && Ncomp <= static_cast<int>(uDesVectors.size());
    for (int c = 0; covered && c < Ncomp; c++)
        covered = alphaLengths[c] >= Nrv && uDesVectors[c].Size() >= Nrv;
    // The :: is needed: inside the class, the member pack hides the file-level function. Only
    // importance sampling reads D, so the other types leave it as it was.
    if (covered && analysisType == 1)
        covered = ::pack(uDesVectors, Ncomp, Nrv, D);
    if (!covered) {
        errorStream << "FOSeriesSimulation - the alpha and design-point vectors do not cover " << Ncomp
                    << " components of " << Nrv << " variables\n" << "check the data\n";
        return -1;
    }
    return 0;
}

void FOSeriesSimulation::setTwoSide(bool two) {
    twoSide = two;
    if (print)
        log << "FOSeriesSimulation::setTwoSide\n" << "TwoSide" << (two ? 1 : 0) << "\n" << std::flush;
}

int FOSeriesSimulation::checkData() {
    // The first failing test gives the message. Ncomp is tested ahead of beta because the length
    // of beta is judged against it.
    const char *message = nullptr;
    if (Nrv <= 0)
        message = "Numbero of Random Variablles : Nrv is zero\n";
    else if (Ncomp <= 0)
        message = "Numbero of Components : Ncomp is zero\n";
    else if (!betaSet || beta.Size() < Ncomp)
        message = "Beta vector is not set yet\n";
    else if (!alphaSet)
        message = "Alpha vectors are not set yet\n";
    else if (!uDesSet)
        message = "uDes vectors are not set yet\n";
    else if (MaxSim <= 0)
        message = "MaxSim is not set yet\n";
    else if (CheckInterVal <= 0)
        message = "CheckInterVal not set yet\n";
    else if (Eps == 0.0)
        message = "Eps is not set yet\n";
    else if (analysisType < 0)
        message = "analysisType is not set yet\n";
    else if (theRandomNumberGenerator == nullptr)
        message = "the random-number generator is not set\n";
    if (message == nullptr)
        return 0;
    errorStream << message << "check the data\n";
    return -1;
}

int FOSeriesSimulation::analyze1() {
    // The order matters: pack() relies on the positive Nrv and Ncomp that checkData has
    // established.
    if (checkData() < 0 || pack() < 0)
        return -1;
    // The work arrays are sized once per run, and countFailures writes into s through a raw
    // pointer, so they must be in place before any sampler starts.
    u.resize(Nrv);
    s.assign(Ncomp, 0.0);
    Du.assign(Ncomp, 0.0);
    if (analysisType == 0)
        analyzeCrude();
    else if (analysisType == 1)
        analyzeImportanceSampling();
    else if (analysisType == 2)
        analyzeConditionalSampling();
    // Returning 0 means the data was accepted, not that the estimate converged; the sign of nsim
    // tells that.
    return 0;
}

// s = A u, then the number of failed components.
int FOSeriesSimulation::countFailures() {
    const double one = 1.0, zero = 0.0;
    const int inc = 1;
    // BLAS sees the rows of A as columns, so the transposed product gives one dot product per
    // component. Passing alphaStride as leading dimension skips the padding beyond Nrv, and the
    // zero factor makes it overwrite s rather than add to it.
    dgemv_("T", &Nrv, &Ncomp, &one, A.data(), &alphaStride, &u(0), &inc, &zero, s.data(), &inc);
    int failed = 0;
    // Reaching the limit exactly counts as failure. With beta = 2, s = -2.5 fails two-sided but
    // not one-sided.
    for (int c = 0; c < Ncomp; c++)
        if (twoSide ? std::fabs(s[c]) >= beta(c) : beta(c) - s[c] <= 0.0)
            failed++;
    return failed;
}

void FOSeriesSimulation::heading(const char *banner) {
    errorStream << "\n" << banner << "\n" << "Number of Components.................." << Ncomp
                << "\n" << "Number of Random Variables............" << Nrv << "\n" << "\n"
                << "Maximum number of simulations........." << MaxSim << "\n"
                << "Cecking Interval......................" << CheckInterVal << "\n"
                << "Convergence criteria.................." << Eps << "\n" << "\n"
                << "TwoSide..............................." << (twoSide ? 1 : 0) << "\n" << "\n" << "      nsim"
                << " prob. estimate" << "      rel index" << "          c.o.v" << "\n";
}

int FOSeriesSimulation::makeWeights() {
    pf.resize(Ncomp);
    weights.resize(Ncomp);
    wlim.resize(Ncomp);
    sumPf = 0.0;
    for (int c = 0; c < Ncomp; c++) {
        pf(c) = 1.0 - Phi(beta(c));
        sumPf += pf(c);
    }
    for (int c = 0; c < Ncomp; c++) {
        // When every pf underflows to 0, equal weights avoid 0 / 0.
        weights(c) = sumPf > 0.0 ? pf(c) / sumPf : 1.0 / Ncomp;
        wlim(c) = c == 0 ? weights(0) : weights(c) + wlim(c - 1);
    }
    if (print) {
        log << "FOSeriesSimulation::makeWeight\n" << "num of Comp" << Ncomp << "\n" << "      comp"
            << "           beta" << "             pf" << "         weight" << "           wlim\n" << std::right
            << std::scientific;
        for (int c = 0; c < Ncomp; c++)
            log << std::setw(10) << c << std::setw(15) << std::setprecision(5) << beta(c) << std::setw(15) << pf(c)
                << std::setw(15) << weights(c) << std::setw(15) << wlim(c) << "\n";
        log.flush();
    }
    return 0;
}

// The smallest c with r <= wlim_c; rounding that leaves r above the last limit takes the
// last component.
int FOSeriesSimulation::selectComp() {
    // Needs the limits from makeWeights. With limits 0.75 and 1, r = 0.8 passes the first and
    // selects component 1.
    double r = theRandomNumberGenerator->getOneUniform(0.0, 1.0);
    int c = 0;
    while (c < Ncomp - 1 && r > wlim(c))
        c++;
    if (print)
        log << std::right << std::scientific << "FOSeriesSimulation::selectComp\n" << "uniform RV" << r << "\n"
            << "selevted component" << c << "\n" << std::flush;
    return c;
}

// One progress row, "%10d" then "%15.5e" per value.
static void row(int i, double a, double b, double c, double d = NAN, double e = NAN) {
    // Room for the widest row: at most 11 characters for the integer and five columns of 15 make
    // 86, plus the terminator.
    char line[112];
    int k = std::snprintf(line, sizeof(line), "%10d%15.5e%15.5e%15.5e", i, a, b, c);
    // NAN, the default, marks a column the caller did not give.
    if (!std::isnan(d))
        k += std::snprintf(line + k, sizeof(line) - k, "%15.5e", d);
    if (!std::isnan(e))
        std::snprintf(line + k, sizeof(line) - k, "%15.5e", e);
    errorStream << line << "\n";
}

// The check after sample i of an estimator whose sum is S and sum of squares Q over the n = i + 1
// samples drawn: pf = S / n, Var(pf) = (Q - S^2 / n) / ((n - 1) n), cov = sqrt(Var) / pf and
// beta = -PhiInverse(pf), written as a row with the extra columns given. A variance that is not
// positive writes the sample number alone. True, with nsim = n, once cov has come down to Eps.
bool FOSeriesSimulation::converged(int i, double S, double Q, double extra1, double extra2) {
    // For example, 10 failures in 100 samples give S = Q = 10, pf = 0.1, Var = (10 - 1) / (99 *
    // 100) = 9.09e-4 and cov = 0.0302 / 0.1 = 0.302.
    double n = i + 1;
    probEstimate = S / n;
    double var = (Q - S * S / n) / ((n - 1.0) * n);
    // Crude sampling gets zero variance while no sample, or every sample, has failed. Leaving here
    // avoids dividing by a zero estimate and keeps such a run from passing as converged; written
    // with a negation, the test also catches NaN.
    if (!(var > 0.0)) {
        errorStream << i << "\n";
        return false;
    }
    cov = std::sqrt(var) / probEstimate;
    relIndex = -PhiInverse(probEstimate);
    row(i, probEstimate, relIndex, cov, extra1, extra2);
    if (Eps >= cov) {
        nsim = i + 1;
        return true;
    }
    return false;
}

void FOSeriesSimulation::analyzeCrude() {
    heading("===== crude FO series simulation =====\n");
    double S = 0.0, Q = 0.0;
    int check = CheckInterVal;
    // Stays negative unless a check converges, which replaces it with the number of samples used.
    nsim = -MaxSim;
    for (int i = 0; i < MaxSim; i++) {
        for (int j = 0; j < Nrv; j++)
            u(j) = theRandomNumberGenerator->getOneStandardNormal();
        // Several failed components still make one system failure. As v is 0 or 1, Q equals S
        // here.
        double v = countFailures() > 0 ? 1.0 : 0.0;
        S += v;
        Q += v * v;
        // The comparison is strict and i starts at 0: with an interval of 100 the first check
        // comes at i = 101, after 102 samples, and the next at i = 201.
        if (i > check) {
            check += CheckInterVal;
            if (converged(i, S, Q))
                return;
        }
    }
}

// Draws from a mixture of unit normals centred on the design points, where failures are frequent,
// and corrects each failing sample by the ratio of the standard normal density to the mixture
// density. D must have been packed, which happens for analysisType 1 only.
void FOSeriesSimulation::analyzeImportanceSampling() {
    heading("===== importance sampling FO series simulation =====\n");
    makeWeights();
    // the mixture weight 1 / sum_c w_c exp(uDes_c . u - |uDes_c|^2 / 2)
    isConstants.resize(Ncomp);
    // The part of the exponent that does not depend on u is computed once: a design point (3, 0)
    // gives -4.5.
    for (int c = 0; c < Ncomp; c++) {
        double q = 0.0;
        for (int j = 0; j < Nrv; j++)
            q += D[static_cast<size_t>(Nrv) * c + j] * D[static_cast<size_t>(Nrv) * c + j];
        isConstants(c) = -0.5 * q;
    }
    // First-order design points lie on their unit directions, uDes_c = beta_c alpha_c; then
    // D u = beta o (A u) and one matrix-vector product per sample serves both the failure count
    // and the mixture weight.
    bool onDirections = true;
    // One entry off its direction is enough to rule the shortcut out for the whole run; the break
    // leaves the inner loop and the flag ends the outer one.
    for (int c = 0; c < Ncomp && onDirections; c++)
        for (int j = 0; j < Nrv; j++) {
            // The two arrays have different row lengths: D is packed to Nrv, A keeps its padding.
            const double d = D[static_cast<size_t>(Nrv) * c + j];
            const double a = A[static_cast<size_t>(alphaStride) * c + j];
            // The tolerance is relative for a large beta and absolute near zero; beta = 3 allows
            // 4e-12.
            if (std::fabs(d - beta(c) * a) > 1e-12 * (std::fabs(beta(c)) + 1.0)) {
                onDirections = false;
                break;
            }
        }
    double S = 0.0, Q = 0.0, w = 0.0;
    int K = 0, check = CheckInterVal;
    nsim = -MaxSim;
    const double one = 1.0, zero = 0.0;
    const int inc = 1;
    for (int i = 0; i < MaxSim; i++) {
        // The component is drawn before the normals, so reordering these steps changes the results
        // obtained from a given random stream.
        int c = selectComp();
        const double *shift = D.data() + static_cast<size_t>(Nrv) * c;
        for (int j = 0; j < Nrv; j++)
            u(j) = theRandomNumberGenerator->getOneStandardNormal() + shift[j];
        // Must precede the shortcut below, which reads the s it fills.
        const int failed = countFailures();
        if (onDirections) {
            for (int k = 0; k < Ncomp; k++)
                Du[k] = beta(k) * s[k];
        } else {
            dgemv_("T", &Nrv, &Ncomp, &one, D.data(), &Nrv, &u(0), &inc, &zero, Du.data(), &inc);
        }
        double sum = 0.0;
        for (int k = 0; k < Ncomp; k++)
            sum += weights(k) * std::exp(Du[k] + isConstants(k));
        // With one variable and one component at uDes = 3, a sample u = 3 has exponent 9 - 4.5, so
        // w = exp(-4.5) = 0.0111.
        w = 1.0 / sum;
        double v = 0.0;
        // Samples that do not fail add nothing but still count in n; K tracks the failing fraction
        // for the printed row.
        if (failed > 0) {
            v = w;
            K++;
        }
        S += v;
        Q += v * v;
        if (i > check) {
            check += CheckInterVal;
            if (converged(i, S, Q, K / (i + 1.0), w))
                return;
        }
    }
}

// Picks a component with probability pf_c / sumPf, draws u given that this component fails, and
// scores scale / m, where m components fail at that u. A point where m components fail can be
// reached through each of them, and dividing by m removes this multiple counting. With sumPf =
// 0.04 and m = 2, a one-sided sample scores 0.02.
void FOSeriesSimulation::analyzeConditionalSampling() {
    heading("===== importance sampling FO series simulation =====\n");
    makeWeights();
    double scale = twoSide ? 2.0 * sumPf : sumPf;
    double S = 0.0, Q = 0.0;
    int K = 0, check = CheckInterVal;
    nsim = -MaxSim;
    probEstimate = cov = relIndex = 0.0;
    if (!(scale > 0.0)) {
        // Every component has pf = 0: the series cannot fail.
        relIndex = -PhiInverse(0.0);
        // Zero tells a result found without sampling from a converged count and from the negative
        // value of an unconverged run.
        nsim = 0;
        return;
    }
    for (int i = 0; i < MaxSim; i++) {
        int c = selectComp();
        const double *alpha = A.data() + static_cast<size_t>(alphaStride) * c;
        // sc is the draw's coordinate along alpha_c. Adding (t - sc) alpha_c below replaces it by
        // t and leaves the perpendicular part random, which holds only for an alpha_c of unit
        // length.
        double sc = 0.0;
        for (int j = 0; j < Nrv; j++) {
            u(j) = theRandomNumberGenerator->getOneStandardNormal();
            sc += alpha[j] * u(j);
        }
        double r = theRandomNumberGenerator->getOneUniform(0.0, 1.0);
        // Samples the normal tail beyond beta_c by inversion: the argument runs from 1 - pf =
        // Phi(beta_c) at r = 0 up to 1 at r = 1. For pf = 0.01 and r = 0.5 it is 0.995, so t =
        // 2.576, past beta_c = 2.326.
        double t = PhiInverse((r - 1.0) * pf(c) + 1.0);
        // Two-sided, the side beyond +beta_c stands for both: u -> -u keeps every |alpha_k . u|.
        for (int j = 0; j < Nrv; j++)
            u(j) += (t - sc) * alpha[j];
        int m = countFailures();
        if (m < 1)
            m = 1;  // rounding at r = 0 leaves c itself short of its limit: c counts as failed
        K++;
        double v = scale / m;
        S += v;
        Q += v * v;
        if (i > check) {
            // converged() does not fit here, as it rejects zero variance. In this sampler zero
            // variance is a valid end: if each sample fails the same number of components, every
            // score is equal and the estimate has no scatter.
            check += CheckInterVal;
            double n = i + 1;  // the samples 0 .. i drawn so far
            probEstimate = S / n;
            double d = Q - S * S / n;
            // With equal scores the subtraction leaves only rounding noise of either sign;
            // clearing it relative to Q gives cov = 0 instead of a negative variance.
            if (std::fabs(d) <= 1e-12 * Q)
                d = 0.0;
            double var = d / ((n - 1.0) * n);
            if (var >= 0.0) {
                // cov uses the uncapped mean. The cap applies to the estimate alone, since the
                // inverse at a probability of 1 or more has no finite value.
                cov = std::sqrt(var) / (S / n);
                if (S / n >= 1.0)
                    probEstimate = 0.99999999999999;
                relIndex = -PhiInverse(probEstimate);
                char line[96];
                // K grows with every sample in this loop, so the last column is 1.
                std::snprintf(line, sizeof(line), "%10d%15.5e%15.5e%15.5e%15.5e", i, probEstimate, relIndex, cov,
                              K / n);
                errorStream << line << "\n";
                if (cov <= Eps) {
                    nsim = i + 1;
                    return;
                }
            } else {
                errorStream << i << "\n";
            }
        }
    }
}

#include "reliability/responsesurface/RespSurfaceSimulation.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>

#include "core/SixDigitFormat.h"
#include "core/StandardStream.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/numerics/RandomNumberGenerator.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"
#include "reliability/responsesurface/SurfaceDesign.h"

namespace {

// "k:" i ",  Pf: " pf ", cov:" c "\n" at `p` (at most 52 characters), the numbers as a stream
// writes them: the line is written once per sample, and the general conversion of the two
// numbers would cost more than the surface evaluation.
char *writeSampleLine(char *p, int i, double pf, double cov) {
    auto text = [&](const char *t, int length) {
        std::memcpy(p, t, length);
        p += length;
    };
    text("k:", 2);
    p = std::to_chars(p, p + 12, i).ptr;
    text(",  Pf: ", 7);
    p = SixDigitFormat::write(p, pf);
    text(", cov:", 6);
    p = SixDigitFormat::write(p, cov);
    *p++ = '\n';
    return p;
}

// Lines gathered in a block and handed to their stream a block at a time; the rest when the
// run ends, or is left, either way.
class LineBlock {
  public:
    LineBlock(std::function<void(const char *, int)> sink, std::vector<char> &storage)
        : write(std::move(sink)), block(storage) {
        block.resize(blockSize);
    }
    ~LineBlock() { flush(); }
    // room for one more line of up to `longest` characters
    char *room(int longest) {
        if (used + longest > blockSize)
            flush();
        return block.data() + used;
    }
    void wrote(const char *end) { used = static_cast<int>(end - block.data()); }
    void flush() {
        if (used > 0)
            write(block.data(), used);
        used = 0;
    }

  private:
    static constexpr int blockSize = 1 << 16;
    std::function<void(const char *, int)> write;
    std::vector<char> &block;
    int used = 0;
};

char *appendText(char *p, const char *t) {
    const size_t length = std::strlen(t);
    std::memcpy(p, t, length);
    return p + length;
}

// Gives the generator back the samples of the last block that the run did not use, whichever
// way the run ends.
struct DrawBlock {
    RandomNumberGenerator *generator;
    int n, block, next;
    ~DrawBlock() {
        if (next < block)
            generator->takeBackDraws((block - next) * n);
    }
};

}  // namespace

RespSurfaceSimulation::RespSurfaceSimulation(ReliabilityDomain *domain, const Vector &dpU, const char *name,
                                             SurfaceDesign *design, RandomNumberGenerator *generator,
                                             double target, int numSimulations, bool timeVariant, double shift,
                                             double norm)
    : normOfGradient(norm), shiftFraction(shift), isTimeVariant(timeVariant), theReliabilityDomain(domain),
      designPointU(dpU), outputFileName(name ? name : ""), theSurfaceDesign(design),
      theRandomNumberGenerator(generator), targetCOV(target), numberOfSimulations(numSimulations) {}

int RespSurfaceSimulation::runSimulationAnalysis() {
    errorStream << "Sampling Analysis is running ... " << "\n";
    const int n = designPointU.Size();

    // The sampling covariance is the identity: its Cholesky factor and inverse are I and its
    // determinant 1, so u = u* + z and the two normal constants cancel in the weight.
    const double beta = designPointU.Norm();
    const double weightBound = std::exp(-beta * beta / 2.0);

    h.resize(n);
    f.resize(n);
    s.resize(n);
    if (isTimeVariant) {
        if (normOfGradient == 0.0) {
            const char *text = "Fatal: normOfGradient is 0 in RespSurfaceSimulation::runSimulationAnalysis()";
            errorStream << text << "\n";
            throw ResponseSurfaceError(text);
        }
        for (int k = 0; k < n; k++) {
            double previous = k > 0 ? designPointU(k - 1) : 0.0;
            s(k) = designPointU(k) - shiftFraction * (designPointU(k) - previous);
        }
        double sNorm = s.Norm();
        for (int k = 0; k < n; k++) {
            h(k) = s(k) - designPointU(k);
            f(k) = sNorm > 0.0 ? -normOfGradient * s(k) / sNorm : 0.0;
        }
    }

    std::unique_ptr<std::ofstream> ownReport;
    std::ostream *report = reportStream;
    if (report == nullptr) {
        ownReport = std::make_unique<std::ofstream>(outputFileName);
        report = ownReport.get();
    }
    std::ofstream ignored("ignoredPoints.out");
    LineBlock lines([report](const char *text, int length) { report->write(text, length); }, reportBlock);
    // an ignored sample's warning and its point, gathered like the report lines (the console's
    // warnings are written before each progress line and at the end, so they keep their order)
    LineBlock warnings([](const char *text, int length) { errorStream.write(text, length); }, warningBlock);
    LineBlock ignoredLines([&ignored](const char *text, int length) { ignored.write(text, length); }, ignoredBlock);
    const double *uStar = n > 0 ? &designPointU(0) : nullptr;

    double sum = 0.0, sumSquares = 0.0, pf = 0.0;
    cov = 1.0;
    failureProbability = 0.0;
    numberOfIgnored = 0;
    bool failureSeen = false;
    // The normals come a block of samples at a time from a generator that can take back what a
    // run leaves unused (one sample at a time from any other), so the sequence goes on after the
    // run exactly where the samples left it.
    const int block = theRandomNumberGenerator->canTakeBackDraws() ? std::max(1, 1024 / std::max(1, n)) : 1;
    draws.resize(static_cast<size_t>(block) * n);
    blockUU.resize(block);
    blockZZ.resize(block);
    blockG.resize(block);
    blockNeeded.resize(block);
    DrawBlock unused{theRandomNumberGenerator, n, block, block};
    bool firstDraw = true;
    int i = 1;
    while ((i <= numberOfSimulations && cov > targetCOV) || i <= 2) {
        if (unused.next == block) {
            if (theRandomNumberGenerator->fillStandardNormals(draws.data(), block * n, firstDraw ? 1 : 0) < 0) {
                unused.next = block;
                errorStream << "ImportanceSamplingAnalysis::analyze() - could not generate" << "\n"
                            << " random numbers for simulation." << "\n";
                return -1;
            }
            firstDraw = false;
            unused.next = 0;
            // |u|^2, |z|^2 and the surface outside the sphere |u| < beta (where G = 1 needs no
            // evaluation) of the whole block at once: the sums of one sample are chains of
            // dependent additions, and those of consecutive samples overlap
            theSurfaceDesign->evaluateBlock(uStar, draws.data(), n, block, beta, blockUU.data(), blockZZ.data(),
                                            blockNeeded.data(), blockG.data());
        }
        const double uu = blockUU[unused.next], zz = blockZZ[unused.next];
        const double G = blockNeeded[unused.next] ? blockG[unused.next] : 1.0;
        double *const zk = n > 0 ? draws.data() + static_cast<size_t>(unused.next) * n : nullptr;
        unused.next++;

        bool fails;
        if (isTimeVariant) {
            // the second surface takes the sample as a Vector viewing the block
            if (n > 0)
                zView.setData(zk, n);
            double G2 = theSurfaceDesign->getFunctionValue2(zView, h, f);
            fails = G > 0.0 && G2 <= 0.0;
        } else {
            fails = G <= 0.0;
        }
        if (fails)
            failureSeen = true;
        double w = fails ? std::exp(-(uu - zz) / 2.0) : 0.0;

        // w > exp(-beta^2 / 2) exactly when u*.z < 0: a failing sample behind the plane through the
        // design point normal to it, where a single limit state does not fail; it is replaced.
        if (w > weightBound) {
            char *p = warnings.room(128);
            p = appendText(p, "warning: bad point ");
            p = std::to_chars(p, p + 12, i).ptr;
            p = appendText(p, " is ignored! valid for ONLY one limit state function! \n");
            warnings.wrote(p);
            ignoredLines.wrote(appendText(ignoredLines.room(32), " point in u space:\n"));
            for (int k = 0; k < n; k++) {
                char *q = SixDigitFormat::write(ignoredLines.room(32), uStar[k] + zk[k]);
                *q++ = '\n';
                ignoredLines.wrote(q);
            }
            numberOfIgnored++;
            continue;
        }

        sum += w;
        sumSquares += w * w;
        double count = static_cast<double>(i);
        double variance = (sumSquares / count - (sum / count) * (sum / count)) / count;
        if (variance < 0.0)
            variance = 0.0;
        if (sum > 0.0) {
            pf = sum / count;
            double c = std::sqrt(variance) / pf;
            if (failureSeen && c > 1.0e-14)
                cov = c;
        }
        lines.wrote(writeSampleLine(lines.room(64), i, pf, cov));
        if (i % 10000 == 0) {
            warnings.flush();
            errorStream << "Sample #" << i << ",  " << ",  Pf: " << pf << ", cov:" << cov << "\n";
        }
        i++;
    }
    numberOfSamples = i - 1;
    failureProbability = pf;
    lines.flush();
    report->flush();
    warnings.flush();
    ignoredLines.flush();
    return 0;
}

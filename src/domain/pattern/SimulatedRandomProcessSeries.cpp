/*
 * Produces a random load history that is fixed at construction: phases and amplitudes are drawn
 * once, and getFactor then sums cosines built from them. The spectrum is borrowed, not owned. Each
 * object, copies included, therefore enters itself in one shared list and leaves it on
 * destruction, which lets forgetAllSpectra clear the borrowed pointers. That call has to come
 * before the spectra are destroyed.
 */
#include "domain/pattern/SimulatedRandomProcessSeries.h"

#include <algorithm>
#include <cmath>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "reliability/numerics/RandomNumberGenerator.h"
#include "reliability/process/Spectrum.h"

namespace {
// Never destroyed: a series still registered when the process ends (in the series registry, itself
// a static object) leaves this list in its destructor, whatever the order the statics go in.
std::vector<SimulatedRandomProcessSeries *> &liveSeries() {
    static auto *all = new std::vector<SimulatedRandomProcessSeries *>();
    return *all;
}
}  // namespace

SimulatedRandomProcessSeries::SimulatedRandomProcessSeries(int tag, RandomNumberGenerator *generator,
                                                           Spectrum *theSpectrum, int n, double theMean)
    : TimeSeries(tag, 8), spectrum(theSpectrum), numFreqIntervals(n > 0 ? n : 0), mean(theMean) {
    // Zeros remain when there is no generator or a draw fails; zero amplitudes leave getFactor
    // with the mean alone.
    phases.assign(numFreqIntervals, 0.0);
    amplitudes.assign(numFreqIntervals, 0.0);
    if (generator != nullptr && numFreqIntervals > 0) {
        if (generator->generateUniforms(numFreqIntervals, 0.0, 2.0 * 3.14159265358979, 0) == 0)
            for (int i = 0; i < numFreqIntervals; i++)
                phases[i] = generator->getGeneratedNumbers()(i);
        // The phases are copied out before this second draw, because both draws are read through
        // getGeneratedNumbers().
        if (generator->generateStandardNormals(numFreqIntervals, 0) == 0)
            for (int i = 0; i < numFreqIntervals; i++)
                amplitudes[i] = generator->getGeneratedNumbers()(i);
    }
    // A range of 0 to 10 with 5 intervals gives a width of 2 and, in getFactor, the midpoints 1,
    // 3, 5, 7 and 9.
    if (spectrum != nullptr && numFreqIntervals > 0)
        deltaOmega = (spectrum->getMaxFrequency() - spectrum->getMinFrequency()) / numFreqIntervals;
    liveSeries().push_back(this);
}

SimulatedRandomProcessSeries::~SimulatedRandomProcessSeries() {
    auto &all = liveSeries();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void SimulatedRandomProcessSeries::forgetAllSpectra() {
    for (SimulatedRandomProcessSeries *s : liveSeries())
        s->forgetSpectrum();
}

SimulatedRandomProcessSeries::SimulatedRandomProcessSeries(const SimulatedRandomProcessSeries &other)
    : TimeSeries(other.getTag(), 8), spectrum(other.spectrum), numFreqIntervals(other.numFreqIntervals),
      mean(other.mean), deltaOmega(other.deltaOmega), phases(other.phases), amplitudes(other.amplitudes) {
    // Without this entry forgetAllSpectra would miss the copy and leave it pointing at a spectrum
    // that is going away.
    liveSeries().push_back(this);
}

TimeSeries *SimulatedRandomProcessSeries::getCopy() { return new SimulatedRandomProcessSeries(*this); }

double SimulatedRandomProcessSeries::getFactor(double t) {
    // An exact comparison: a t other than 0, however small, gets the mean plus the sum.
    if (t == 0.0)
        return 0.0;
    double sum = 0.0;
    if (spectrum != nullptr)
        for (int i = 0; i < numFreqIntervals; i++) {
            double omega = (i + 0.5) * deltaOmega + spectrum->getMinFrequency();
            double S = spectrum->getAmplitude(omega);
            sum += std::sqrt(2.0 * S * deltaOmega) * amplitudes[i] * std::cos(omega * t + phases[i]);
        }
    return mean + sum;
}

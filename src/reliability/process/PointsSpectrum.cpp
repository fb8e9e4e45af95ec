/*
 * Interpolates a tabulated spectrum by scanning its frequencies from the lowest. The static
 * checkPoints judges a table without building an object and returns a status, whereas the
 * constructor only writes messages and keeps the table it was given.
 */
#include "reliability/process/PointsSpectrum.h"

#include "core/StandardStream.h"

PointsSpectrum::PointsSpectrum(int tag, const Vector &f, const Vector &a)
    : Spectrum(tag), freq(f), amp(a) {
    if (f.Size() != a.Size())
        errorStream << "Number of points to PointsSpectrum is not consistent!\n";
    // Equal neighbours pass here, but checkPoints refuses them.
    for (int i = 1; i < f.Size(); i++)
        if (f(i - 1) > f(i))
            errorStream << "ERROR: The given Spectrum frequencies are not consequtive!\n";
}

int PointsSpectrum::checkPoints(const Vector &f, const Vector &a) {
    if (f.Size() != a.Size() || f.Size() == 0) {
        errorStream << "Number of points to PointsSpectrum is not consistent!\n";
        return -1;
    }
    // Negated so that a comparison with NaN, which is false, also counts as a failure.
    for (int i = 1; i < f.Size(); i++)
        if (!(f(i - 1) < f(i))) {
            errorStream << "ERROR: The given Spectrum frequencies are not consequtive!\n";
            return -1;
        }
    return 0;
}

double PointsSpectrum::getMinFrequency() { return freq.Size() > 0 ? freq(0) : 0.0; }
double PointsSpectrum::getMaxFrequency() { return freq.Size() > 0 ? freq(freq.Size() - 1) : 0.0; }

double PointsSpectrum::getAmplitude(double w) {
    // The shorter length limits the scan, so unequal lengths cannot lead to a read past the end of
    // either vector.
    int n = freq.Size() < amp.Size() ? freq.Size() : amp.Size();
    if (n == 0 || w < freq(0) || w > freq(n - 1))
        return 0.0;
    for (int i = 0; i < n; i++) {
        if (w == freq(i))
            return amp(i);
        // In an ascending table this is the first frequency above w, so w lies between points i -
        // 1 and i. Points (1, 10) and (3, 20) give 10 + 10 * 1 / 2 = 15 at w = 2.
        if (i > 0 && w < freq(i)) {
            double df = freq(i) - freq(i - 1);
            if (df <= 0.0)
                return amp(i);
            return amp(i - 1) + (amp(i) - amp(i - 1)) * (w - freq(i - 1)) / df;
        }
    }
    // A NaN frequency passes the range test, matches no point and ends here.
    return 0.0;
}

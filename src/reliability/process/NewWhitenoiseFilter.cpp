/*
 * Represents discrete white noise as a pulse of fixed height in a narrow window around time zero.
 */
#include "reliability/process/NewWhitenoiseFilter.h"

#include "core/StandardStream.h"

// The reciprocal is taken once here. A value of 0 gives height 0, hence a filter that is 0 at
// every time, in place of a division by zero.
NewWhitenoiseFilter::NewWhitenoiseFilter(int tag, double value)
    : Filter(tag), w(value), inverse(value != 0.0 ? 1.0 / value : 0.0) {}

double NewWhitenoiseFilter::getAmplitude(double t) {
    return (t >= -1.0e-7 && t < 1.0e-5) ? inverse : 0.0;
}

double NewWhitenoiseFilter::getMaxAmplitude() {
    errorStream << "ERROR: The getMaxAmplitude() method is not implemented for acceleration filter.\n";
    return 0.0;
}

double NewWhitenoiseFilter::getTimeOfMaxAmplitude() {
    errorStream << "ERROR: The getTimeOfMaxAmplitude() method is not implemented for acceleration filter.\n";
    return 0.0;
}

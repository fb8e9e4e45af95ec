/*
 * Evaluates the gamma-shaped envelope and gets its maximum in closed form, without searching over
 * time.
 */
#include "reliability/process/GammaModulatingFunction.h"

#include <cmath>

double GammaModulatingFunction::getAmplitude(double t) { return a * std::pow(t, b) * std::exp(-c * t); }

double GammaModulatingFunction::getMaxAmplitude() { return a * std::pow(b / c, b) * std::exp(-b); }

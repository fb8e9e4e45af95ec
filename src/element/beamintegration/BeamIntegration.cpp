#include "element/beamintegration/BeamIntegration.h"

BeamIntegration::BeamIntegration(int classTag) : MovableObject(classTag) {}

BeamIntegration::~BeamIntegration() = default;

void BeamIntegration::addInteriorLoadDeformations(ElementalLoad *, double, double, double *) {}

int BeamIntegration::addInteriorFlexibility(double, Matrix &) { return 0; }

double BeamIntegration::getTangentDriftI(double, double, double, double, bool) { return 0.0; }

double BeamIntegration::getTangentDriftJ(double, double, double, double, bool) { return 0.0; }

void BeamIntegration::getLocationsDeriv(int numSections, double, double, double *dptsdh) {
    for (int i = 0; i < numSections; i++)
        dptsdh[i] = 0.0;
}

void BeamIntegration::getWeightsDeriv(int numSections, double, double, double *dwtsdh) {
    for (int i = 0; i < numSections; i++)
        dwtsdh[i] = 0.0;
}

int BeamIntegration::addInteriorFlexibilityDeriv(double, Matrix &, double) { return 0; }

int BeamIntegration::setParameter(const char **, int, Parameter &) { return -1; }

int BeamIntegration::updateParameter(int, Information &) { return 0; }

int BeamIntegration::activateParameter(int) { return 0; }

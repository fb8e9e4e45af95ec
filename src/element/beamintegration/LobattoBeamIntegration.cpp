/*
 * Serves Gauss-Lobatto points and weights on [0, 1] by rescaling tabulated rules, so that the
 * first and last sections sit at the member ends.
 */
#include "element/beamintegration/LobattoBeamIntegration.h"

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "element/beamintegration/GaussQuadratureTables.h"

LobattoBeamIntegration::LobattoBeamIntegration() : BeamIntegration(1) {}

LobattoBeamIntegration::~LobattoBeamIntegration() = default;

void LobattoBeamIntegration::getLocations(int numSections, double, double *xi) {
    // Two is the lower limit because both ends are always points of the rule; the message names
    // only the upper one. A refused count gives zeros, not an error code, so callers see the
    // failure only in the error stream.
    if (numSections < 2 || numSections > 10) {
        errorStream << "LobattoBeamIntegration -- max # integration points is 10\n";
        for (int i = 0; i < numSections; i++)
            xi[i] = 0.0;
        return;
    }
    for (int i = 0; i < numSections; i++)
        xi[i] = 0.5 * (gaussTables::lobattoPoints[numSections][i] + 1.0);
}

void LobattoBeamIntegration::getWeights(int numSections, double, double *wt) {
    if (numSections < 2 || numSections > 10) {
        errorStream << "LobattoBeamIntegration -- max # integration points is 10\n";
        for (int i = 0; i < numSections; i++)
            wt[i] = 0.0;
        return;
    }
    // Three points have reference weights 1/3, 4/3, 1/3, which become 1/6, 2/3, 1/6.
    for (int i = 0; i < numSections; i++)
        wt[i] = 0.5 * gaussTables::lobattoWeights[numSections][i];
}

BeamIntegration *LobattoBeamIntegration::getCopy() { return new LobattoBeamIntegration(); }

int LobattoBeamIntegration::sendSelf(int, Channel &) { return 0; }

int LobattoBeamIntegration::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }

void LobattoBeamIntegration::Print(TVL_Stream &s, int) { s << "Lobatto\n"; }

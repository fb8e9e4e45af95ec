/*
 * Serves closed Newton-Cotes points and weights on [0, 1] by rescaling tabulated rules, with
 * equally spaced sections that include both member ends.
 */
#include "element/beamintegration/NewtonCotesBeamIntegration.h"

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "element/beamintegration/GaussQuadratureTables.h"

NewtonCotesBeamIntegration::NewtonCotesBeamIntegration() : BeamIntegration(4) {}

NewtonCotesBeamIntegration::~NewtonCotesBeamIntegration() = default;

void NewtonCotesBeamIntegration::getLocations(int numSections, double, double *xi) {
    // Equal spacing from end to end needs at least two points, and the table is looked up only for
    // counts up to 10.
    if (numSections < 2 || numSections > 10) {
        // an unsupported count is refused by the parser; the rule writes zeros
        for (int i = 0; i < numSections; i++)
            xi[i] = 0.0;
        return;
    }
    // Four points at -1, -1/3, 1/3, 1 become 0, 1/3, 2/3, 1.
    for (int i = 0; i < numSections; i++)
        xi[i] = 0.5 * (gaussTables::newtonCotesPoints[numSections][i] + 1.0);
}

void NewtonCotesBeamIntegration::getWeights(int numSections, double, double *wt) {
    if (numSections < 2 || numSections > 10) {
        // an unsupported count is refused by the parser; the rule writes zeros
        for (int i = 0; i < numSections; i++)
            wt[i] = 0.0;
        return;
    }
    // The matching four weights become 1/8, 3/8, 3/8, 1/8 and sum to 1.
    for (int i = 0; i < numSections; i++)
        wt[i] = 0.5 * gaussTables::newtonCotesWeights[numSections][i];
}

BeamIntegration *NewtonCotesBeamIntegration::getCopy() { return new NewtonCotesBeamIntegration(); }

// Sending and receiving succeed without touching the channel, because the rule depends only on the
// count passed to each call.
int NewtonCotesBeamIntegration::sendSelf(int, Channel &) { return 0; }

int NewtonCotesBeamIntegration::recvSelf(int, Channel &, FEM_ObjectBroker &) { return 0; }

void NewtonCotesBeamIntegration::Print(TVL_Stream &s, int) { s << "NewtonCotes\n"; }

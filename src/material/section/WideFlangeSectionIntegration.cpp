/*
 * Cuts an I-section into horizontal strips and gives each strip's height, area and rate of change
 * with respect to one chosen dimension. The array layout is shared by locations, weights and both
 * derivatives: top flange first, then the web from top to bottom, then the bottom flange. Callers
 * size their arrays with getNumFibers and pass that count as n. Values are computed afresh from
 * the stored dimensions at each call, so a parameter update shows in the next one. The derivatives
 * also depend on the id last set by activateParameter.
 */
#include "material/section/WideFlangeSectionIntegration.h"

#include <cmath>
#include <cstring>

#include "channel/Channel.h"
#include "core/IntegerConversion.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "material/MaterialRecordChecks.h"

WideFlangeSectionIntegration::WideFlangeSectionIntegration(double d_, double tw_, double bf_, double tf_, int Nfdw_,
                                                           int Nftf_)
    : SectionIntegration(1), d(d_), tw(tw_), bf(bf_), tf(tf_), Nfdw(Nfdw_), Nftf(Nftf_), parameterID(0) {}

WideFlangeSectionIntegration::WideFlangeSectionIntegration()
    : SectionIntegration(1), d(0), tw(0), bf(0), tf(0), Nfdw(0), Nftf(0), parameterID(0) {}

// Kinds other than 0 and 2 have no fibers here, so they report zero.
int WideFlangeSectionIntegration::getNumFibers(int kind) {
    return (kind == 0 || kind == 2) ? Nfdw + 2 * Nftf : 0;
}

// Puts the same pointer in each slot without copying the material. The caller must provide room
// for getNumFibers(0) entries.
int WideFlangeSectionIntegration::arrangeFibers(UniaxialMaterial **mats, UniaxialMaterial *steel) {
    int n = getNumFibers(0);
    for (int i = 0; i < n; i++)
        mats[i] = steel;
    return 0;
}

// Locations for (D, T) = (depth, flange thickness): linear in both, so rates go through the same code.
static void wfLocations(double D, double T, int Nfdw, int Nftf, int n, double *y) {
    // Clear web depth between the flanges. A count of zero leaves its loop below empty, so the
    // divisions by that count are not reached.
    double dw = D - 2.0 * T;
    for (int i = 0; i < Nftf; i++) {
        // Strip centroid, counted inward from the outer face. With D = 10, T = 1 and Nftf = 2 the
        // heights are 4.75 and 4.25.
        double f = 0.5 * (D - T / Nftf) - i * T / Nftf;
        if (i < n)
            y[i] = f;
        // The bottom flange mirrors the top one from the far end of the array, so with n = 8 the
        // value -4.75 lands in y[7] and -4.25 in y[6].
        if (n - 1 - i >= 0)
            y[n - 1 - i] = -f;
    }
    // Web strips fill the gap between the flange entries. Continuing the example with Nfdw = 4, dw
    // is 8 and y[2] to y[5] become 3, 1, -1 and -3.
    for (int k = 0, loc = Nftf; loc < n - Nftf; k++, loc++)
        y[loc] = 0.5 * (dw - dw / Nfdw) - k * dw / Nfdw;
}

void WideFlangeSectionIntegration::getFiberLocations(int n, double *y, double *z) {
    wfLocations(d, tf, Nfdw, Nftf, n, y);
    if (z != nullptr)
        for (int i = 0; i < n; i++)
            z[i] = 0.0;
}

// Areas follow the same layout as the locations. For d = 10, tf = 1, bf = 6, tw = 0.5, Nftf = 2
// and Nfdw = 4, each flange strip is 3 and each web strip 1, which sums to the section area of 16.
void WideFlangeSectionIntegration::getFiberWeights(int n, double *wt) {
    double dw = d - 2.0 * tf;
    double af = bf * tf / Nftf;
    for (int i = 0; i < Nftf; i++) {
        if (i < n)
            wt[i] = af;
        if (n - 1 - i >= 0)
            wt[n - 1 - i] = af;
    }
    for (int loc = Nftf; loc < n - Nftf; loc++)
        wt[loc] = dw * tw / Nfdw;
}

// Feeds the rates of d and tf through the location formula in place of the dimensions. With tf
// active and one strip per flange, the top centroid moves by 0.5 * (0 - 1) = -0.5. Widths do not
// affect heights, so ids 2 and 3 give zeros.
void WideFlangeSectionIntegration::getLocationsDeriv(int n, double *dy, double *dz) {
    double dd = parameterID == 1 ? 1.0 : 0.0;
    double dtf = parameterID == 4 ? 1.0 : 0.0;
    wfLocations(dd, dtf, Nfdw, Nftf, n, dy);
    if (dz != nullptr)
        for (int i = 0; i < n; i++)
            dz[i] = 0.0;
}

// Applies the product rule to the strip areas; dw is the output array here, and dweb is the web
// depth. In the example of getFiberWeights with tf active, a flange strip grows at 6 / 2 = 3 while
// a web strip shrinks at 2 * 0.5 / 4 = 0.25.
void WideFlangeSectionIntegration::getWeightsDeriv(int n, double *dw) {
    double dd = parameterID == 1 ? 1.0 : 0.0;
    double dtw = parameterID == 2 ? 1.0 : 0.0;
    double dbf = parameterID == 3 ? 1.0 : 0.0;
    double dtf = parameterID == 4 ? 1.0 : 0.0;
    double dweb = d - 2.0 * tf;
    double daf = (dtf * bf + tf * dbf) / Nftf;
    for (int i = 0; i < Nftf; i++) {
        if (i < n)
            dw[i] = daf;
        if (n - 1 - i >= 0)
            dw[n - 1 - i] = daf;
    }
    for (int loc = Nftf; loc < n - Nftf; loc++)
        dw[loc] = ((dd - 2.0 * dtf) * tw + dtw * dweb) / Nfdw;
}

// The copy has the same dimensions and counts but starts with no active parameter.
SectionIntegration *WideFlangeSectionIntegration::getCopy() {
    return new WideFlangeSectionIntegration(d, tw, bf, tf, Nfdw, Nftf);
}

// The ids handed out here must agree with updateParameter, the two derivative methods and
// givesSensitivity in the header.
int WideFlangeSectionIntegration::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (strcmp(argv[0], "d") == 0 || strcmp(argv[0], "db") == 0)
        return param.addTarget(1, this);
    if (strcmp(argv[0], "tw") == 0)
        return param.addTarget(2, this);
    if (strcmp(argv[0], "bf") == 0)
        return param.addTarget(3, this);
    if (strcmp(argv[0], "tf") == 0)
        return param.addTarget(4, this);
    return -1;
}

int WideFlangeSectionIntegration::updateParameter(int id, Information &info) {
    double v = info.getDouble();
    switch (id) {
    case 1: d = v; return 0;
    case 2: tw = v; return 0;
    case 3: bf = v; return 0;
    case 4: tf = v; return 0;
    default: return -1;
    }
}

// An id outside 1 to 4, such as 0, makes the derivatives zero.
int WideFlangeSectionIntegration::activateParameter(int id) {
    parameterID = id;
    return 0;
}

void WideFlangeSectionIntegration::Print(TVL_Stream &s, int) {
    s << "WideFlange" << "\n";
    s << " d = " << d << " tw = " << tw << " bf = " << bf << " tf = " << tf << "\n";
    s << " Nfdw = " << Nfdw << " Nftf = " << Nftf << "\n";
}

// Record: one Vector of 6 (d, tw, bf, tf, Nfdw, Nftf); the active parameter does not travel.
int WideFlangeSectionIntegration::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(6);
    // The counts travel as doubles so that one vector carries the whole rule.
    const double values[6] = {d, tw, bf, tf, double(Nfdw), double(Nftf)};
    for (int i = 0; i < 6; i++)
        data(i) = values[i];
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WideFlangeSectionIntegration::sendSelf() - failed to send Vector data\n";
        return -1;
    }
    return 0;
}

// A record whose dimensions are not finite, or whose counts are negative or would give more than a
// million fibers, is refused and leaves the rule as it was.
int WideFlangeSectionIntegration::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(6);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "WideFlangeSectionIntegration::recvSelf() - failed to receive Vector data\n";
        return -1;
    }
    // a rule has no tag of its own: its refusals name its database tag
    const bool finite = MaterialRecordChecks::stored(data, "WideFlangeSectionIntegration", getDbTag(),
                                                     {{0, "d"}, {1, "tw"}, {2, "bf"}, {3, "tf"}});
    // Counts are converted into locals, so the members stay untouched until the whole record has
    // passed.
    int web, flange;
    const int most = 1000000;
    // Each count is bounded before the sum is formed, which keeps web + 2 * flange at three
    // million or less and clear of int overflow.
    if (!finite || !IntegerConversion::truncate(data(4), web, 0, most) ||
        !IntegerConversion::truncate(data(5), flange, 0, most) || web + 2 * flange > most) {
        errorStream << "WideFlangeSectionIntegration::recvSelf() - the record's dimensions or fiber counts are not "
                       "those of a section\n";
        return -1;
    }
    d = data(0);
    tw = data(1);
    bf = data(2);
    tf = data(3);
    Nfdw = web;
    Nftf = flange;
    return 0;
}

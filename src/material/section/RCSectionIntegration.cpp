/*
 * Lays out a rectangular reinforced concrete section as a list of fibers and gives their
 * locations, areas and materials, along with the rates of locations and areas for one active
 * parameter. The methods agree only through the order of the fibers: core strips, side cover
 * strips, top and then bottom cover strips, top steel, bottom steel, side steel layers. That order
 * must be changed in the material, location, weight and derivative methods together. Nothing is
 * cached, so after updateParameter or recvSelf the caller has to ask for the lists again.
 */
#include "material/section/RCSectionIntegration.h"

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

// Counts are raised to the least the layout can use: one strip each for core and cover, and two
// steel layers, because the top and bottom layers are counted in Nfs.
RCSectionIntegration::RCSectionIntegration(double d_, double b_, double Atop_, double Abottom_, double Aside_,
                                           double cover_, int Nfcore_, int Nfcover_, int Nfs_)
    : SectionIntegration(2), d(d_), b(b_), Atop(Atop_), Abottom(Abottom_), Aside(Aside_), cover(cover_),
      Nfcore(Nfcore_ < 1 ? 1 : Nfcore_), Nfcover(Nfcover_ < 1 ? 1 : Nfcover_), Nfs(Nfs_ < 2 ? 2 : Nfs_),
      parameterID(0) {}

RCSectionIntegration::RCSectionIntegration()
    : SectionIntegration(2), d(0), b(0), Atop(0), Abottom(0), Aside(0), cover(0), Nfcore(1), Nfcover(1), Nfs(2),
      parameterID(0) {}

// Kind 0 counts all fibers, 1 the concrete and 2 the steel. Nfcore enters twice because each core
// strip has a side cover strip at the same depth, Nfcover twice for top and bottom. Nfcore = 4,
// Nfcover = 2 and Nfs = 4 give 16.
int RCSectionIntegration::getNumFibers(int kind) {
    if (kind == 0)
        return 2 * Nfcore + 2 * Nfcover + Nfs;
    if (kind == 1)
        return 2 * (Nfcore + Nfcover);
    if (kind == 2)
        return Nfs;
    return 0;
}

int RCSectionIntegration::arrangeFibers(UniaxialMaterial **mats, UniaxialMaterial *core, UniaxialMaterial *cov,
                                        UniaxialMaterial *steel) {
    int n = getNumFibers(0);
    for (int i = 0; i < Nfcore; i++)
        mats[i] = core;
    for (int i = Nfcore; i < n - Nfs; i++)
        mats[i] = cov;
    for (int i = n - Nfs; i < n; i++)
        mats[i] = steel;
    return 0;
}

// Locations of the layout for geometry (D, C) = (depth, cover); linear in (D, C), so the same
// routine gives the location rates when fed the rates of d and cover.
static void rcLocations(double D, double C, int Nfcore, int Nfcover, int Nfs, int n, double *y) {
    double dc = D - 2.0 * C;
    int loc = 0;
    // Strip centres run from the top down. With D = 20, C = 2, Nfcore = 4 and Nfcover = 2 the core
    // gives 6, 2, -2, -6, twice over, and the cover 9.5 and 8.5, then -9.5 and -8.5. The loc < n
    // tests keep a shorter array from being overrun.
    for (int i = 0; i < Nfcore && loc < n; i++)
        y[loc++] = 0.5 * (dc - dc / Nfcore) - i * dc / Nfcore;
    for (int i = 0; i < Nfcore && loc < n; i++)
        y[loc++] = 0.5 * (dc - dc / Nfcore) - i * dc / Nfcore;
    for (int j = 0; j < Nfcover && loc < n; j++)
        y[loc++] = 0.5 * (D - C / Nfcover) - j * C / Nfcover;
    for (int j = 0; j < Nfcover && loc < n; j++)
        y[loc++] = -(0.5 * (D - C / Nfcover) - j * C / Nfcover);
    if (loc < n)
        y[loc++] = D / 2.0 - C;
    if (loc < n)
        y[loc++] = C - D / 2.0;
    // The side layers divide the distance between the outer steel layers evenly, from the bottom
    // up: between -8 and 8 with Nfs = 4 they lie at about -2.67 and 2.67. With Nfs = 2 there are
    // none.
    for (int k = 1; k <= Nfs - 2 && loc < n; k++)
        y[loc++] = (C - D / 2.0) + k * dc / (Nfs - 1);
    for (; loc < n; loc++)
        y[loc] = 0.0;
}

void RCSectionIntegration::getFiberLocations(int n, double *y, double *z) {
    rcLocations(d, cover, Nfcore, Nfcover, Nfs, n, y);
    if (z != nullptr)
        for (int i = 0; i < n; i++)
            z[i] = 0.0;
}

// Weights: the top and bottom steel layers carry their own given areas (Atop, Abottom), each side
// layer its two bars 2*Aside, so the steel sums to Atop + Abottom + 2*(Nfs-2)*Aside.
void RCSectionIntegration::getFiberWeights(int n, double *wt) {
    double dc = d - 2.0 * cover;
    int loc = 0;
    // With b = 10, d = 20, cover = 2, Nfcore = 4 and Nfcover = 2 a core strip weighs 24, a side
    // strip 16 (left and right cover in one fiber) and a top or bottom strip 10, which add up to
    // the gross area of 200. The concrete displaced by the steel is not deducted.
    for (int i = 0; i < Nfcore && loc < n; i++)
        wt[loc++] = (b - 2.0 * cover) * dc / Nfcore;
    for (int i = 0; i < Nfcore && loc < n; i++)
        wt[loc++] = 2.0 * cover * dc / Nfcore;
    for (int j = 0; j < 2 * Nfcover && loc < n; j++)
        wt[loc++] = b * cover / Nfcover;
    if (loc < n)
        wt[loc++] = Atop;
    if (loc < n)
        wt[loc++] = Abottom;
    for (; loc < n; loc++)
        wt[loc] = 2.0 * Aside;
}

// Turns the active parameter into unit rates of the dimensions. Id 5 moves the three bar areas
// together, and an id outside 1 to 7, such as the initial 0, gives zero rates and so zero
// derivatives.
void RCSectionIntegration::rates(double &dd, double &db, double &dAtop, double &dAbottom, double &dAside,
                                 double &dcover) const {
    dd = db = dAtop = dAbottom = dAside = dcover = 0.0;
    switch (parameterID) {
    case 1: dd = 1.0; break;
    case 2: db = 1.0; break;
    case 3: dAtop = 1.0; break;
    case 4: dAside = 1.0; break;
    case 5: dAtop = dAbottom = dAside = 1.0; break;
    case 6: dcover = 1.0; break;
    case 7: dAbottom = 1.0; break;
    default: break;
    }
}

void RCSectionIntegration::getLocationsDeriv(int n, double *dy, double *dz) {
    double dd, db, dAt, dAb, dAs, dcov;
    rates(dd, db, dAt, dAb, dAs, dcov);
    // Only d and cover move the fibers. For cover the call passes D = 0 and C = 1, which gives the
    // top steel a rate of -1 and the bottom steel a rate of 1.
    if (parameterID == 1 || parameterID == 6)
        rcLocations(dd, dcov, Nfcore, Nfcover, Nfs, n, dy);
    else
        for (int i = 0; i < n; i++)
            dy[i] = 0.0;
    if (dz != nullptr)
        for (int i = 0; i < n; i++)
            dz[i] = 0.0;
}

void RCSectionIntegration::getWeightsDeriv(int n, double *dw) {
    double dd, db, dAt, dAb, dAs, dcov;
    rates(dd, db, dAt, dAb, dAs, dcov);
    double dc = d - 2.0 * cover;
    int loc = 0;
    // Product rule on the areas of getFiberWeights. For b = 10, d = 20, cover = 2, Nfcore = 4,
    // Nfcover = 2 and cover active, the core, side and top or bottom strips change by -11, 6 and 5
    // each; over the section that sums to 0, since the gross area does not depend on the cover.
    for (int i = 0; i < Nfcore && loc < n; i++)
        dw[loc++] = ((b - 2.0 * cover) * (dd - 2.0 * dcov) + (db - 2.0 * dcov) * dc) / Nfcore;
    for (int i = 0; i < Nfcore && loc < n; i++)
        dw[loc++] = ((dd - 2.0 * dcov) * 2.0 * cover + 2.0 * dcov * dc) / Nfcore;
    for (int j = 0; j < 2 * Nfcover && loc < n; j++)
        dw[loc++] = (db * cover + dcov * b) / Nfcover;
    if (loc < n)
        dw[loc++] = dAt;
    if (loc < n)
        dw[loc++] = dAb;
    for (; loc < n; loc++)
        dw[loc] = 2.0 * dAs;
}

SectionIntegration *RCSectionIntegration::getCopy() {
    return new RCSectionIntegration(d, b, Atop, Abottom, Aside, cover, Nfcore, Nfcover, Nfs);
}

int RCSectionIntegration::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    // rates and updateParameter switch on these same ids, so the three must change together.
    static const struct {
        const char *name;
        int id;
    } names[] = {{"d", 1}, {"b", 2}, {"Atop", 3}, {"Abottom", 7}, {"Aside", 4}, {"As", 5}, {"cover", 6}};
    for (const auto &n : names)
        if (strcmp(argv[0], n.name) == 0)
            return param.addTarget(n.id, this);
    return -1;
}

int RCSectionIntegration::updateParameter(int id, Information &info) {
    double v = info.getDouble();
    switch (id) {
    case 1: d = v; return 0;
    case 2: b = v; return 0;
    case 3: Atop = v; return 0;
    case 4: Aside = v; return 0;
    case 5: Atop = Abottom = Aside = v; return 0;
    case 6: cover = v; return 0;
    case 7: Abottom = v; return 0;
    default: return -1;
    }
}

int RCSectionIntegration::activateParameter(int id) {
    parameterID = id;
    return 0;
}

void RCSectionIntegration::Print(TVL_Stream &s, int) {
    s << "RC" << "\n";
    s << " d = " << d << " b = " << b << " Atop = " << Atop << " Abottom = " << Abottom << " Aside = " << Aside
      << " cover = " << cover << "\n";
    s << " Nfcore = " << Nfcore << " Nfcover = " << Nfcover << " Nfs = " << Nfs << "\n";
}

// Record: one Vector of 9 (d, b, Atop, Aside, cover, Nfcore, Nfcover, Nfs, Abottom); the active
// parameter does not travel, and received counts are kept as they come (no clamps).
int RCSectionIntegration::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(9);
    const double values[9] = {d, b, Atop, Aside, cover, double(Nfcore), double(Nfcover), double(Nfs), Abottom};
    for (int i = 0; i < 9; i++)
        data(i) = values[i];
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "RCSectionIntegration::sendSelf() - failed to send Vector data\n";
        return -1;
    }
    return 0;
}

// A record whose dimensions are not finite, or whose counts are negative or would give more than a
// million fibers, is refused and leaves the rule as it was.
int RCSectionIntegration::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static Vector data(9);
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << "RCSectionIntegration::recvSelf() - failed to receive Vector data\n";
        return -1;
    }
    // a rule has no tag of its own: its refusals name its database tag
    const bool finite = MaterialRecordChecks::stored(data, "RCSectionIntegration", getDbTag(),
                                                     {{0, "d"}, {1, "b"}, {2, "Atop"}, {3, "Aside"}, {4, "cover"},
                                                      {8, "Abottom"}});
    int core, coverStrips, steel;
    const int most = 1000000;
    // Each count is held to the limit first, so the sum is at most 5000000 and fits an int. The
    // counts go into locals so that a refusal changes no member.
    if (!finite || !IntegerConversion::truncate(data(5), core, 0, most) ||
        !IntegerConversion::truncate(data(6), coverStrips, 0, most) ||
        !IntegerConversion::truncate(data(7), steel, 0, most) || 2 * core + 2 * coverStrips + steel > most) {
        errorStream << "RCSectionIntegration::recvSelf() - the record's dimensions or fiber counts are not those of "
                       "a section\n";
        return -1;
    }
    d = data(0);
    b = data(1);
    Atop = data(2);
    Aside = data(3);
    cover = data(4);
    Nfcore = core;
    Nfcover = coverStrips;
    Nfs = steel;
    Abottom = data(8);
    return 0;
}

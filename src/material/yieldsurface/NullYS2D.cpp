/*
 * Supplies a yield surface that takes no part in yielding: extents are plain unit values, and
 * asking for a gradient logs an error and yields (1, 1).
 */
#include "material/yieldsurface/NullYS2D.h"

#include "core/StandardStream.h"
#include "material/yieldsurface/evolution/NullEvolution.h"

namespace {
NullEvolution &hugeNullModel() {
    // Built on first use, so surfaces created during static initialization still find a
    // constructed model.
    static NullEvolution model(0, 1.0e20, 1.0e20);
    return model;
}
}  // namespace

NullYS2D::NullYS2D(int tag) : YieldSurface_BC2D(tag, -1, 1, 1, hugeNullModel()) {}

void NullYS2D::Print(TVL_Stream &s, int) { s << "\nYield Surface No: " << getTag() << " type: NullYS2D\n"; }

YieldSurface_BC *NullYS2D::getCopy() { return new NullYS2D(getTag()); }

void NullYS2D::setExtent() {
    xPos = 1;
    xNeg = -1;
    yPos = 1;
    yNeg = -1;
}

void NullYS2D::getGradient(double &gx, double &gy, double, double) {
    errorStream << "ERROR - NullYS2D::getGradient function should not be called\n";
    gx = 1;
    gy = 1;
}

// A null surface has no outline and draws nothing, not even the axes.
int NullYS2D::displaySelf(Renderer &, int, float) { return 0; }

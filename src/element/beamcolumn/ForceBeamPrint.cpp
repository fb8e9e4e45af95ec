/*
 * Writes a force-based beam-column's model line, force records and readable end forces to a stream
 * as text. Each force printer rebuilds both end forces from the basic forces q by equilibrium: the
 * end moments are taken as they are, the shears come from their sum over L, and the member-load
 * reactions p0 are added. L must therefore be nonzero, and q and p0 must have the sizes of the
 * plane or spatial form called. The functions keep no state between calls, and the sign pattern of
 * the shears is repeated in each, so a change to one has to be carried to the others.
 */
#include "element/beamcolumn/ForceBeamPrint.h"

#include "core/ID.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Node.h"
#include "element/crdtransf/CrdTransf.h"
#include "material/section/SectionForceDeformation.h"

void printForceBeamModelLine(TVL_Stream &s, int tag, SectionForceDeformation *const *sections, int numSections,
                             const ID &nodeTags) {
    // Without sections both tags print as 0, which also keeps the index numSections - 1 from
    // becoming -1.
    const int firstTag = numSections > 0 ? sections[0]->getTag() : 0;
    const int lastTag = numSections > 0 ? sections[numSections - 1]->getTag() : 0;
    s << "EL_BEAM\t" << tag << "\t" << firstTag << "\t" << lastTag << "\t" << nodeTags(0) << "\t" << nodeTags(1)
      << "\t0\t0.0000000\n";
}

void printForceBeamForceLines3d(TVL_Stream &s, int tag, int k, const Vector &q, const double *p0, double L) {
    const double N = q(0), MZ1 = q(1), MZ2 = q(2), MY1 = q(3), MY2 = q(4), T = q(5);
    // With MZ1 = 30, MZ2 = 10 and L = 4, VY is 10: end 1 prints 10 + p0[1] and end 2 prints p0[2]
    // - 10. VZ enters with the opposite signs, negative at end 1 and positive at end 2.
    const double VY = (MZ1 + MZ2) / L, VZ = (MY1 + MY2) / L;
    s << "FORCE\t" << tag << "\t" << k << "\t0";
    s << "\t" << p0[0] - N << "\t" << VY + p0[1] << "\t" << p0[3] - VZ << "\n";
    s << "FORCE\t" << tag << "\t" << k << "\t1";
    s << "\t" << N << " " << p0[2] - VY << " " << VZ + p0[4] << "\n";
    s << "MOMENT\t" << tag << "\t" << k << "\t0";
    s << "\t" << -T << "\t" << MY1 << "\t" << MZ1 << "\n";
    s << "MOMENT\t" << tag << "\t" << k << "\t1";
    s << "\t" << T << " " << MY2 << " " << MZ2 << "\n";
}

void printForceBeamRecords2d(TVL_Stream &s, Node *const *nodes, const Vector &q, const double *p0,
                             const Vector &vp, double L) {
    for (int n = 0; n < 2; n++) {
        const Vector &x = nodes[n]->getCoordinates();
        const Vector &u = nodes[n]->getDisp();
        // Three displacements are read per node, so each needs at least three degrees of freedom.
        s << "#NODE " << x(0) << " " << x(1) << " " << u(0) << " " << u(1) << " " << u(2) << "\n";
    }
    const double V = (q(1) + q(2)) / L;
    s << "#END_FORCES " << p0[0] - q(0) << " " << V + p0[1] << " " << q(1) << "\n";
    s << "#END_FORCES " << q(0) << " " << p0[2] - V << " " << q(2) << "\n";
    // Entry 0 of vp, the axial one, is skipped; the hinge lengths are a fixed tenth of L, 0.4 for
    // L = 4, whatever the integration rule.
    s << "#PLASTIC_HINGE_ROTATION " << vp(1) << " " << vp(2) << " " << 0.1 * L << " " << 0.1 * L << "\n";
}

void printForceBeamRecords3d(TVL_Stream &s, CrdTransf &transf, Node *const *nodes, const Vector &q,
                             const double *p0, const Vector &vp, double L) {
    Vector xAxis(3), yAxis(3), zAxis(3);
    transf.getLocalAxes(xAxis, yAxis, zAxis);
    s << "#LocalAxis " << xAxis(0) << " " << xAxis(1) << " " << xAxis(2) << " " << yAxis(0) << " " << yAxis(1)
      << " " << yAxis(2) << " " << zAxis(0) << " " << zAxis(1) << " " << zAxis(2) << "\n";
    for (int n = 0; n < 2; n++) {
        const Vector &x = nodes[n]->getCoordinates();
        const Vector &u = nodes[n]->getDisp();
        s << "#NODE " << x(0) << " " << x(1) << " " << x(2);
        for (int i = 0; i < 6; i++)
            s << " " << u(i);
        s << "\n";
    }
    const double N = q(0), MZ1 = q(1), MZ2 = q(2), MY1 = q(3), MY2 = q(4), T = q(5);
    const double VY = (MZ1 + MZ2) / L, VZ = (MY1 + MY2) / L;
    s << "#END_FORCES " << p0[0] - N << " " << p0[1] + VY << " " << p0[3] - VZ << " " << -T << " " << MY1 << " "
      << MZ1 << "\n";
    s << "#END_FORCES " << N << " " << p0[2] - VY << " " << VZ + p0[4] << " " << T << " " << MY2 << " " << MZ2
      << "\n";
    // Same order as q(1) to q(4): both z rotations, then both y rotations.
    s << "#PLASTIC_HINGE_ROTATION " << vp(1) << " " << vp(2) << " " << vp(3) << " " << vp(4) << " " << 0.1 * L
      << " " << 0.1 * L << "\n";
}

void printForceBeamEndForces2d(TVL_Stream &s, const Vector &q, const double *p0, double L) {
    // One shear serves both ends; only p0[1] and p0[2] make their magnitudes differ.
    const double V = (q(1) + q(2)) / L;
    s << "\tEnd 1 Forces (P V M): " << p0[0] - q(0) << " " << V + p0[1] << " " << q(1) << "\n";
    s << "\tEnd 2 Forces (P V M): " << q(0) << " " << p0[2] - V << " " << q(2) << "\n";
}

void printForceBeamEndForces3d(TVL_Stream &s, const Vector &q, const double *p0, double L) {
    const double N = q(0), MZ1 = q(1), MZ2 = q(2), MY1 = q(3), MY2 = q(4), T = q(5);
    const double VY = (MZ1 + MZ2) / L, VZ = (MY1 + MY2) / L;
    s << "\tEnd 1 Forces (P MZ VY MY VZ T): " << p0[0] - N << " " << MZ1 << " " << VY + p0[1] << " " << MY1 << " "
      << p0[3] - VZ << " " << T << "\n";
    s << "\tEnd 2 Forces (P MZ VY MY VZ T): " << N << " " << MZ2 << " " << p0[2] - VY << " " << MY2 << " "
      << VZ + p0[4] << " " << -T << "\n";
}

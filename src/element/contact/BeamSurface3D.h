#ifndef BeamSurface3D_h
#define BeamSurface3D_h

class Vector;

// The contact surface of a 3-D beam of circular section, radius R, shared by the 3-D beam contact
// elements. The centreline is the cubic Hermite curve spanned by the end positions and end tangents,
//   xc(xi) = H1 xa + H2 L a1 + H3 xb + H4 L b1,
// with a1, b1 the first columns of the end frames Qa, Qb, which follow the nodal rotations. At each
// commit the slave is projected onto the centreline by Newton on f = (xs - xc) . xc' = 0, and the
// contact frame Qc = rot(xi chi c1) rot(a1 x c1) Qa carries the twist chi of the end frames. With
// the contact point rho = rho2 e2 + rho3 e3 on the surface, the covariant surface vectors
//   g_xi = xc' + rho2 e2' + rho3 e3',   g_theta = rho2 e3 - rho3 e2,
// give the metric M and the dual vectors g1, g2. Within a step the point is frozen and
//   gap = n . (xs - xc) - R,   slip_k = g_k . (xs - xc - rho'),
// with first-order turns of a1, b1 and of the frame (dphi = Bphi du); -Bn . du and Bs . du are the
// first-order changes of gap and slip.
class BeamSurface3D {
  public:
    enum Status { Found = 0, SlaveOnCentreline = 1, SingularMetric = 2 };

    explicit BeamSurface3D(double radius);

    // Rotation matrix of the rotation vector theta (Rodrigues form, series near zero):
    //   R = cos t I + (sin t / t) [theta]x + ((1 - cos t) / t^2) theta theta^T,   t = |theta|.
    static void rotationMatrix(const double theta[3], double R[3][3]);

    // The undeformed beam from the reference coordinates with both end frames Q0 (columns: local
    // axes), the last displacements zero, and the projection from xi0 = (xs - xa).(xb - xa)/|xb - xa|^2.
    int start(const Vector &Xa, const Vector &Xb, const Vector &Xs, const double Q0[3][3], double tol, int tag,
              const char *type);
    // Turns the end frames by the rotations since the last call, projects from the stored xi at the
    // positions of the last measure, and rebuilds the frame, metric and rows. A status other than Found
    // keeps the last normal (SlaveOnCentreline) or the last metric and dual vectors (SingularMetric).
    int refresh(const Vector &ua, const Vector &ub, const Vector &us, double tol, int tag, const char *type);
    // The positions from the trial displacements; returns the gap, and the slip when slip is not null.
    double measure(const Vector &ua, const Vector &ub, const Vector &us, double *slip);
    // Whether the trial displacements are those the last measure and the last turn of the end
    // frames saw (a received surface at its committed state).
    bool sameAsLast(const Vector &ua, const Vector &ub, const Vector &us) const;

    // Every value of the surface, in a fixed order, for the state in an element's record (see
    // ContactRecords.h): with it a received surface goes on exactly as the sent one.
    static const int stateSize = 167;
    template <class Cursor> void stateItems(Cursor &c) {
        c.item(R);
        c.item(L);
        c.item(xi);
        c.item(chi);
        c.item(rho2);
        c.item(rho3);
        c.item(n, 3);
        c.item(c1, 3);
        c.item(H, 4);
        c.item(g1, 3);
        c.item(g2, 3);
        c.item(&M[0][0], 4);
        c.item(&Qa[0][0], 9);
        c.item(&Qb[0][0], 9);
        c.item(&Qc[0][0], 9);
        c.item(Bn, 15);
        c.item(&Bs[0][0], 30);
        c.item(&Bphi[0][0], 36);
        c.item(Xa, 3);
        c.item(Xb, 3);
        c.item(Xs, 3);
        c.item(xa, 3);
        c.item(xb, 3);
        c.item(xs, 3);
        c.item(uaN, 6);
        c.item(ubN, 6);
        c.item(usN, 3);
    }

    double R;
    double L = 0.0, xi = 0.0, chi = 0.0, rho2 = 0.0, rho3 = 0.0;
    double n[3] = {0.0, 0.0, 1.0}, c1[3] = {1.0, 0.0, 0.0}, H[4] = {};
    double g1[3] = {}, g2[3] = {};
    double M[2][2] = {};
    // frames by columns: Q[i][k] is component i of axis k
    double Qa[3][3] = {}, Qb[3][3] = {}, Qc[3][3] = {};
    double Bn[15] = {}, Bs[15][2] = {}, Bphi[3][12] = {};

  private:
    void curve(double at, double x[3], double d[3], double dd[3]) const;
    void updateEndFrames(const Vector &ua, const Vector &ub, const Vector &us);
    int project(double from, double tol, int tag, const char *type);
    void updateContactFrame();
    int updateSurfaceBasis();
    void computeBphi();
    void computeB();

    double Xa[3] = {}, Xb[3] = {}, Xs[3] = {}, xa[3] = {}, xb[3] = {}, xs[3] = {};
    double uaN[6] = {}, ubN[6] = {}, usN[3] = {};
};

#endif

#ifndef BeamSurface2D_h
#define BeamSurface2D_h

class Vector;

// The contact surface of a 2-D beam of half-width R shared by the beam contact elements. The
// centreline is the cubic Hermite curve
//   xc(xi) = N1 x1 + N2 L t1 + N3 x2 + N4 L t2,   xi in (0, 1),
// with end tangents t1, t2 turned by the end rotations (first order). The slave is projected onto it
// by Newton on r = (x_s - xc) . xc'; n points from the centreline to the slave, g is the unit tangent
// of the offset surface, s = S e the unit normal of the centreline and rho s the surface point on the
// slave's side. Within a step the contact point is frozen, the section there turns with the
// centreline's tangent a1 = xc' by
//   phi = s . (dN1 du1 + dN2 L S t1 dr1 + dN3 du2 + dN4 L S t2 dr2) / |a1|
// since the last projection, and
//   gap = (x_s - xc) . n - R,   slip = g . ((x_s - xc) - rho (s + phi S s)),
//   Bn = (-N1 n, -N2 L (S t1).n, -N3 n, -N4 L (S t2).n, n) = -d gap / du,
//   Bs = (-N1 g + k phi_1, -N2 L (S t1).g + k phi_r1, -N3 g + k phi_2, -N4 L (S t2).g + k phi_r2, g)
//      = d slip / du,   k = -rho g . S s.
class BeamSurface2D {
  public:
    explicit BeamSurface2D(double radius) : radius(radius) {}

    // The undeformed straight beam from the coordinates, the current end displacements held back, and
    // the projection from xi0 = (x_s - x1) . (x2 - x1) / L^2 with the surface tangent and the rows.
    void start(const Vector &c1, const Vector &c2, const Vector &cs, const Vector &u1, const Vector &u2, double tol,
               int tag, const char *type);
    // The projection from the stored xi at the current positions, then the surface tangent and rows;
    // false when the slave lies on the centreline (the last normal is kept).
    bool refresh(const Vector &u1, const Vector &u2, double tol, int tag, const char *type);
    // The positions from the trial displacements, and the gap and slip with the frozen contact point.
    double measure(const Vector &u1, const Vector &u2, const Vector &us, double &slip);
    // Whether the trial displacements are those the last measure and the last turn of the end
    // tangents saw (a received surface at its committed state).
    bool sameAsLast(const Vector &u1, const Vector &u2, const Vector &us) const;

    // Every value of the surface, in a fixed order, for the state in an element's record (see
    // ContactRecords.h): with it a received surface goes on exactly as the sent one.
    static const int stateSize = 61;
    template <class Cursor> void stateItems(Cursor &c) {
        c.item(radius);
        c.item(xi);
        c.item(L);
        c.item(rho);
        c.item(tangentLength);
        c.item(n, 2);
        c.item(g, 2);
        c.item(Bn, 8);
        c.item(Bs, 8);
        c.item(N, 4);
        c.item(dN, 4);
        c.item(ddN, 4);
        c.item(e, 2);
        c.item(t1, 2);
        c.item(t2, 2);
        c.item(X1, 2);
        c.item(X2, 2);
        c.item(Xs, 2);
        c.item(x1, 2);
        c.item(x2, 2);
        c.item(xs, 2);
        c.item(d1, 3);
        c.item(d2, 3);
    }

    double radius;
    double xi = 0.0, L = 0.0, rho = 0.0;
    // |xc'| at the contact point of the last projection
    double tangentLength = 1.0;
    double n[2] = {0.0, 1.0}, g[2] = {1.0, 0.0};
    double Bn[8] = {}, Bs[8] = {};

  private:
    void shapes(double at);
    void centreline(const double t1v[2], const double t2v[2], double out[3][2]) const;
    void updateEndTangents(const Vector &u1, const Vector &u2);
    bool project(double from, double tol, int tag, const char *type);
    void updateSurfaceTangent();
    void computeB();
    void sectionRotationRow(double row[6]) const;

    double N[4] = {}, dN[4] = {}, ddN[4] = {};
    double e[2] = {1.0, 0.0}, t1[2] = {1.0, 0.0}, t2[2] = {1.0, 0.0};
    double X1[2] = {}, X2[2] = {}, Xs[2] = {}, x1[2] = {}, x2[2] = {}, xs[2] = {};
    double d1[3] = {}, d2[3] = {};
};

#endif

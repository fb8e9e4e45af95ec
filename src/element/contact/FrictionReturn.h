#ifndef FrictionReturn_h
#define FrictionReturn_h

// Tangential penalty spring limited by a Coulomb (Mohr-Coulomb) law, shared by the contact elements.
// With n = 1 or 2 tangential directions, stick point xi_s and current tangential position xi:
//   trial force   t = Kt (xi - xi_s)
//   stick         |t| <= limit              (force t, stiffness Kt)
//   slide         force limit m, m = t / |t|
// limit = fs p (+ c in 3-D) for the normal force p. A spring that slides at the commit moves its stick
// point so that it stays at the limit: xi_s = xi - (limit / Kt) m, the committed force being limit m
// (to rounding, and never beyond the limit: the next trial at the same xi sticks).
class FrictionReturn {
  public:
    // Returns true for sliding; t receives the trial force, m the slip direction (when sliding), tNorm |t|.
    static bool trial(int n, double Kt, double limit, const double *xi, const double *xiS, double *t, double *m,
                      double &tNorm);
    // The stick point a sliding spring commits.
    static void slidingStickPoint(int n, double Kt, double limit, const double *xi, const double *m, double *xiS);
};

#endif

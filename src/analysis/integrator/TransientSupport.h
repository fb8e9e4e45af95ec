#ifndef TransientSupport_h
#define TransientSupport_h

#include <initializer_list>

class AnalysisModel;
class Channel;
class LinearSOE;
class FE_Element;
class DOF_Group;
class Vector;

// Shared mechanics of the time-stepping schemes: sizing their response vectors to the system,
// loading the committed nodal response into them, and adding the weighted stiffness, damping and
// mass terms of an element or a DOF group to its tangent.
class TransientSupport {
  public:
    // Resizes every vector to n (zeros) when the first one is not of size n. Returns true when
    // the vectors were re-created.
    static bool size(int n, std::initializer_list<Vector *> vectors);
    // U, Udot, Udotdot (any may be null) = committed response of every DOF group at its equations.
    static void loadCommitted(AnalysisModel &theModel, Vector *U, Vector *Udot, Vector *Udotdot);
    // Hands non-zero Rayleigh factors to the model (a NaN counts as non-zero).
    static void rayleigh(AnalysisModel &theModel, double alphaM, double betaK, double betaKi, double betaKc);
    // Element tangent cK K + cC C + cM M, K current (flag 0) or initial (flag 1); any other flag
    // leaves the element tangent zero.
    static void elementTangent(FE_Element *theEle, int tangentFlag, double cK, double cC, double cM);
    // Nodal tangent cC C + cM M.
    static void nodalTangent(DOF_Group *theDof, double cC, double cM);
    // beta of the collocation schemes given theta alone (gamma = 1/2): a degree-9 fit, evaluated
    // in a fixed order with the powers formed by repeated squaring.
    static double collocationBeta(double theta);
    // The theta range in which that fit gives a positive beta (checked by the command).
    static bool collocationThetaValid(double theta);
    // The record of a scheme: one Vector of its n parameters (pointers into the scheme), followed,
    // when updDomFlag is given, by the domain-update flag (1.0 on, 0.0 off; a received NaN counts as
    // on). A failed send or receive prints "WARNING <className>::sendSelf() - could not send data"
    // (recvSelf, "could not receive data"), leaves the scheme as it was and gives -1.
    static int sendFields(Channel &theChannel, int dbTag, int commitTag, const char *className,
                          double *const *fields, int n, const bool *updDomFlag);
    static int recvFields(Channel &theChannel, int dbTag, int commitTag, const char *className,
                          double *const *fields, int n, bool *updDomFlag);
};

#endif

/*
 * Holds the stateless helpers that time-stepping schemes share. A scheme sizes its vectors with
 * size, fills them through loadCommitted, and has its stiffness, damping and mass weights turned
 * into element and nodal tangents. Separate helpers compute and check the collocation beta and
 * move a scheme's parameters through a channel as one vector. The caller owns all the vectors and
 * fields passed in by pointer.
 */
#include "analysis/integrator/TransientSupport.h"

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "channel/Channel.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

bool TransientSupport::size(int n, std::initializer_list<Vector *> vectors) {
    // The list must not be empty, and its first vector stands for all of them: if it already has
    // size n, the others are left untouched whatever their size.
    Vector *first = *vectors.begin();
    if (first->Size() == n)
        return false;
    for (Vector *v : vectors) {
        v->resize(n);
        v->Zero();
    }
    return true;
}

void TransientSupport::loadCommitted(AnalysisModel &theModel, Vector *U, Vector *Udot, Vector *Udotdot) {
    DOF_GrpIter &theDOFs = theModel.getDOFs();
    DOF_Group *dofPtr;
    while ((dofPtr = theDOFs()) != nullptr) {
        const ID &id = dofPtr->getID();
        int idSize = id.Size();
        struct Target {
            Vector *v;
            const Vector *src;
        } targets[3] = {{U, U != nullptr ? &dofPtr->getCommittedDisp() : nullptr},
                        {Udot, Udot != nullptr ? &dofPtr->getCommittedVel() : nullptr},
                        {Udotdot, Udotdot != nullptr ? &dofPtr->getCommittedAccel() : nullptr}};
        // The three responses share one equation map, so each is copied by the same id; a null
        // target is skipped and its source is not fetched.
        for (const Target &t : targets) {
            if (t.v == nullptr)
                continue;
            int n = t.v->Size();
            for (int i = 0; i < idSize; i++) {
                int loc = id(i);
                // A DOF without an equation in the vector, such as one numbered -1, is skipped;
                // entries that no group maps to keep their previous value.
                if (loc >= 0 && loc < n)
                    (*t.v)(loc) = (*t.src)(i);
            }
        }
    }
}

void TransientSupport::rayleigh(AnalysisModel &theModel, double alphaM, double betaK, double betaKi,
                                double betaKc) {
    // When all four factors are zero the model is not called, so factors it already holds are not
    // overwritten with zeros.
    if (alphaM != 0.0 || betaK != 0.0 || betaKi != 0.0 || betaKc != 0.0)
        theModel.setRayleighDampingFactors(alphaM, betaK, betaKi, betaKc);
}

void TransientSupport::elementTangent(FE_Element *theEle, int tangentFlag, double cK, double cC, double cM) {
    // Cleared before the flag is tested, so an unsupported flag yields zero rather than the
    // tangent of an earlier call.
    theEle->zeroTangent();
    if (tangentFlag == CURRENT_TANGENT)
        theEle->addKToTang(cK);
    else if (tangentFlag == INITIAL_TANGENT)
        theEle->addKiToTang(cK);
    else {
        // Other flags (the secant option of Newton) leave the element tangent zero, element mass
        // and damping included: said once, since the nodal masses alone may hide it.
        static bool warned = false;
        // The static flag is shared by all schemes, so the message appears once per run and names
        // only the first such tangent flag.
        if (!warned) {
            errorStream << "WARNING transient integrator - tangent flag " << tangentFlag
                        << " assembles no element stiffness, damping or mass\n";
            warned = true;
        }
        return;
    }
    theEle->addCToTang(cC);
    theEle->addMToTang(cM);
}

void TransientSupport::nodalTangent(DOF_Group *theDof, double cC, double cM) {
    theDof->zeroTangent();
    theDof->addCtoTang(cC);
    theDof->addMtoTang(cM);
}

namespace {
// Walks the bits of k from the lowest: for k = 9 (binary 1001) the result takes x and then x^8.
// For k = 0 it returns 1.
double intPow(double x, int k) {
    double result = 1.0;
    double square = x;
    while (k > 0) {
        if (k & 1)
            result *= square;
        square *= square;
        k >>= 1;
    }
    return result;
}
}  // namespace

double TransientSupport::collocationBeta(double theta) {
    // Terms as large as 2e5 cancel to a small result (theta = 1 gives about 0.25), so reordering
    // them or forming the powers differently changes the trailing digits.
    double beta = 6618.777151634235 * intPow(theta, 8);
    beta -= 601.8722044382699 * intPow(theta, 9);
    beta -= 32315.61059595987 * intPow(theta, 7);
    beta += 91953.59004558867 * intPow(theta, 6);
    beta -= 168078.8908312227 * intPow(theta, 5);
    beta += 204700.5794710718 * intPow(theta, 4);
    beta -= 166142.1563528177 * intPow(theta, 3);
    beta += 86679.50092619179 * intPow(theta, 2);
    beta -= 26386.52989051994 * theta;
    beta += 3572.862280471971;
    return beta;
}

bool TransientSupport::collocationThetaValid(double theta) {
    // The fit is meant for 1 <= theta <= 1.649 (unconditionally stable range); outside it the
    // polynomial soon turns negative or meaningless.
    return theta >= 1.0 && collocationBeta(theta) > 0.0;
}

int TransientSupport::sendFields(Channel &theChannel, int dbTag, int commitTag, const char *className,
                                 double *const *fields, int n, const bool *updDomFlag) {
    // The flag takes one extra entry at the end: three fields with a flag make four entries, the
    // flag in data(3). Sender and receiver must list the fields in the same order and agree on
    // whether a flag is present.
    Vector data(updDomFlag != nullptr ? n + 1 : n);
    for (int i = 0; i < n; i++)
        data(i) = *fields[i];
    if (updDomFlag != nullptr)
        data(n) = *updDomFlag ? 1.0 : 0.0;
    if (theChannel.sendVector(dbTag, commitTag, data) < 0) {
        errorStream << "WARNING " << className << "::sendSelf() - could not send data\n";
        return -1;
    }
    return 0;
}

int TransientSupport::recvFields(Channel &theChannel, int dbTag, int commitTag, const char *className,
                                 double *const *fields, int n, bool *updDomFlag) {
    Vector data(updDomFlag != nullptr ? n + 1 : n);
    if (theChannel.recvVector(dbTag, commitTag, data) < 0) {
        errorStream << "WARNING " << className << "::recvSelf() - could not receive data\n";
        return -1;
    }
    // Fields are written only after the receive has succeeded.
    for (int i = 0; i < n; i++)
        *fields[i] = data(i);
    if (updDomFlag != nullptr)
        *updDomFlag = !(data(n) == 0.0);  // NaN counts as on
    return 0;
}

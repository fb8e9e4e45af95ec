/*
 * Sends and receives the two parts that a beam-column owns besides its sections, the coordinate
 * transformation first and the integration rule second. The receiver takes the class and database
 * tags from the element's ID, which must therefore have been read already, and reuses a part whose
 * class matches. The pointers are passed by reference, so a replaced part is at once the element's
 * own.
 */
#include "element/beamcolumn/BeamPartRecords.h"

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/StandardStream.h"
#include "element/beamintegration/BeamIntegration.h"
#include "element/crdtransf/CrdTransf.h"

int BeamPartRecords::send(const char *className, const char *crdWord, const char *ruleWord, CrdTransf *crdTransf,
                          BeamIntegration *beamInt, int commitTag, Channel &theChannel) {
    // recv reads the parts in this same order, so the two methods must change together.
    if (crdTransf->sendSelf(commitTag, theChannel) < 0) {
        errorStream << className << "::sendSelf() - failed to send " << crdWord << "\n";
        return -1;
    }
    if (beamInt->sendSelf(commitTag, theChannel) < 0) {
        errorStream << className << "::sendSelf() - failed to send " << ruleWord << "\n";
        return -1;
    }
    return 0;
}

int BeamPartRecords::recv(const char *className, int dimension, const char *crdSep, CrdTransf *&crdTransf,
                          int crdClassTag, int crdDbTag, BeamIntegration *&beamInt, int ruleClassTag, int ruleDbTag,
                          int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    if (crdTransf == nullptr || crdTransf->getClassTag() != crdClassTag) {
        // The old part goes before its replacement is known. When the broker has none, the
        // caller's pointer is left null and not dangling, so the element's destructor can still
        // delete it.
        delete crdTransf;
        crdTransf = theBroker.getCrdTransf(crdClassTag);
        // a beam in the plane takes a transformation in the plane, one in space one in space
        if (crdTransf != nullptr && crdTransf->getDimension() != dimension) {
            // A transformation of the wrong dimension is dropped and then handled as one the
            // broker could not make, with the same message and -2.
            delete crdTransf;
            crdTransf = nullptr;
        }
        if (crdTransf == nullptr) {
            errorStream << className << "::recvSelf() - failed to obtain a CrdTrans object with classTag" << crdSep
                        << crdClassTag << "\n";
            return -2;
        }
    }
    crdTransf->setDbTag(crdDbTag);
    if (crdTransf->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << className << "::recvSelf() - failed to recv crdTranf\n";
        return -3;
    }
    // A kept rule is refilled by recvSelf below; only a missing rule or one of another class is
    // made anew.
    if (beamInt == nullptr || beamInt->getClassTag() != ruleClassTag) {
        delete beamInt;
        beamInt = theBroker.getBeamIntegration(ruleClassTag);
        if (beamInt == nullptr) {
            errorStream << className << "::recvSelf() - failed to obtain the beam integration object with classTag"
                        << ruleClassTag << "\n";
            return -2;
        }
    }
    beamInt->setDbTag(ruleDbTag);
    if (beamInt->recvSelf(commitTag, theChannel, theBroker) < 0) {
        errorStream << className << "::recvSelf() - failed to recv beam integration\n";
        return -3;
    }
    return 0;
}

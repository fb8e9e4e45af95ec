#ifndef BeamPartRecords_h
#define BeamPartRecords_h

class BeamIntegration;
class Channel;
class CrdTransf;
class FEM_ObjectBroker;

// The coordinate transformation and the integration rule in the record of a beam-column with
// integration points, each sent as its own record after the element's ID. On receipt a part whose
// class differs from the recorded one is re-made through the broker. Messages begin with the
// element's class name; crdSep is the text each element sets after "classTag" in the message for a
// transformation the broker cannot make.
class BeamPartRecords {
  public:
    // crdWord and ruleWord name the parts in the send messages. Returns 0 or -1.
    static int send(const char *className, const char *crdWord, const char *ruleWord, CrdTransf *crdTransf,
                    BeamIntegration *beamInt, int commitTag, Channel &theChannel);

    // Returns 0, -2 when the broker cannot make a part, -3 when a part fails to receive itself.
    static int recv(const char *className, int dimension, const char *crdSep, CrdTransf *&crdTransf,
                    int crdClassTag, int crdDbTag, BeamIntegration *&beamInt, int ruleClassTag, int ruleDbTag,
                    int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker);
};

#endif

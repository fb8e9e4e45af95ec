#ifndef MeshRegion_h
#define MeshRegion_h

#include "domain/DomainComponent.h"

class ID;

// A named subset of the model (element tags and node tags kept consistent) with its own
// Rayleigh factors, pushed down to its elements and nodes.
class MeshRegion : public DomainComponent {
  public:
    explicit MeshRegion(int tag);
    ~MeshRegion() override;

    // Nodes given: the elements whose nodes are all listed come with them.
    virtual int setNodes(const ID &theNodes);
    // Elements given: their nodes come with them.
    virtual int setElements(const ID &theEles);
    // The lists; null (after a message) when never set.
    virtual const ID *getNodes();
    virtual const ID *getElements();
    virtual int setRayleighDampingFactors(double alphaM, double betaK, double betaK0, double betaKc);

    void Print(TVL_Stream &s, int flag = 0) override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    double getAlphaM() const { return alphaM; }
    double getBetaK() const { return betaK; }
    double getBetaK0() const { return betaK0; }
    double getBetaKc() const { return betaKc; }

  private:
    double alphaM, betaK, betaK0, betaKc;
    ID *theNodes;
    ID *theElements;
    int currentGeoTag;
    int lastGeoSendTag;
    int dbNod;
    int dbEle;
};

#endif

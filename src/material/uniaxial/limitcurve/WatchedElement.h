#ifndef WatchedElement_h
#define WatchedElement_h

class Domain;
class Element;
class Response;
class TVL_Stream;

// The element a limit curve watches and the two measures read from it at a check:
//   deformation  defType 1: max(|v1|, |v2|) of the element's basic deformations (end rotations)
//                defType 2: |uJ[dof] - uI[dof]| / L, the drift between two nodes, L their
//                           distance along perpDirn
//   forces       entries 0 (axial) and 1 (end shear) of the element's "localForce".
// The element is looked up by tag at every check; its two responses are kept while it is the
// same element and the model has not changed. A copy keeps the parameters only and looks the element up at its own first check.
class WatchedElement {
  public:
    WatchedElement(Domain *domain, int eleTag, int defType, int ndI, int ndJ, int dof, int perpDirn);
    WatchedElement(const WatchedElement &other);
    WatchedElement &operator=(const WatchedElement &) = delete;
    ~WatchedElement();

    // 0 with the measures; -1 after "WARNING limitCurve <curveTag> - ..." on the error stream when
    // the element, a node or a response is missing.
    int read(int curveTag, double &deformation, double &axialForce, double &shearForce);

    // The lines "eleTag: ", "nodeI: ", "nodeJ: ", "deform: " and "force: " of a curve's print.
    void print(TVL_Stream &s, int forType) const;

    Domain *getDomain() const { return theDomain; }
    int getElementTag() const { return eleTag; }
    int getNodeI() const { return ndI; }
    int getNodeJ() const { return ndJ; }
    int getDeformationType() const { return defType; }
    int getDof() const { return dof; }
    int getPerpDirn() const { return perpDirn; }
    // 1 / column length (0 for coincident ends), known after the first drift read.
    double getOneOverLength() const { return oneOverL; }

  private:
    void releaseResponses();
    int readDeformation(int curveTag, double &deformation);

    Domain *theDomain;
    int eleTag, defType, ndI, ndJ, dof, perpDirn;
    Element *theElement = nullptr;
    int stampSeen = -1;  // the Domain's change stamp when the responses were made
    Response *forceResponse = nullptr;
    Response *deformationResponse = nullptr;
    bool lengthKnown = false;
    double oneOverL = 0.0;
};

#endif

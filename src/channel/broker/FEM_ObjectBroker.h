/*
 * Defines the interface through which receiving code asks for an empty object by class tag. The
 * creation operations share one shape: a tag goes in, a pointer comes out, and null means that
 * nothing was made, so a caller must test the result before filling the object. The base keeps no
 * tables; its only state is the pointer to the last domain solver, which a two-tag system request
 * in a derived class can set and getLastDomainSolver reads. That gives the pair a fixed order:
 * create the system first, then ask for its solver.
 */
#ifndef FEM_ObjectBroker_h
#define FEM_ObjectBroker_h

// Forward declarations are enough because these types appear below only as pointers and
// references, so including this header pulls in none of the class headers. Code that uses a
// returned object must include that object's own header.
class Accelerator;
class Actor;
class AnalysisModel;
class BeamIntegration;
class Channel;
class ConstraintHandler;
class ConvergenceTest;
class CrdTransf;
class DOF_Numberer;
class DomainDecompAlgo;
class DomainDecompositionAnalysis;
class DomainSolver;
class EigenSOE;
class Element;
class ElementalLoad;
class EquiSolnAlgo;
class Fiber;
class FrictionModel;
class GraphNumberer;
class GroundMotion;
class ID;
class IncrementalIntegrator;
class LineSearch;
class LinearSOE;
class LoadPattern;
class MP_Constraint;
class Matrix;
class NDMaterial;
class NodalLoad;
class Node;
class Parameter;
class PartitionedModelBuilder;
class Recorder;
class SP_Constraint;
class SectionForceDeformation;
class StaticIntegrator;
class Subdomain;
class TVL_Stream;
class TimeSeries;
class TimeSeriesIntegrator;
class TransientIntegrator;
class UniaxialMaterial;
class Vector;

// The receiving side of a Channel knows an object only by the class tag its sender wrote. The
// broker turns a class tag into a new, empty object of that class (owned by the caller), which
// then fills itself with recvSelf. One creation operation per family; here every one answers
// null, and the concrete broker overrides them with its tables.
class FEM_ObjectBroker {
  public:
    FEM_ObjectBroker() = default;
    // Virtual so that a concrete broker deleted through a base pointer also destroys its tables.
    virtual ~FEM_ObjectBroker() = default;

    virtual Actor *getNewActor(int classTag, Channel *theChannel) { return nullptr; }
    virtual PartitionedModelBuilder *getPtrNewPartitionedModelBuilder(Subdomain &theSub, int classTag) {
        return nullptr;
    }
    virtual GraphNumberer *getPtrNewGraphNumberer(int classTag) { return nullptr; }
    virtual Element *getNewElement(int classTag) { return nullptr; }
    virtual Node *getNewNode(int classTag) { return nullptr; }
    virtual MP_Constraint *getNewMP(int classTag) { return nullptr; }
    virtual SP_Constraint *getNewSP(int classTag) { return nullptr; }
    virtual NodalLoad *getNewNodalLoad(int classTag) { return nullptr; }
    virtual ElementalLoad *getNewElementalLoad(int classTag) { return nullptr; }
    virtual CrdTransf *getCrdTransf(int classTag) { return nullptr; }
    virtual BeamIntegration *getBeamIntegration(int classTag) { return nullptr; }
    virtual UniaxialMaterial *getNewUniaxialMaterial(int classTag) { return nullptr; }
    virtual SectionForceDeformation *getNewSection(int classTag) { return nullptr; }
    virtual NDMaterial *getNewNDMaterial(int classTag) { return nullptr; }
    virtual Fiber *getNewFiber(int classTag) { return nullptr; }
    virtual FrictionModel *getNewFrictionModel(int classTag) { return nullptr; }
    virtual ConvergenceTest *getNewConvergenceTest(int classTag) { return nullptr; }
    virtual LoadPattern *getPtrLoadPattern(int classTag) { return nullptr; }
    virtual GroundMotion *getPtrGroundMotion(int classTag) { return nullptr; }
    virtual TimeSeries *getPtrTimeSeries(int classTag) { return nullptr; }
    virtual TimeSeriesIntegrator *getPtrTimeSeriesIntegrator(int classTag) { return nullptr; }
    // The value types take their shape along with the tag, since the tag alone does not say how
    // large the empty object must be.
    virtual Matrix *getPtrNewMatrix(int classTag, int noRows, int noCols) { return nullptr; }
    virtual Vector *getPtrNewVector(int classTag, int size) { return nullptr; }
    virtual ID *getPtrNewID(int classTag, int size) { return nullptr; }
    virtual TVL_Stream *getPtrNewStream(int classTag) { return nullptr; }
    virtual Recorder *getNewRecordr(int classTag) { return nullptr; }
    virtual ConstraintHandler *getNewConstraintHandler(int classTag) { return nullptr; }
    virtual DOF_Numberer *getNewNumberer(int classTag) { return nullptr; }
    virtual AnalysisModel *getNewAnalysisModel(int classTag) { return nullptr; }
    virtual EquiSolnAlgo *getNewEquiSolnAlgo(int classTag) { return nullptr; }
    virtual Accelerator *getAccelerator(int classTag) { return nullptr; }
    virtual LineSearch *getLineSearch(int classTag) { return nullptr; }
    virtual DomainDecompAlgo *getNewDomainDecompAlgo(int classTag) { return nullptr; }
    // The three integrator operations are separate families, so a tag is resolved by the operation
    // called; the same number may stand for a different class in each.
    virtual StaticIntegrator *getNewStaticIntegrator(int classTag) { return nullptr; }
    virtual TransientIntegrator *getNewTransientIntegrator(int classTag) { return nullptr; }
    virtual IncrementalIntegrator *getNewIncrementalIntegrator(int classTag) { return nullptr; }
    virtual LinearSOE *getNewLinearSOE(int classTag) { return nullptr; }
    virtual EigenSOE *getNewEigenSOE(int classTag) { return nullptr; }
    // A system on a new solver of the second tag; the solver is remembered for getLastDomainSolver.
    virtual LinearSOE *getNewLinearSOE(int classTagSOE, int classTagSolver) { return nullptr; }
    // Creates nothing: it hands back the pointer kept from the latest successful two-tag system
    // request, or null before the first one.
    virtual DomainSolver *getLastDomainSolver() { return lastDomainSolver; }
    virtual DomainDecompositionAnalysis *getNewDomainDecompAnalysis(int classTag, Subdomain &theSubdomain) {
        return nullptr;
    }
    virtual int getNewNotImplemented() { return 0; }
    virtual Parameter *getParameter(int classTag) { return nullptr; }
    // The base has no list to hold creators, so it refuses with -1.
    virtual int addUniaxialMaterial(int classTag, const char *lib, const char *funcName,
                                    UniaxialMaterial *(*creator)()) {
        return -1;
    }

  protected:
    // Protected so that a derived broker can set it. There is one slot only: a second solver
    // replaces the first here, so read it before asking for another system.
    DomainSolver *lastDomainSolver = nullptr;
};

#endif

/*
 * Joins the per-family tables, the list of library creators and the lookup methods in one class.
 * The constructor fills the tables through the enter functions; after that a table lookup finds
 * the creator for its tag and runs it again on each call, with no result cached. Uniaxial
 * materials have a second source: addUniaxialMaterial appends to a private list that
 * getNewUniaxialMaterial searches when the table has no entry. A few families have no table and
 * are decided in the method itself. listClasses reads the same tables to report what they hold.
 */
#ifndef FEM_ObjectBrokerAllClasses_h
#define FEM_ObjectBrokerAllClasses_h

#include <string>
#include <utility>
#include <vector>

#include "channel/broker/BrokerTable.h"
#include "channel/broker/FEM_ObjectBroker.h"

// The program's one broker: a table per family from class tag to empty form. A family's
// entries are made beside its classes, for each class whose record can rebuild it; a tag the
// family does not know gets the family's message and a null result. Uniaxial tags outside the
// table go to a list of creators from extension libraries, newest first.
class FEM_ObjectBrokerAllClasses : public FEM_ObjectBroker {
  public:
    // Public, so a separate broker with its own tables can be made; creators added to one broker
    // through addUniaxialMaterial are not seen by another.
    FEM_ObjectBrokerAllClasses();
    ~FEM_ObjectBrokerAllClasses() override;

    // the process-wide instance
    static FEM_ObjectBrokerAllClasses &instance();

    Actor *getNewActor(int classTag, Channel *theChannel) override;
    PartitionedModelBuilder *getPtrNewPartitionedModelBuilder(Subdomain &theSub, int classTag) override;
    GraphNumberer *getPtrNewGraphNumberer(int classTag) override;
    Element *getNewElement(int classTag) override;
    Node *getNewNode(int classTag) override;
    MP_Constraint *getNewMP(int classTag) override;
    SP_Constraint *getNewSP(int classTag) override;
    NodalLoad *getNewNodalLoad(int classTag) override;
    ElementalLoad *getNewElementalLoad(int classTag) override;
    CrdTransf *getCrdTransf(int classTag) override;
    BeamIntegration *getBeamIntegration(int classTag) override;
    UniaxialMaterial *getNewUniaxialMaterial(int classTag) override;
    SectionForceDeformation *getNewSection(int classTag) override;
    NDMaterial *getNewNDMaterial(int classTag) override;
    Fiber *getNewFiber(int classTag) override;
    FrictionModel *getNewFrictionModel(int classTag) override;
    ConvergenceTest *getNewConvergenceTest(int classTag) override;
    LoadPattern *getPtrLoadPattern(int classTag) override;
    GroundMotion *getPtrGroundMotion(int classTag) override;
    TimeSeries *getPtrTimeSeries(int classTag) override;
    TimeSeriesIntegrator *getPtrTimeSeriesIntegrator(int classTag) override;
    Matrix *getPtrNewMatrix(int classTag, int noRows, int noCols) override;
    Vector *getPtrNewVector(int classTag, int size) override;
    ID *getPtrNewID(int classTag, int size) override;
    TVL_Stream *getPtrNewStream(int classTag) override;
    Recorder *getNewRecordr(int classTag) override;
    ConstraintHandler *getNewConstraintHandler(int classTag) override;
    DOF_Numberer *getNewNumberer(int classTag) override;
    AnalysisModel *getNewAnalysisModel(int classTag) override;
    EquiSolnAlgo *getNewEquiSolnAlgo(int classTag) override;
    Accelerator *getAccelerator(int classTag) override;
    LineSearch *getLineSearch(int classTag) override;
    DomainDecompAlgo *getNewDomainDecompAlgo(int classTag) override;
    StaticIntegrator *getNewStaticIntegrator(int classTag) override;
    TransientIntegrator *getNewTransientIntegrator(int classTag) override;
    IncrementalIntegrator *getNewIncrementalIntegrator(int classTag) override;
    // Both overloads are overridden in this class. Overriding just one would hide the other from
    // callers that hold the derived type.
    LinearSOE *getNewLinearSOE(int classTag) override;
    EigenSOE *getNewEigenSOE(int classTag) override;
    LinearSOE *getNewLinearSOE(int classTagSOE, int classTagSolver) override;
    DomainDecompositionAnalysis *getNewDomainDecompAnalysis(int classTag, Subdomain &theSubdomain) override;
    int getNewNotImplemented() override;
    Parameter *getParameter(int classTag) override;
    // A creator for a uniaxial tag outside the table; loaded from the library when none is
    // given. A library and function already entered are not entered again.
    int addUniaxialMaterial(int classTag, const char *lib, const char *funcName,
                            UniaxialMaterial *(*creator)()) override;

    // Every (family, class tag) pair the broker can re-create.
    std::vector<std::pair<std::string, int>> listClasses() const;

    // The tables are public because the enter functions are free functions, not friends, and can
    // reach only public members. The text in braces is the family name that listClasses reports;
    // BrokerTable stores just the pointer, so the text must outlive the table, as a string literal
    // does. Adding a family takes a table here, a lookup method and a line in listClasses.
    BrokerTable<GraphNumberer> graphNumberers{"graph numberer"};
    BrokerTable<Element> elements{"element"};
    BrokerTable<Node> nodes{"node"};
    BrokerTable<MP_Constraint> mpConstraints{"MP constraint"};
    BrokerTable<SP_Constraint> spConstraints{"SP constraint"};
    BrokerTable<NodalLoad> nodalLoads{"nodal load"};
    BrokerTable<ElementalLoad> elementalLoads{"elemental load"};
    BrokerTable<CrdTransf> crdTransfs{"transformation"};
    BrokerTable<BeamIntegration> beamIntegrations{"beam integration"};
    // Consulted before uniaxialCreators, so a tag entered here cannot be taken over by a library
    // creator.
    BrokerTable<UniaxialMaterial> uniaxialMaterials{"uniaxial material"};
    BrokerTable<SectionForceDeformation> sections{"section"};
    BrokerTable<NDMaterial> ndMaterials{"ND material"};
    BrokerTable<Fiber> fibers{"fiber"};
    BrokerTable<FrictionModel> frictionModels{"friction model"};
    BrokerTable<ConvergenceTest> convergenceTests{"convergence test"};
    BrokerTable<LoadPattern> loadPatterns{"load pattern"};
    BrokerTable<GroundMotion> groundMotions{"ground motion"};
    BrokerTable<TimeSeries> timeSeries{"time series"};
    BrokerTable<TimeSeriesIntegrator> timeSeriesIntegrators{"time series integrator"};
    BrokerTable<TVL_Stream> streams{"stream"};
    BrokerTable<Recorder> recorders{"recorder"};
    BrokerTable<ConstraintHandler> constraintHandlers{"constraint handler"};
    BrokerTable<DOF_Numberer> numberers{"DOF numberer"};
    BrokerTable<AnalysisModel> analysisModels{"analysis model"};
    BrokerTable<EquiSolnAlgo> algorithms{"algorithm"};
    BrokerTable<Accelerator> accelerators{"accelerator"};
    BrokerTable<LineSearch> lineSearches{"line search"};
    BrokerTable<StaticIntegrator> staticIntegrators{"static integrator"};
    BrokerTable<TransientIntegrator> transientIntegrators{"transient integrator"};
    BrokerTable<IncrementalIntegrator> incrementalIntegrators{"incremental integrator"};
    BrokerTable<LinearSOE> linearSOEs{"linear system"};
    BrokerTable<EigenSOE> eigenSOEs{"eigen system"};
    BrokerTable<Parameter> parameters{"parameter"};

  private:
    // One creator registered through addUniaxialMaterial. Library and function together identify
    // an entry; the tag does not, so two entries may share a tag.
    struct UniaxialCreator {
        int classTag;
        // Held as own copies, so the caller's character arrays need not outlive the call, and
        // comparison with a char pointer goes by content rather than by address.
        std::string library;
        std::string function;
        // Not null in a stored entry: addUniaxialMaterial takes it from the caller or loads it
        // from the library, and returns -1 before storing if the load fails.
        UniaxialMaterial *(*creator)();
    };
    // New entries must go at the end, because the reverse search relies on position alone to tell
    // which is newest.
    std::vector<UniaxialCreator> uniaxialCreators;  // oldest first; searched newest first
};

#endif

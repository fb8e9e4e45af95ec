/*
 * Turns class tags into new, empty objects and reports tags it cannot serve. Most lookup methods
 * only pass their table and message text to make, which tests the tag and then either writes the
 * refusal through unknown or runs the creator. The exceptions are uniaxial materials, which fall
 * back on a list filled by addUniaxialMaterial; the value types, built in the asked size; and a
 * few classes whose fixed tags are tested in place. The tables are filled by the constructor,
 * which instance runs on its first call. The two-tag getNewLinearSOE also leaves its solver in
 * lastDomainSolver.
 */
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"

#include "channel/broker/BrokerEntries.h"

#include <new>

#include "analysis/decomposition/DomainDecompAlgo.h"
#include "analysis/decomposition/DomainDecompositionAnalysis.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/PluginLoader.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "system_of_eqn/ProfileSPDLinSOE.h"
#include "system_of_eqn/ProfileSPDLinSubstrSolver.h"

namespace {

// The unknown-tag message: lead text, kind text, the tag, the class of that tag where the family
// names it, a line end.
void unknown(const char *lead, const char *kind, int classTag, const char *className = nullptr) {
    // The number goes out directly after the kind text, so that text must end in a blank. With tag
    // 33 and class name Foo the line ends in "class tag 33 (Foo)"; without a name it ends after
    // 33.
    errorStream << lead << kind << classTag;
    if (className != nullptr)
        errorStream << " (" << className << ")";
    errorStream << "\n";
}

// Tests the tag before creating, so that only an unknown tag is reported; a null returned by a
// creator itself would pass through without a message. T is deduced from the table, so the result
// type matches the family.
template <class T> T *make(const BrokerTable<T> &table, int classTag, const char *lead, const char *kind) {
    if (!table.knows(classTag)) {
        unknown(lead, kind, classTag, table.className(classTag));
        return nullptr;
    }
    return table.create(classTag);
}

const char *const loadKind = " - no Load type exists for class tag ";

}  // namespace

// The table members are already constructed when this body runs, so the enter functions can add to
// them at once. They must use the broker passed in: calling instance from one of them while
// instance is building its object would re-enter the initialization of a static, which is
// undefined behavior. BrokerTable::add keeps the first entry for a tag, so the order of these
// calls matters only if two of them enter the same tag in the same table.
FEM_ObjectBrokerAllClasses::FEM_ObjectBrokerAllClasses() {
    enterDomainClasses(*this);
    enterPatternClasses(*this);
    enterAnalysisClasses(*this);
    enterSystemOfEqnClasses(*this);
    enterCrdTransfClasses(*this);
    enterBeamIntegrationClasses(*this);
    enterBeamColumnClasses(*this);
    enterTrussZeroLengthClasses(*this);
    enterSolidClasses(*this);
    enterShellClasses(*this);
    enterSSPClasses(*this);
    enterPorousClasses(*this);
    enterBearingClasses(*this);
    enterContactClasses(*this);
    enterHybridClasses(*this);
    enterUniaxialMaterialClasses(*this);
    enterNDMaterialClasses(*this);
    enterSectionClasses(*this);
    enterRecorderClasses(*this);
}
FEM_ObjectBrokerAllClasses::~FEM_ObjectBrokerAllClasses() = default;

// The static local is built on the first call, so the tables are filled then and not at program
// start, and the language guarantees that concurrent first calls build it once. Callers get a
// reference and must not delete the object.
FEM_ObjectBrokerAllClasses &FEM_ObjectBrokerAllClasses::instance() {
    static FEM_ObjectBrokerAllClasses theBroker;
    return theBroker;
}

// No table stands behind actors, so each tag is refused and the channel goes unused.
Actor *FEM_ObjectBrokerAllClasses::getNewActor(int classTag, Channel *) {
    unknown("FEM_ObjectBrokerAllClasses::getNewActor - ", " - no ActorType type exists for class tag ", classTag);
    return nullptr;
}

PartitionedModelBuilder *FEM_ObjectBrokerAllClasses::getPtrNewPartitionedModelBuilder(Subdomain &, int classTag) {
    unknown("FEM_ObjectBrokerAllClasses::getPtrNewPartitionedModelBuilder - ",
            " - no PartitionedModelBuilder type exists for class tag ", classTag);
    return nullptr;
}

GraphNumberer *FEM_ObjectBrokerAllClasses::getPtrNewGraphNumberer(int classTag) {
    return make(graphNumberers, classTag, "ObjectBrokerAllClasses::getPtrNewGraphNumberer - ",
                " - no GraphNumberer type exists for class tag ");
}

Element *FEM_ObjectBrokerAllClasses::getNewElement(int classTag) {
    return make(elements, classTag, "FEM_ObjectBrokerAllClasses::getNewElement - ",
                " - no Element type exists for class tag ");
}

Node *FEM_ObjectBrokerAllClasses::getNewNode(int classTag) {
    return make(nodes, classTag, "FEM_ObjectBrokerAllClasses::getNewNode - ", " - no Node type exists for class tag ");
}

MP_Constraint *FEM_ObjectBrokerAllClasses::getNewMP(int classTag) {
    return make(mpConstraints, classTag, "FEM_ObjectBrokerAllClasses::getNewMP - ",
                " - no MP_Constraint type exists for class tag ");
}

SP_Constraint *FEM_ObjectBrokerAllClasses::getNewSP(int classTag) {
    return make(spConstraints, classTag, "FEM_ObjectBrokerAllClasses::getNewSP - ",
                " - no SP_Constraint type exists for class tag ");
}

NodalLoad *FEM_ObjectBrokerAllClasses::getNewNodalLoad(int classTag) {
    return make(nodalLoads, classTag, "FEM_ObjectBrokerAllClasses::getNewNodalLoad - ",
                " - no NodalLoad type exists for class tag ");
}

ElementalLoad *FEM_ObjectBrokerAllClasses::getNewElementalLoad(int classTag) {
    return make(elementalLoads, classTag, "FEM_ObjectBrokerAllClasses::getNewNodalLoad - ",
                " - no NodalLoad type exists for class tag ");
}

CrdTransf *FEM_ObjectBrokerAllClasses::getCrdTransf(int classTag) {
    return make(crdTransfs, classTag, "FEM_ObjectBrokerAllClasses::getCrdTransf - ",
                " - no CrdTransf type exists for class tag ");
}

BeamIntegration *FEM_ObjectBrokerAllClasses::getBeamIntegration(int classTag) {
    return make(beamIntegrations, classTag, "FEM_ObjectBrokerAllClasses::getBeamIntegration - ",
                " - no BeamIntegration type exists for class tag ");
}

// Does not use make, because a miss in the table is not yet a failure: the creator list has to be
// searched before the tag is reported. The table wins, so a library creator registered under a tag
// the table knows is not reached.
UniaxialMaterial *FEM_ObjectBrokerAllClasses::getNewUniaxialMaterial(int classTag) {
    if (uniaxialMaterials.knows(classTag))
        return uniaxialMaterials.create(classTag);
    // Reverse iteration makes the latest registration win: if libA and then libB registered tag
    // 5001, the creator from libB runs.
    for (auto it = uniaxialCreators.rbegin(); it != uniaxialCreators.rend(); ++it)
        if (it->classTag == classTag && it->creator != nullptr)
            return it->creator();
    unknown("FEM_ObjectBrokerAllClasses::getNewUniaxialMaterial - ", " - no UniaxialMaterial type exists for class tag ",
            classTag, uniaxialMaterials.className(classTag));
    return nullptr;
}

SectionForceDeformation *FEM_ObjectBrokerAllClasses::getNewSection(int classTag) {
    return make(sections, classTag, "FEM_ObjectBrokerAllClasses::getNewSection - ",
                " - no section type exists for class tag ");
}

NDMaterial *FEM_ObjectBrokerAllClasses::getNewNDMaterial(int classTag) {
    return make(ndMaterials, classTag, "FEM_ObjectBrokerAllClasses::getNewNDMaterial - ",
                " - no NDMaterial type exists for class tag ");
}

Fiber *FEM_ObjectBrokerAllClasses::getNewFiber(int classTag) {
    return make(fibers, classTag, "FEM_ObjectBrokerAllClasses::getNewFiber - ",
                " - no Fiber type exists for class tag ");
}

FrictionModel *FEM_ObjectBrokerAllClasses::getNewFrictionModel(int classTag) {
    return make(frictionModels, classTag, "FEM_ObjectBrokerAllClasses::getNewFrictionModel - ",
                " - no FrictionModel type exists for class tag ");
}

ConvergenceTest *FEM_ObjectBrokerAllClasses::getNewConvergenceTest(int classTag) {
    return make(convergenceTests, classTag, "FEM_ObjectBrokerAllClasses::getNewConvergenceTest - ",
                " - no ConvergenceTest type exists for class tag ");
}

LoadPattern *FEM_ObjectBrokerAllClasses::getPtrLoadPattern(int classTag) {
    return make(loadPatterns, classTag, "FEM_ObjectBrokerAllClasses::getPtrLoadPattern - ", loadKind);
}

GroundMotion *FEM_ObjectBrokerAllClasses::getPtrGroundMotion(int classTag) {
    return make(groundMotions, classTag, "FEM_ObjectBrokerAllClasses::getPtrGroundMotion - ", loadKind);
}

TimeSeries *FEM_ObjectBrokerAllClasses::getPtrTimeSeries(int classTag) {
    return make(timeSeries, classTag, "FEM_ObjectBrokerAllClasses::getPtrTimeSeries - ", loadKind);
}

TimeSeriesIntegrator *FEM_ObjectBrokerAllClasses::getPtrTimeSeriesIntegrator(int classTag) {
    return make(timeSeriesIntegrators, classTag, "FEM_ObjectBrokerAllClasses::getPtrTimeSeriesIntegrator - ",
                loadKind);
}

// The value types have one class tag each, 1; they come back zero-filled in the asked shape.
Matrix *FEM_ObjectBrokerAllClasses::getPtrNewMatrix(int classTag, int noRows, int noCols) {
    // A negative count is refused here, before it can reach the constructor as a size; zero is
    // accepted.
    if (classTag != 1 || noRows < 0 || noCols < 0) {
        unknown("FEM_ObjectBrokerAllClasses::getPtrNewMatrix - ", " - no NodalLoad type exists for class tag ",
                classTag);
        return nullptr;
    }
    // With nothrow, a failure to allocate the Matrix object itself gives null instead of an
    // exception, so callers see the same result as for a refusal.
    return new (std::nothrow) Matrix(noRows, noCols);
}

Vector *FEM_ObjectBrokerAllClasses::getPtrNewVector(int classTag, int size) {
    if (classTag != 1 || size < 0) {
        unknown("FEM_ObjectBrokerAllClasses::getPtrNewVector - ", " - no Vector type exists for class tag ", classTag);
        return nullptr;
    }
    return new (std::nothrow) Vector(size);
}

ID *FEM_ObjectBrokerAllClasses::getPtrNewID(int classTag, int size) {
    if (classTag != 1 || size < 0) {
        unknown("FEM_ObjectBrokerAllClasses::getPtrNewID - ", " - no ID type exists for class tag ", classTag);
        return nullptr;
    }
    return new (std::nothrow) ID(size);
}

TVL_Stream *FEM_ObjectBrokerAllClasses::getPtrNewStream(int classTag) {
    return make(streams, classTag, "FEM_ObjectBrokerAllClasses::getPtrNewStream - ",
                " - no DataOutputHandler type exists for class tag ");
}

// Tag 14 is a recorder kind that is never sent: it is known, and gives nothing.
Recorder *FEM_ObjectBrokerAllClasses::getNewRecordr(int classTag) {
    // Returns before make so that this tag causes no message. The knows test keeps the shortcut
    // from hiding a real entry: should 14 be added to the table, its creator runs.
    if (classTag == 14 && !recorders.knows(14))
        return nullptr;
    return make(recorders, classTag, "FEM_ObjectBrokerAllClasses::getNewRecordr - ",
                " - no ConstraintHandler type exists for class tag ");
}

ConstraintHandler *FEM_ObjectBrokerAllClasses::getNewConstraintHandler(int classTag) {
    return make(constraintHandlers, classTag, "FEM_ObjectBrokerAllClasses::getNewConstraintHandler - ",
                " - no ConstraintHandler type exists for class tag ");
}

DOF_Numberer *FEM_ObjectBrokerAllClasses::getNewNumberer(int classTag) {
    return make(numberers, classTag, "FEM_ObjectBrokerAllClasses::getNewConstraintHandler - ",
                " - no ConstraintHandler type exists for class tag ");
}

AnalysisModel *FEM_ObjectBrokerAllClasses::getNewAnalysisModel(int classTag) {
    return make(analysisModels, classTag, "FEM_ObjectBrokerAllClasses::getNewAnalysisModel - ",
                " - no AnalysisModel type exists for class tag ");
}

EquiSolnAlgo *FEM_ObjectBrokerAllClasses::getNewEquiSolnAlgo(int classTag) {
    return make(algorithms, classTag, "FEM_ObjectBrokerAllClasses::getNewEquiSolnAlgo - ",
                " - no EquiSolnAlgo type exists for class tag ");
}

Accelerator *FEM_ObjectBrokerAllClasses::getAccelerator(int classTag) {
    return make(accelerators, classTag, "FEM_ObjectBrokerAllClasses::getAccelerator - ",
                " - no EquiSolnAlgo type exists for class tag ");
}

LineSearch *FEM_ObjectBrokerAllClasses::getLineSearch(int classTag) {
    return make(lineSearches, classTag, "FEM_ObjectBrokerAllClasses::getNewEquiSolnAlgo - ",
                " - no EquiSolnAlgo type exists for class tag ");
}

DomainDecompAlgo *FEM_ObjectBrokerAllClasses::getNewDomainDecompAlgo(int classTag) {
    if (classTag == 1)
        return new DomainDecompAlgo();
    unknown("FEM_ObjectBrokerAllClasses::getNewDomainDecompAlgo - ", " - no DomainDecompAlgo type exists for class tag ",
            classTag);
    return nullptr;
}

StaticIntegrator *FEM_ObjectBrokerAllClasses::getNewStaticIntegrator(int classTag) {
    return make(staticIntegrators, classTag, "FEM_ObjectBrokerAllClasses::getNewStaticIntegrator - ",
                " - no StaticIntegrator type exists for class tag ");
}

TransientIntegrator *FEM_ObjectBrokerAllClasses::getNewTransientIntegrator(int classTag) {
    return make(transientIntegrators, classTag, "FEM_ObjectBrokerAllClasses::getNewTransientIntegrator - ",
                " - no TransientIntegrator type exists for class tag ");
}

IncrementalIntegrator *FEM_ObjectBrokerAllClasses::getNewIncrementalIntegrator(int classTag) {
    return make(incrementalIntegrators, classTag, "FEM_ObjectBrokerAllClasses::getNewIncrementalIntegrator - ",
                " - no IncrementalIntegrator type exists for class tag ");
}

LinearSOE *FEM_ObjectBrokerAllClasses::getNewLinearSOE(int classTag) {
    return make(linearSOEs, classTag, "FEM_ObjectBrokerAllClasses::getNewLinearSOE - ",
                " - no LinearSOE type exists for class tag ");
}

EigenSOE *FEM_ObjectBrokerAllClasses::getNewEigenSOE(int classTag) {
    return make(eigenSOEs, classTag, "FEM_ObjectBrokerAllClasses::getNewEigenSOE - ",
                " - no EigenSOE type exists for class tag ");
}

// A system on a condensing solver: the profile system (4) on its substructuring solver (5).
LinearSOE *FEM_ObjectBrokerAllClasses::getNewLinearSOE(int classTagSOE, int classTagSolver) {
    // The system tag is checked first, then the solver tag, and the message carries the one that
    // failed: (4, 6) reports solver tag 6, while (3, 5) reports system tag 3. On either refusal
    // nothing is allocated and lastDomainSolver keeps its value.
    if (classTagSOE == 4) {
        if (classTagSolver != 5) {
            unknown("FEM_ObjectBrokerAllClasses::getNewLinearSOE - ",
                    " - no ProfileSPD Domain Solver type exists for class tag ", classTagSolver);
            return nullptr;
        }
        ProfileSPDLinSubstrSolver *solver = new ProfileSPDLinSubstrSolver(1.0e-12);
        // Makes getLastDomainSolver hand out the very solver that the new system is built on, in
        // its DomainSolver role.
        lastDomainSolver = solver;
        return new ProfileSPDLinSOE(*solver);
    }
    unknown("FEM_ObjectBrokerAllClasses::getNewLinearSOE - ", " - no LinearSOE type exists for class tag ",
            classTagSOE);
    return nullptr;
}

// BrokerTable creators take no arguments, and this class needs its subdomain at construction, so
// the tag is tested here instead of in a table.
DomainDecompositionAnalysis *FEM_ObjectBrokerAllClasses::getNewDomainDecompAnalysis(int classTag,
                                                                                    Subdomain &theSubdomain) {
    if (classTag == 1)
        return new DomainDecompositionAnalysis(theSubdomain);
    unknown("ObjectBrokerAllClasses::getNewDomainDecompAnalysis ",
            " - no DomainDecompAnalysis type exists for class tag ", classTag);
    return nullptr;
}

int FEM_ObjectBrokerAllClasses::getNewNotImplemented() {
    errorStream << "FEM_ObjectBrokerAllClasses: NOT IMPLEMENTED YET";
    return 0;
}

// Goes straight to the table rather than through make, so an unknown tag gives null without a
// message and reporting it is left to the caller.
Parameter *FEM_ObjectBrokerAllClasses::getParameter(int classTag) { return parameters.create(classTag); }

// Registers a creator for later use by getNewUniaxialMaterial. Returns 0 when the entry is stored
// or was already there, and -1 when a name is null or the function cannot be loaded. The tag is
// not compared with anything here; a shared tag is settled at lookup.
int FEM_ObjectBrokerAllClasses::addUniaxialMaterial(int classTag, const char *lib, const char *funcName,
                                                    UniaxialMaterial *(*creator)()) {
    // Must come first: both names are compared with std::string and later copied into one, and
    // neither operation accepts a null pointer.
    if (lib == nullptr || funcName == nullptr) {
        errorStream << "FEM_ObjectBrokerAllClasses::addUniaxialMaterial - could not find function\n";
        return -1;
    }
    // Library and function decide, not the tag. Registering libA with makeFoo a second time
    // returns 0 at once, without loading anything, and the first entry keeps its tag and creator.
    for (const UniaxialCreator &entry : uniaxialCreators)
        if (entry.library == lib && entry.function == funcName)
            return 0;
    // A creator supplied by the caller is used as it is and the library is not opened; the two
    // names then serve only to recognize a repeat.
    if (creator == nullptr) {
        void *libHandle = nullptr, *funcHandle = nullptr;
        if (loadPluginFunction(lib, funcName, &libHandle, &funcHandle) != 0 || funcHandle == nullptr) {
            errorStream << "FEM_ObjectBrokerAllClasses::addUniaxialMaterial - could not find function\n";
            return -1;
        }
        // The cast is unchecked, so the library function must take no arguments and return a
        // UniaxialMaterial pointer; another signature makes the later call undefined. The pointer
        // leads into the library, which must stay loaded for as long as the creator may be called.
        creator = reinterpret_cast<UniaxialMaterial *(*)()>(funcHandle);
    }
    uniaxialCreators.push_back({classTag, lib, funcName, creator});
    return 0;
}

namespace {
// BrokerTable keeps its entries in a std::map, so tags come out in ascending order: an element
// table holding 7 and 3 adds (element, 3) and then (element, 7).
template <class T>
void listTable(const BrokerTable<T> &table, std::vector<std::pair<std::string, int>> &out) {
    for (int tag : table.tags())
        out.emplace_back(table.familyName(), tag);
}
}  // namespace

// Each table is named by hand, since nothing links the tables to one another; a new family needs
// its own line here or it will create objects without being reported. The order is fixed, by
// family as written and then by ascending tag, so brokers with the same entries give equal lists.
std::vector<std::pair<std::string, int>> FEM_ObjectBrokerAllClasses::listClasses() const {
    std::vector<std::pair<std::string, int>> out;
    listTable(graphNumberers, out);
    listTable(elements, out);
    listTable(nodes, out);
    listTable(mpConstraints, out);
    listTable(spConstraints, out);
    listTable(nodalLoads, out);
    listTable(elementalLoads, out);
    listTable(crdTransfs, out);
    listTable(beamIntegrations, out);
    listTable(uniaxialMaterials, out);
    listTable(sections, out);
    listTable(ndMaterials, out);
    listTable(fibers, out);
    listTable(frictionModels, out);
    listTable(convergenceTests, out);
    listTable(loadPatterns, out);
    listTable(groundMotions, out);
    listTable(timeSeries, out);
    listTable(timeSeriesIntegrators, out);
    listTable(streams, out);
    listTable(recorders, out);
    listTable(constraintHandlers, out);
    listTable(numberers, out);
    listTable(analysisModels, out);
    listTable(algorithms, out);
    listTable(accelerators, out);
    listTable(lineSearches, out);
    listTable(staticIntegrators, out);
    listTable(transientIntegrators, out);
    listTable(incrementalIntegrators, out);
    listTable(linearSOEs, out);
    listTable(eigenSOEs, out);
    listTable(parameters, out);
    // The value types have no table, so their single tag, the one their creation methods test for,
    // is written out here.
    out.emplace_back("matrix", 1);
    out.emplace_back("vector", 1);
    out.emplace_back("ID", 1);
    return out;
}

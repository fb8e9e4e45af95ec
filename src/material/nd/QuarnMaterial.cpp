/*
 * Adapts stress routines that work on six strain components to a material with a
 * three-dimensional, plane-strain or axisymmetric layout. setTrialStrain stores the strain and
 * marks the results stale; the next getStress, getTangent or commitState goes through compute,
 * which runs the routine chosen by the class tag and projects its results into the layout. One
 * history array holds a committed half that the routine starts from and a trial half for its
 * output, and commitState copies the second over the first. sendSelf and recvSelf move the
 * committed half, parameters, strain and density, and a received record is checked before the
 * state changes.
 */
#include "material/nd/QuarnMaterial.h"

#include <cstring>

#include "channel/Channel.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/StepState.h"
#include "material/uniaxial/QuarnRoutines.h"
#include "material/MaterialRecordChecks.h"

namespace {

// Positions of the layout's components among the six routine components.
const int map3D[6] = {0, 1, 2, 3, 4, 5};
// Position 2, the 33 component, is skipped: the third plane-strain component is the shear 12,
// which sits at position 3 of the six.
const int mapPlaneStrain[3] = {0, 1, 3};
const int mapAxi[4] = {0, 1, 2, 3};

}  // namespace

// The history array has twice historyCount entries, committed half first, and both arrays start at
// zero. Negative counts become zero, and a zero count leaves the pointer null. record is sized
// from the counts, so they must stay declared ahead of it: members are initialised in declaration
// order. With 7 history values and 4 parameters it holds 7 + 4 + 6 strains + 1 density = 18
// entries.
QuarnMaterial::QuarnMaterial(int tag, int classTag, int nHistory, int nParameters, double rho)
    : NDMaterial(tag, classTag), parameters(nullptr), history(nullptr), density(rho),
      historyCount(nHistory < 0 ? 0 : nHistory), parameterCount(nParameters < 0 ? 0 : nParameters), strain{},
      formulation(ThreeDimensional), upToDate(false), initialUpToDate(false), fullStress{}, fullTangent{},
      strainOut(6), stressOut(6), tangentOut(6, 6), initialOut(6, 6),
      record(historyCount + parameterCount + 7) {
    if (parameterCount > 0)
        parameters = new double[parameterCount]();
    if (historyCount > 0)
        history = new double[2 * historyCount]();
}

QuarnMaterial::~QuarnMaterial() {
    delete[] parameters;
    delete[] history;
}

// Resizes the outputs to the order of the new layout and drops both cached results. formulation
// must be set before getOrder is asked, since the order follows from it. The six stored strains
// and the history are left alone.
void QuarnMaterial::setFormulation(int f) {
    formulation = f;
    int n = getOrder();
    strainOut = Vector(n);
    stressOut = Vector(n);
    tangentOut = Matrix(n, n);
    initialOut = Matrix(n, n);
    upToDate = false;
    initialUpToDate = false;
}

// Writes just the components that the layout carries; the others keep what they held. For plane
// strain the input (e11, e22, g12) lands in positions 0, 1 and 3.
int QuarnMaterial::setTrialStrain(const Vector &v) {
    switch (formulation) {
    case ThreeDimensional:
        for (int i = 0; i < 6; i++)
            strain[i] = v(i);
        break;
    case PlaneStrain:
        strain[0] = v(0);
        strain[1] = v(1);
        strain[3] = v(2);
        break;
    case AxiSymmetric:
        for (int i = 0; i < 4; i++)
            strain[i] = v(i);
        break;
    }
    upToDate = false;
    return 0;
}

// Clears the result arrays, then runs the routine from the committed half of the history into the
// trial half, so repeated trials of one step start from the same state. A class tag without a
// routine gives -1 with zero stress and tangent. The results stay in the full-size arrays; project
// carries them to the layout.
int QuarnMaterial::invokeSubroutine(int request) {
    for (int i = 0; i < 6; i++)
        fullStress[i] = 0.0;
    for (int i = 0; i < 36; i++)
        fullTangent[i] = 0.0;
    fillSharedParameters();
    quarnStepBlock.dt = ops_Dt;
    quarnStepBlock.plasticity = 1;
    const double trace = strain[0] + strain[1] + strain[2];
    const double *committed = history;
    // With historyCount 0 the history is null, and so are both pointers.
    double *trial = history + historyCount;
    switch (getClassTag()) {
    case 1001: matl01(strain, trace, 0.0, nullptr, parameters, committed, trial, historyCount, fullStress, fullTangent, request); break;
    case 1002: matl02(strain, trace, 0.0, nullptr, parameters, committed, trial, historyCount, fullStress, fullTangent, request); break;
    case 1003: matl03(strain, trace, 0.0, nullptr, parameters, committed, trial, historyCount, fullStress, fullTangent, request); break;
    default:
        errorStream << "QuarnMaterial::invokeSubroutine -- unknown material type\n";
        return -1;
    }
    return 0;
}

// Stress and tangent come from one run, so getStress followed by getTangent calls the routine
// once.
int QuarnMaterial::compute() {
    if (upToDate)
        return 0;
    int res = invokeSubroutine(3);
    project();
    upToDate = true;
    return res;
}

void QuarnMaterial::project() {
    const int n = getOrder();
    const int *map = formulation == PlaneStrain ? mapPlaneStrain : formulation == AxiSymmetric ? mapAxi : map3D;
    for (int i = 0; i < n; i++) {
        stressOut(i) = fullStress[map[i]];
        // The 6 x 6 tangent is read as stored by columns. In plane strain the entry (2, 0) couples
        // sigma12 to eps11 and comes from 3 + 6 * 0 = 3, while (0, 2) comes from 0 + 6 * 3 = 18.
        for (int j = 0; j < n; j++)
            tangentOut(i, j) = fullTangent[map[i] + 6 * map[j]];
    }
}

// The reference is to a member that the next evaluation overwrites, so a caller that needs the
// value later must copy it.
const Vector &QuarnMaterial::getStress() {
    compute();
    return stressOut;
}

const Matrix &QuarnMaterial::getTangent() {
    compute();
    return tangentOut;
}

// Runs the routine once on zero strain and zero history and keeps the result until setFormulation
// or recvSelf drops it. invokeSubroutine takes its input from the members, so they are swapped for
// the run and put back afterwards.
const Matrix &QuarnMaterial::getInitialTangent() {
    if (!initialUpToDate) {
        // the routine on the virgin state, in scratch copies of strain and history
        double savedStrain[6];
        std::memcpy(savedStrain, strain, sizeof(strain));
        double *savedHistory = history;
        // The scratch array has two halves because the routine is handed a trial half to write;
        // the real trial half is not touched.
        double *virgin = historyCount > 0 ? new double[2 * historyCount]() : nullptr;
        history = virgin;
        for (double &e : strain)
            e = 0.0;
        invokeSubroutine(3);
        history = savedHistory;
        delete[] virgin;
        std::memcpy(strain, savedStrain, sizeof(strain));
        // The copy goes straight to initialOut and not through project, which would overwrite
        // stressOut and tangentOut.
        const int n = getOrder();
        const int *map = formulation == PlaneStrain ? mapPlaneStrain : formulation == AxiSymmetric ? mapAxi : map3D;
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++)
                initialOut(i, j) = fullTangent[map[i] + 6 * map[j]];
        initialUpToDate = true;
        upToDate = false;  // the scratch call overwrote the full-size results
    }
    return initialOut;
}

const Vector &QuarnMaterial::getStrain() {
    const int n = getOrder();
    const int *map = formulation == PlaneStrain ? mapPlaneStrain : formulation == AxiSymmetric ? mapAxi : map3D;
    for (int i = 0; i < n; i++)
        strainOut(i) = strain[map[i]];
    return strainOut;
}

// Calling compute makes the commit independent of whether stress was asked for; without it the
// trial half could belong to an earlier strain.
int QuarnMaterial::commitState() {
    compute();  // the trial history of the current strain
    for (int i = 0; i < historyCount; i++)
        history[i] = history[i + historyCount];
    // The committed history has changed, so results computed from the previous one no longer hold.
    upToDate = false;
    return 0;
}

// Copies the committed half over the trial half. The stored strain stays, so the next stress
// request evaluates that strain again from the committed state.
int QuarnMaterial::revertToLastCommit() {
    for (int i = 0; i < historyCount; i++)
        history[i + historyCount] = history[i];
    upToDate = false;
    return 0;
}

// The initial tangent can stay cached, because it depends on the parameters and the layout and not
// on the history.
int QuarnMaterial::revertToStart() {
    for (int i = 0; i < 2 * historyCount; i++)
        history[i] = 0.0;
    upToDate = false;
    return 0;
}

// The copy is a plain QuarnMaterial even when made from a subclass; that is enough to pick the
// right routine because invokeSubroutine switches on the class tag. Parameters and both history
// halves go into arrays of its own, and setFormulation sizes its outputs.
NDMaterial *QuarnMaterial::getCopy() {
    auto *theCopy = new QuarnMaterial(getTag(), getClassTag(), historyCount, parameterCount, density);
    for (int i = 0; i < parameterCount; i++)
        theCopy->parameters[i] = parameters[i];
    for (int i = 0; i < 2 * historyCount; i++)
        theCopy->history[i] = history[i];
    theCopy->setFormulation(formulation);
    return theCopy;
}

// Accepts two names for each layout. f starts at 0, which is no Formulation value, so an unknown
// name is reported and gives nullptr.
NDMaterial *QuarnMaterial::getCopy(const char *type) {
    int f = 0;
    if (std::strcmp(type, "ThreeDimensional") == 0 || std::strcmp(type, "3D") == 0)
        f = ThreeDimensional;
    else if (std::strcmp(type, "PlaneStrain") == 0 || std::strcmp(type, "PlaneStrain2D") == 0)
        f = PlaneStrain;
    else if (std::strcmp(type, "AxiSymmetric") == 0 || std::strcmp(type, "AxiSymmetric2D") == 0)
        f = AxiSymmetric;
    if (f == 0) {
        errorStream << "QuarnMaterial::getCopy -- Invalid type (" << type << ") for QuarnMaterial\n";
        return nullptr;
    }
    // The cast holds because getCopy() makes a QuarnMaterial; an override in a subclass would have
    // to keep that.
    auto *theCopy = static_cast<QuarnMaterial *>(getCopy());
    theCopy->setFormulation(f);
    return theCopy;
}

const char *QuarnMaterial::getType() const {
    switch (formulation) {
    case ThreeDimensional: return "ThreeDimensional";
    case PlaneStrain: return "PlaneStrain";
    case AxiSymmetric: return "AxiSymmetric";
    default: return "Unknown";
    }
}

// Also sizes the outputs and bounds the loops in project, so a new layout needs a case here as
// well as a map.
int QuarnMaterial::getOrder() const {
    switch (formulation) {
    case ThreeDimensional: return 6;
    case PlaneStrain: return 3;
    case AxiSymmetric: return 4;
    default: return 0;
    }
}

void QuarnMaterial::Print(TVL_Stream &s, int flag) {
    s << "QuarnMaterial, tag: " << getTag() << "\n";
    s << "Material formulation: " << getType() << "\n";
    s << "Material subroutine: ";
    switch (getClassTag()) {
    case 1001: s << "matl01"; break;
    case 1002: s << "matl02"; break;
    case 1003: s << "matl03"; break;
    default: s << getClassTag(); break;
    }
    s << "\n";
    s << "Material density: " << density << "\n";
}

// Record: an ID of (tag, history count, parameter count, formulation), then a Vector of the
// committed history and the parameters, with the six routine strains and the density after
// them (the stress the material reports is the routine's at that strain; the density is a
// parameter of the elastic member).
int QuarnMaterial::sendSelf(int commitTag, Channel &theChannel) {
    static ID data(4);
    data(0) = getTag();
    data(1) = historyCount;
    data(2) = parameterCount;
    data(3) = formulation;
    int res = theChannel.sendID(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "QuarnMaterial::sendSelf() - failed to send ID data\n";
        return res;
    }
    // The write order must match the running index in recvSelf and the offsets in
    // storedValuesAccepted. For 7 history values and 4 parameters, history takes 0 to 6,
    // parameters 7 to 10, strain 11 to 16 and density 17.
    int k = 0;
    for (int i = 0; i < historyCount; i++)
        record(k++) = history[i];
    for (int i = 0; i < parameterCount; i++)
        record(k++) = parameters[i];
    for (int i = 0; i < 6; i++)
        record(k++) = strain[i];
    record(k) = density;
    res += theChannel.sendVector(getDbTag(), commitTag, record);
    if (res < 0)
        errorStream << "QuarnMaterial::sendSelf() - failed to send Vector data\n";
    return res;
}

// The counts are fixed by the class: a record whose counts or formulation this material cannot
// hold is refused before anything is read into it.
// The received record (history, parameters, strain, density) finite, and the parameters of the
// routine as its command takes them: E positive and nu in (-1, 0.5) (1001); K and G positive,
// and a relaxation time lamK or lamG positive where its viscosity muK or muG is (1002); K and G
// positive and sigY not negative (1003).
bool QuarnMaterial::storedValuesAccepted(int tag) const {
    // The history comes first, so p is the offset of the first parameter: with 14 history values K
    // is entry 14 and theta entry 20.
    const int p = historyCount;
    const char *name = getClassTag() == 1001 ? "QuarnMaterial01" : getClassTag() == 1002 ? "QuarnMaterial02"
                       : getClassTag() == 1003 ? "QuarnMaterial03" : "QuarnMaterial";
    using RecordChecks::positive;
    bool accepted = RecordChecks::finiteEntries(record, name, tag, "history", 0, p);
    switch (getClassTag()) {
    case 1001:
        accepted = accepted && MaterialRecordChecks::stored(record, name, tag,
                                                            {{p, "E", positive},
                                                             {p + 1, "nu", RecordChecks::open(-1.0, 0.5)}});
        break;
    case 1002:
        accepted = accepted &&
                   MaterialRecordChecks::stored(record, name, tag,
                                                {{p, "K", positive}, {p + 1, "G", positive}, {p + 2, "muK"},
                                                 {p + 3, "muG"}, {p + 4, "lamK"}, {p + 5, "lamG"}, {p + 6, "theta"}}) &&
                   (!(record(p + 2) > 0.0) ||
                    RecordChecks::checkedDouble(record(p + 4), name, tag, "lamK", positive)) &&
                   (!(record(p + 3) > 0.0) ||
                    RecordChecks::checkedDouble(record(p + 5), name, tag, "lamG", positive));
        break;
    case 1003:
        accepted = accepted && MaterialRecordChecks::stored(record, name, tag,
                                                            {{p, "K", positive}, {p + 1, "G", positive},
                                                             {p + 2, "sigY", RecordChecks::nonNegative},
                                                             {p + 3, "Hiso"}});
        break;
    default: break;
    }
    // These checks also cover a class tag without a case above, for which nothing but finiteness
    // is asked.
    return accepted && RecordChecks::finiteEntries(record, name, tag, "parameter", p, p + parameterCount) &&
           RecordChecks::finiteEntries(record, name, tag, "strain", p + parameterCount, p + parameterCount + 6) &&
           MaterialRecordChecks::stored(record, name, tag, {{p + parameterCount + 6, "density"}});
}

// Works in a fixed order: ID, fit of the counts, Vector, values, and then the members. An early
// return leaves tag, parameters, history and strain as they were.
int QuarnMaterial::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    static ID data(4);
    int res = theChannel.recvID(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "QuarnMaterial::recvSelf() - failed to receive ID data\n";
        return res;
    }
    // The counts are tested before the Vector is received because record was sized for this
    // object's own counts.
    if (data(1) != historyCount || data(2) != parameterCount || data(3) < ThreeDimensional || data(3) > AxiSymmetric) {
        errorStream << "QuarnMaterial::recvSelf() - the record (history " << data(1) << ", parameters " << data(2)
                    << ", formulation " << data(3) << ") does not fit material subroutine " << getClassTag() << "\n";
        return -1;
    }
    res = theChannel.recvVector(getDbTag(), commitTag, record);
    if (res < 0) {
        errorStream << "QuarnMaterial::recvSelf() - failed to receive Vector data\n";
        return res;
    }
    if (!storedValuesAccepted(data(0)))
        return -1;
    setTag(data(0));
    if (data(3) != formulation)
        setFormulation(data(3));
    int k = 0;
    // Both halves get the committed values, so the object resumes as if it had just committed.
    for (int i = 0; i < historyCount; i++)
        history[i] = history[historyCount + i] = record(k++);
    for (int i = 0; i < parameterCount; i++)
        parameters[i] = record(k++);
    for (int i = 0; i < 6; i++)
        strain[i] = record(k++);
    density = record(k);
    // The parameters may have changed, so the initial tangent is stale as well as the current
    // results.
    upToDate = false;
    initialUpToDate = false;
    return res;
}

/*
 * Makes, links and removes the sensitivity algorithm and its integrator, and answers script
 * queries for derivatives of node responses, section forces and element forces. An integrator has
 * to be chosen before an algorithm can be made; the algorithm is then attached to the current
 * analysis, to compute at each step, or waits for computeGradients. The pointers here are shared
 * with the rest of the shell, so renewSensitivityLinks has to run when the analysis objects they
 * refer to are replaced. Removing the algorithm records the model's state, and queries that rely
 * on stored derivatives are refused once the model has left it.
 */
#include <cstring>
#include <string>
#include <vector>

#include "analysis/AnalysisModel.h"
#include "analysis/DirectIntegrationAnalysis.h"
#include "analysis/StaticAnalysis.h"
#include "analysis/VariableTimeStepDirectIntegrationAnalysis.h"
#include "analysis/integrator/TransientIntegrator.h"
#include "analysis/sensitivity/NewStaticSensitivityIntegrator.h"
#include "analysis/sensitivity/NewmarkSensitivityIntegrator.h"
#include "analysis/sensitivity/ReliabilityDirectIntegrationAnalysis.h"
#include "analysis/sensitivity/ReliabilityStaticAnalysis.h"
#include "analysis/sensitivity/SensitivityAlgorithm.h"
#include "analysis/sensitivity/StaticSensitivityIntegrator.h"
#include "system_of_eqn/LinearSOE.h"
#include "core/DummyStream.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "domain/ParameterIter.h"
#include "interpreter/ResultFormat.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/ShellState.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "interpreter/sensitivity/SensitivityShell.h"
#include "recorder/Response.h"
#include "interpreter/ReasonedCommand.h"
#include "interpreter/RunningCommand.h"

// Owned here: removeSensitivityAlgorithm deletes it, after taking it out of the analyses that may
// hold it.
SensitivityAlgorithm *theSensitivityAlgorithm = nullptr;
// Never deleted through this pointer. It refers either to the static integrator below, which is
// owned separately, or to the transient integrator of the analysis.
SensitivityIntegrator *theSensitivityIntegrator = nullptr;
// the static sensitivity integrator the shell made (and owns), or null
static StaticSensitivityIntegrator *theStaticSensitivityIntegrator = nullptr;

// Takes the algorithm out of the five analyses that can hold it but leaves the object alone, so it
// serves both a final removal and a temporary suspension.
static void detachSensitivityAlgorithm() {
    if (theStaticAnalysis != nullptr)
        theStaticAnalysis->setSensitivityAlgorithm(nullptr);
    if (theTransientAnalysis != nullptr)
        theTransientAnalysis->setSensitivityAlgorithm(nullptr);
    if (theVariableTimeStepAnalysis != nullptr)
        theVariableTimeStepAnalysis->setSensitivityAlgorithm(nullptr);
    if (theReliabilityStaticAnalysis != nullptr)
        theReliabilityStaticAnalysis->setSensitivityAlgorithm(nullptr);
    if (theReliabilityTransientAnalysis != nullptr)
        theReliabilityTransientAnalysis->setSensitivityAlgorithm(nullptr);
}

// Where the model stood when the last sensitivity algorithm was removed with none made since: the
// derivatives the nodes and elements hold are those of that state, and stale once it has moved on.
namespace {
// The tag and the time mean something only while `removed` is true.
struct RemovedAlgorithm {
    bool removed = false;
    int commitTag = 0;
    double time = 0.0;
};
RemovedAlgorithm removedAlgorithm;
}  // namespace

// Clearing the flag is enough, since staleDerivatives looks at it before the other two fields.
void forgetRemovedSensitivityAlgorithm() { removedAlgorithm.removed = false; }

// The derivatives the model holds belong to its current state unless an algorithm was removed
// and the model has committed or moved in time since; then a query is refused.
static bool staleDerivatives(const char *command) {
    if (theSensitivityAlgorithm != nullptr || !removedAlgorithm.removed)
        return false;
    // The times are compared exactly because the recorded one is a copy, not a computed value.
    // Removed at commit tag 5 and time 2.0, the derivatives are still served while both are
    // unchanged; a commit that makes the tag 6 has them refused.
    if (theDomain.getCommitTag() == removedAlgorithm.commitTag && theDomain.getCurrentTime() == removedAlgorithm.time)
        return false;
    errorStream << "WARNING " << command << " -- the sensitivity algorithm was removed at time " << removedAlgorithm.time
                << ": the derivatives the model holds are those of that state, not of the current one (time "
                << theDomain.getCurrentTime() << ")\n";
    return true;
}

// Without an algorithm this returns at once and leaves an earlier record as it was, so calling it
// twice does not move the recorded state.
void removeSensitivityAlgorithm() {
    if (theSensitivityAlgorithm == nullptr)
        return;
    removedAlgorithm = {true, theDomain.getCommitTag(), theDomain.getCurrentTime()};
    // Has to come before the delete, or an analysis would keep a pointer to the freed algorithm.
    detachSensitivityAlgorithm();
    delete theSensitivityAlgorithm;
    theSensitivityAlgorithm = nullptr;
}

// The algorithm still exists and theSensitivityAlgorithm still points to it; only the analyses
// stop seeing it, until resumeSensitivityAlgorithm.
void suspendSensitivityAlgorithm() {
    if (theSensitivityAlgorithm != nullptr)
        detachSensitivityAlgorithm();
}

void resumeSensitivityAlgorithm() {
    if (theSensitivityAlgorithm == nullptr)
        return;
    // The reliability analyses get the algorithm back unconditionally. The ordinary ones are left
    // to renewSensitivityLinks, which attaches it only if it computes at each step.
    if (theReliabilityStaticAnalysis != nullptr)
        theReliabilityStaticAnalysis->setSensitivityAlgorithm(theSensitivityAlgorithm);
    if (theReliabilityTransientAnalysis != nullptr)
        theReliabilityTransientAnalysis->setSensitivityAlgorithm(theSensitivityAlgorithm);
    renewSensitivityLinks();
}

// The algorithm goes first because it holds a link to the integrator that is deleted next.
void dropSensitivityObjects() {
    removeSensitivityAlgorithm();
    delete theStaticSensitivityIntegrator;
    theStaticSensitivityIntegrator = nullptr;
    theSensitivityIntegrator = nullptr;
}

// The Newmark sensitivity integrator defined by `integrator`, when it is still the transient scheme.
static SensitivityIntegrator *definedTransientSensitivityIntegrator() {
    // The cast gives null when there is no transient integrator and when it is of another kind, so
    // callers have one case to test.
    return dynamic_cast<NewmarkSensitivityIntegrator *>(theTransientIntegrator);
}

// While a sensitivity algorithm exists the system keeps its factors for the sensitivity solve.
static void keepFactorsForSensitivity() {
    // Needs both objects and does nothing while one is missing. It is therefore called when the
    // algorithm is made and again when the links are renewed, whichever finds the system in place.
    if (theSensitivityAlgorithm != nullptr && theSOE != nullptr)
        theSOE->keepFactorsOfUnchangedMatrix(true);
}

// Brings the links in line with the current analysis objects: first the choice of integrator, then
// the static integrator's model and system, then the algorithm. The order matters, because the
// algorithm is given the integrator as it stands after the first step.
void renewSensitivityLinks() {
    // An integrator that is neither the shell's static one nor the current transient one belongs
    // to a scheme that has been replaced. The pointers are only compared, not followed, so this
    // works even if the old object is gone.
    if (theSensitivityIntegrator != nullptr && theSensitivityIntegrator != theStaticSensitivityIntegrator &&
        theSensitivityIntegrator != definedTransientSensitivityIntegrator())
        theSensitivityIntegrator = nullptr;
    if (theStaticSensitivityIntegrator != nullptr)
        theStaticSensitivityIntegrator->setSensitivityLinks(theAnalysisModel, theSOE);
    if (theSensitivityAlgorithm == nullptr)
        return;
    // The integrator may be null here, when the one chosen before has just been dropped; the
    // algorithm then no longer refers to it.
    theSensitivityAlgorithm->setLinks(theAlgorithm, theSensitivityIntegrator);
    keepFactorsForSensitivity();
    // An algorithm that computes by command is linked and keeps the factors, but is not attached
    // to an analysis.
    if (!theSensitivityAlgorithm->shouldComputeAtEachStep())
        return;
    if (theStaticAnalysis != nullptr)
        theStaticAnalysis->setSensitivityAlgorithm(theSensitivityAlgorithm);
    else if (theTransientAnalysis != nullptr)
        theTransientAnalysis->setSensitivityAlgorithm(theSensitivityAlgorithm);
}

// Chooses the integrator that later sensitivity commands use. The two static kinds are made and
// owned here, while -definedAbove borrows the transient integrator already in use. An unknown or
// missing type changes nothing.
static int TclCommand_sensitivityIntegrator(ClientData, Tcl_Interp *, int argc, const char **argv) {
    bool isStatic = argc >= 2 && std::strcmp(argv[1], "-static") == 0;
    bool isNewStatic = argc >= 2 && std::strcmp(argv[1], "-newstatic") == 0;
    if (isStatic || isNewStatic) {
        // The integrator is built on a model, so one is made if the script has not led to one yet.
        // The system of equations may still be null at this point; renewSensitivityLinks passes on
        // the current one later.
        if (theAnalysisModel == nullptr)
            theAnalysisModel = new AnalysisModel();
        // Deleting a null pointer does nothing, so the first call needs no test. Until the
        // reassignments below, theSensitivityIntegrator and the algorithm may still refer to the
        // deleted object, so nothing may use them in between.
        delete theStaticSensitivityIntegrator;
        theStaticSensitivityIntegrator = isStatic ? new StaticSensitivityIntegrator(theAnalysisModel, theSOE)
                                                  : new NewStaticSensitivityIntegrator(theAnalysisModel, theSOE);
        theSensitivityIntegrator = theStaticSensitivityIntegrator;
        // an existing algorithm follows the new integrator, never the deleted one
        if (theSensitivityAlgorithm != nullptr)
            theSensitivityAlgorithm->setLinks(theAlgorithm, theSensitivityIntegrator);
        SkippedWords::warnRest("sensitivityIntegrator", "", argc, argv, 2);
        return TCL_OK;
    }
    if (argc >= 2 && std::strcmp(argv[1], "-definedAbove") == 0) {
        SensitivityIntegrator *defined = definedTransientSensitivityIntegrator();
        // Refused before anything is assigned, so the integrator chosen earlier stays in force.
        if (defined == nullptr) {
            errorStream << "ERROR: No sensitivity integrator has been specified. " << "\n";
            return TCL_ERROR;
        }
        if (theSensitivityAlgorithm != nullptr)
            theSensitivityAlgorithm->setLinks(theAlgorithm, defined);
        theSensitivityIntegrator = defined;
        SkippedWords::warnRest("sensitivityIntegrator", "", argc, argv, 2);
        return TCL_OK;
    }
    errorStream << "WARNING: Invalid type of sensitivity integrator." << "\n";
    return TCL_ERROR;
}

// All checks come before the first change: a refused command leaves the existing algorithm, its
// links and the removal record as they were.
static int TclCommand_sensitivityAlgorithm(ClientData, Tcl_Interp *, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "ERROR: Wrong number of parameters to sensitivity algorithm." << "\n";
        return TCL_ERROR;
    }
    if (ReliabilityCommandSet::current() == nullptr) {
        errorStream << "The command 'reliability' needs to be issued before " << "\n"
                    << " the sensitivity algorithm can be created." << "\n";
        return TCL_ERROR;
    }
    // The pointer can also be null after an earlier choice, because renewSensitivityLinks drops an
    // integrator whose scheme was replaced.
    if (theSensitivityIntegrator == nullptr) {
        errorStream << "The sensitivity integrator needs to be instantiated before " << "\n"
                    << " the sensitivity algorithm can be created." << "\n";
        return TCL_ERROR;
    }
    // 1 stands for computing at each step and 2 for computing by command; the number is handed to
    // the algorithm, and only 1 attaches it to an analysis below.
    int analysisType;
    if (std::strcmp(argv[1], "-computeAtEachStep") == 0)
        analysisType = 1;
    else if (std::strcmp(argv[1], "-computeByCommand") == 0)
        analysisType = 2;
    else {
        errorStream << "Unknown sensitivity algorithm option: " << argv[1] << "\n";
        return TCL_ERROR;
    }
    // every parameter must be one direct differentiation can follow; a refused command keeps the
    // algorithm there was
    std::string refusal;
    if (!SensitivityAlgorithm::allDifferentiable(theDomain, refusal)) {
        errorStream << "WARNING sensitivityAlgorithm -- " << refusal.c_str() << "; no sensitivity algorithm is made\n";
        return TCL_ERROR;
    }
    // Deletes the old algorithm before its replacement is made. This also records a removal, which
    // the call after the construction cancels, since an algorithm exists again.
    removeSensitivityAlgorithm();
    theSensitivityAlgorithm =
        new SensitivityAlgorithm(&theDomain, theAlgorithm, theSensitivityIntegrator, analysisType);
    forgetRemovedSensitivityAlgorithm();
    // Has to follow the assignment, because the function tests theSensitivityAlgorithm.
    keepFactorsForSensitivity();
    if (analysisType == 1) {
        // One analysis at most gets the algorithm: the static one if it exists, then the transient
        // one, then the one with variable time steps.
        if (theStaticAnalysis != nullptr)
            theStaticAnalysis->setSensitivityAlgorithm(theSensitivityAlgorithm);
        else if (theTransientAnalysis != nullptr)
            theTransientAnalysis->setSensitivityAlgorithm(theSensitivityAlgorithm);
        else if (theVariableTimeStepAnalysis != nullptr)
            theVariableTimeStepAnalysis->setSensitivityAlgorithm(theSensitivityAlgorithm);
    }
    SkippedWords::warnRest("sensitivityAlgorithm", "", argc, argv, 2);
    return TCL_OK;
}

// A failed computation (its message already written) is a Tcl error, and so is a call without a
// sensitivity algorithm (none made, or removed by wipeAnalysis or wipe), which would compute nothing.
static int TclCommand_computeGradients(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("computeGradients", "", argc, argv, 1);
    if (theSensitivityAlgorithm == nullptr) {
        errorStream << "WARNING computeGradients - there is no sensitivity algorithm (sensitivityAlgorithm makes one, "
                       "wipeAnalysis and wipe remove it): no gradient is computed\n";
        // TCL_STATIC lets Tcl keep the pointer without copying, which is right for a literal.
        Tcl_SetResult(interp, const_cast<char *>("computeGradients - no sensitivity algorithm"), TCL_STATIC);
        return TCL_ERROR;
    }
    // A negative answer is the only sign of failure.
    if (theSensitivityAlgorithm->computeSensitivities() < 0) {
        Tcl_SetResult(interp, const_cast<char *>("computeGradients - the sensitivity computation failed"),
                      TCL_STATIC);
        return TCL_ERROR;
    }
    return TCL_OK;
}

enum class NodeQuantity { Disp, Vel, Accel };

// Common body of the three node commands, which differ only in the name used in messages and in
// the quantity read. The stale test comes after the node is found, so a wrong node tag is reported
// as such even when the derivatives are out of date.
static int nodeSensitivityQuery(Tcl_Interp *interp, int argc, const char **argv, const char *name,
                                NodeQuantity what) {
    if (argc < 4) {
        std::string usage = std::string("WARNING want - ") + name + " nodeTag? dof? paramTag?\n";
        // The text lives in a local string, so TCL_VOLATILE is needed: it makes Tcl copy the text
        // before the string is destroyed.
        Tcl_SetResult(interp, const_cast<char *>(usage.c_str()), TCL_VOLATILE);
        return TCL_ERROR;
    }
    static const char *argNames[] = {"nodeTag? ", "dof? ", "paramTag? "};
    int values[3];
    for (int i = 0; i < 3; i++) {
        // argv[0] is the command name, so value i comes from word i + 1: "sensNodeDisp 4 2 7"
        // gives node 4, dof 2 and parameter 7.
        if (Tcl_GetInt(interp, argv[i + 1], &values[i]) != TCL_OK) {
            errorStream << "WARNING " << name << " nodeTag? dof? paramTag? - could not read " << argNames[i]
                        << "\n";
            return TCL_ERROR;
        }
    }
    Node *theNode = theDomain.getNode(values[0]);
    if (theNode == nullptr) {
        errorStream << name << ": node " << values[0] << " not found" << "\n";
        return TCL_ERROR;
    }
    if (staleDerivatives(name))
        return TCL_ERROR;
    // The script counts degrees of freedom from 1, and the node is later given the number
    // unchanged, so 1 and getDofCount() are both allowed.
    if (values[1] < 1 || values[1] > theNode->getDofCount()) {
        errorStream << name << ": dof " << values[1] << " out of range for node " << values[0] << "\n";
        return TCL_ERROR;
    }
    Parameter *theParam = theDomain.getParameter(values[2]);
    if (theParam == nullptr) {
        errorStream << name << ": parameter " << values[2] << " not found" << "\n";
        return TCL_ERROR;
    }
    // The node stores derivatives by gradient index, not by the parameter tag the script names, so
    // the tag has to be translated first.
    int gradIndex = theParam->getGradIndex();
    double value = 0.0;
    switch (what) {
    case NodeQuantity::Disp:
        value = theNode->getDispSensitivity(values[1], gradIndex);
        break;
    case NodeQuantity::Vel:
        value = theNode->getVelSensitivity(values[1], gradIndex);
        break;
    case NodeQuantity::Accel:
        value = theNode->getAccelSensitivity(values[1], gradIndex);
        break;
    }
    SkippedWords::warnRest(name, values[0], argc, argv, 4);
    setNumberResult(interp, value);
    return TCL_OK;
}

static int TclCommand_sensNodeDisp(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return nodeSensitivityQuery(interp, argc, argv, "sensNodeDisp", NodeQuantity::Disp);
}
static int TclCommand_sensNodeVel(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return nodeSensitivityQuery(interp, argc, argv, "sensNodeVel", NodeQuantity::Vel);
}
static int TclCommand_sensNodeAccel(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return nodeSensitivityQuery(interp, argc, argv, "sensNodeAccel", NodeQuantity::Accel);
}

// The one parameter whose derivatives an element query forms: every other is made inactive.
static void activateOnly(Domain &domain, Parameter &theParam) {
    ParameterIter &params = domain.getParameters();
    Parameter *aParam;
    while ((aParam = params()) != nullptr)
        aParam->activate(false);
    // Comes after the loop, which has switched this parameter off together with the others.
    theParam.activate(true);
}

// Reads one entry of a section's force derivative through the element's response mechanism. The
// response object is created for this query alone, and each way out after its creation has to
// delete it.
static int TclCommand_sensSectionForce(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 5) {
        Tcl_SetResult(interp, const_cast<char *>("WARNING want - sensSectionForce eleTag? secNum? dof? paramTag?\n"),
                      TCL_STATIC);
        return TCL_ERROR;
    }
    static const char *argNames[] = {"eleTag? ", "secNum? ", "dof? ", "paramTag? "};
    int values[4];
    for (int i = 0; i < 4; i++) {
        if (Tcl_GetInt(interp, argv[i + 1], &values[i]) != TCL_OK) {
            errorStream << "WARNING sensSectionForce eleTag? secNum? dof? paramTag?- could not read " << argNames[i]
                        << "\n";
            return TCL_ERROR;
        }
    }
    // The parameter is looked up before anything is deactivated, so a bad tag changes nothing.
    Parameter *theParam = theDomain.getParameter(values[3]);
    if (theParam == nullptr) {
        errorStream << "sensSectionForce: parameter " << values[3] << " not found" << "\n";
        return TCL_ERROR;
    }
    // Stands before activateOnly, so a refused query leaves the active parameters as they were.
    if (staleDerivatives("sensSectionForce"))
        return TCL_ERROR;
    activateOnly(theDomain, *theParam);
    int gradIndex = theParam->getGradIndex();

    Element *theElement = theDomain.getElement(values[0]);
    if (theElement == nullptr) {
        errorStream << "WARNING sensSectionForce element with tag " << values[0] << " not found in domain " << "\n";
        return TCL_ERROR;
    }
    // setResponse takes its request as words, so the section number becomes text again. The string
    // is a named variable because the array keeps a pointer into it.
    std::string secText = std::to_string(values[1]);
    const char *words[] = {"section", secText.c_str(), "dsdh"};
    DummyStream dummy;
    // an element without such a derivative is refused: "0.0" would pass for a derivative
    Response *theResponse = theElement->setResponse(words, 3, dummy);
    // The null test comes first, so an element that offers no response is not asked for a
    // derivative. Both cases share the branch, and deleting a null pointer there does nothing.
    if (theResponse == nullptr || theResponse->getResponseSensitivity(gradIndex) < 0) {
        errorStream << "WARNING sensSectionForce - element " << values[0]
                    << " gives no derivative of the forces of section " << values[1] << "\n";
        delete theResponse;
        return TCL_ERROR;
    }
    // Refers to data inside the response, so it is valid only until the response is deleted.
    const Vector &data = theResponse->getInformation().getData();
    if (values[2] < 1 || values[2] > data.Size()) {
        errorStream << "sensSectionForce: dof " << values[2] << " out of range for section " << values[1]
                    << " of element " << values[0] << "\n";
        delete theResponse;
        return TCL_ERROR;
    }
    // Copied out before the delete. The script's dof 1 is entry 0 of the vector.
    double value = data(values[2] - 1);
    delete theResponse;
    SkippedWords::warnRest("sensSectionForce", values[0], argc, argv, 5);
    setNumberResult(interp, value);
    return TCL_OK;
}

// Short form that passes zero for both starting counts of the Reach.
bool refuseUndifferentiable(Parameter &theParam, const char *command) {
    return refuseUndifferentiable(theParam, command, 0, 0);
}

// True means that the caller has to give up its addition. Without an algorithm nothing is refused
// here, because sensitivityAlgorithm tests all parameters itself when it makes one.
bool refuseUndifferentiable(Parameter &theParam, const char *command, int sinceComponents, int sinceTargets) {
    if (theSensitivityAlgorithm == nullptr)
        return false;
    std::string why;
    if (theParam.isDifferentiable(why, Parameter::Reach{sinceComponents, sinceTargets}))
        return false;
    errorStream << "WARNING " << command << " " << theParam.getTag() << " -- ";
    const std::string words = theParam.describe();
    // A parameter may have no description; the test keeps an empty one from leaving a second space
    // in the message.
    if (!words.empty())
        errorStream << words.c_str() << " ";
    errorStream << "cannot be differentiated: " << why.c_str()
                << "; nothing is added while a sensitivity algorithm is defined\n";
    return true;
}

// sensEleForce eleTag dof paramTag: entry dof of the derivative of the element's resisting force
// at the converged state, dP/dθ = ∂P/∂θ|u + K_T du/dθ; the parameter is active only for the query.
static int TclCommand_sensEleForce(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 4) {
        Tcl_SetResult(interp, const_cast<char *>("WARNING want - sensEleForce eleTag? dof? paramTag?\n"), TCL_STATIC);
        return TCL_ERROR;
    }
    static const char *argNames[] = {"eleTag? ", "dof? ", "paramTag? "};
    int values[3];
    for (int i = 0; i < 3; i++) {
        if (Tcl_GetInt(interp, argv[i + 1], &values[i]) != TCL_OK) {
            errorStream << "WARNING sensEleForce eleTag? dof? paramTag? - could not read " << argNames[i] << "\n";
            return TCL_ERROR;
        }
    }
    Element *theElement = theDomain.getElement(values[0]);
    if (theElement == nullptr) {
        errorStream << "sensEleForce: element " << values[0] << " not found" << "\n";
        return TCL_ERROR;
    }
    // Limits the dof to 1 ... getDofCount(), which the final read depends on when it subtracts 1.
    if (values[1] < 1 || values[1] > theElement->getDofCount()) {
        errorStream << "sensEleForce: dof " << values[1] << " out of range for element " << values[0] << "\n";
        return TCL_ERROR;
    }
    Parameter *theParam = theDomain.getParameter(values[2]);
    if (theParam == nullptr) {
        errorStream << "sensEleForce: parameter " << values[2] << " not found" << "\n";
        return TCL_ERROR;
    }
    std::string why;
    // Tested here whether or not an algorithm exists, unlike in refuseUndifferentiable, since the
    // element is about to form the derivative itself.
    if (!theParam->isDifferentiable(why)) {
        errorStream << "sensEleForce: parameter " << values[2] << " cannot be differentiated: " << why.c_str() << "\n";
        return TCL_ERROR;
    }
    if (staleDerivatives("sensEleForce"))
        return TCL_ERROR;
    // Placed after the last refusal, so a query that is turned down does not change which
    // parameters are active.
    activateOnly(theDomain, *theParam);
    // Starts empty and is filled by the element.
    Vector dP;
    theElement->getResistingForceTotalSensitivity(theParam->getGradIndex(), dP);
    // Ends the query with no parameter active, as activateOnly has already switched off the
    // others; those are not switched back on.
    theParam->activate(false);
    SkippedWords::warnRest("sensEleForce", values[0], argc, argv, 4);
    setNumberResult(interp, dP(values[1] - 1));
    return TCL_OK;
}

namespace {
struct SensitivityCommandEntry {
    const char *name;
    Tcl_CmdProc *proc;
};
// Registration and the list of names are both taken from this table, so a new command needs one
// line here. The three commands that make, link or run sensitivity objects are wrapped in
// notInsideAnother; the queries are entered directly.
const SensitivityCommandEntry sensitivityCommandTable[] = {
    {"sensEleForce", TclCommand_sensEleForce},
    {"computeGradients", notInsideAnother<TclCommand_computeGradients>},
    {"sensitivityAlgorithm", notInsideAnother<TclCommand_sensitivityAlgorithm>},
    {"sensitivityIntegrator", notInsideAnother<TclCommand_sensitivityIntegrator>},
    {"sensNodeDisp", TclCommand_sensNodeDisp},
    {"sensNodeVel", TclCommand_sensNodeVel},
    {"sensNodeAccel", TclCommand_sensNodeAccel},
    {"sensSectionForce", TclCommand_sensSectionForce},
};
}  // namespace

// Gives the names in the order of the table.
std::vector<std::string> sensitivityCommandNames() {
    std::vector<std::string> names;
    for (const SensitivityCommandEntry &entry : sensitivityCommandTable)
        names.push_back(entry.name);
    return names;
}

void registerSensitivityCommands(Tcl_Interp *interp) {
    for (const SensitivityCommandEntry &entry : sensitivityCommandTable)
        ReasonedCommand::create(interp, entry.name, entry.proc);
    // Only the pointers are cleared here; deleting the objects is the work of
    // dropSensitivityObjects.
    theSensitivityAlgorithm = nullptr;
    theSensitivityIntegrator = nullptr;
}

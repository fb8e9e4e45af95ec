// The model commands that make and drive parameters: parameter, addToParameter,
// updateParameter (one body, told apart by the command word) and updateMaterials.

#include <cstdio>
#include "interpreter/ScriptLocation.h"
#include "interpreter/ModelTags.h"
#include <cstring>
#include <tcl.h>
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/DomainComponent.h"
#include "domain/Element.h"
#include "domain/MatParameter.h"
#include "domain/Node.h"
#include "domain/NodeResponseParameter.h"
#include "domain/Parameter.h"
#include "domain/pattern/LoadPattern.h"
#include "material/nd/NDMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/ShellState.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "core/SensitivityAudit.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "interpreter/sensitivity/SensitivityShell.h"
#include "reliability/domain/RVParameter.h"
#include "reliability/domain/ReliabilityDomain.h"

namespace {

Domain &commandDomain() { return activeDomain != nullptr ? *activeDomain : theDomain; }

void setTagResult(Tcl_Interp *interp, int tag) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%d", tag);
    Tcl_SetResult(interp, buffer, TCL_VOLATILE);
}

// Hands the new parameter to the domain; a refused one is deleted and the command fails.
int addToDomain(Tcl_Interp *interp, Domain &theDomain, Parameter *theParameter, int tag) {
    if (!theDomain.addParameter(theParameter)) {
        delete theParameter;
        return TCL_ERROR;
    }
    setTagResult(interp, tag);
    return TCL_OK;
}

// Reads an integer or a real word of a parameter command; a word that is no number is named in a
// warning (after Tcl's own conversion message, which stays in the result).
bool readTag(Tcl_Interp *interp, const char *command, const char *what, const char *word, int &value) {
    if (Tcl_GetInt(interp, word, &value) == TCL_OK)
        return true;
    errorStream << "WARNING " << command << " -- invalid " << what << " " << word << "\n";
    return false;
}

bool readValue(Tcl_Interp *interp, const char *command, int paramTag, const char *word, double &value) {
    if (Tcl_GetDouble(interp, word, &value) == TCL_OK)
        return true;
    errorStream << "WARNING " << command << " " << paramTag << " -- invalid parameter value " << word << "\n";
    return false;
}

// A parameter offered to an object registers a target with it when the object knows the words;
// one that registered nothing would hold a value no update reaches and a derivative of zero.
void reportNoTarget(const char *command, int paramTag, DomainComponent *theObject, const char **words, int numWords,
                    const char *consequence) {
    errorStream << "WARNING " << command << " " << paramTag << " -- " << SensitivityAudit::name(theObject).c_str()
                << " has nothing that answers to \"";
    for (int i = 0; i < numWords; i++)
        errorStream << (i > 0 ? " " : "") << words[i];
    errorStream << "\"; " << consequence << "\n";
}

int parameterCommand(Tcl_Interp *interp, int argc, const char **argv) {
    Domain &theDomain = commandDomain();
    if (argc < 2) {
        errorStream << "WARNING need to specify a parameter tag\n";
        errorStream
            << "Want: parameter tag <specific parameter args> .. see manual for valid parameter types and "
               "arguments\n";
        return TCL_ERROR;
    }
    const char *command = argv[0];
    int paramTag;
    if (!readTag(interp, command, "parameter tag", argv[1], paramTag)) return TCL_ERROR;
    Parameter *theParameter = theDomain.getParameter(paramTag);
    bool isParameter = std::strcmp(argv[0], "parameter") == 0;
    bool isAddTo = std::strcmp(argv[0], "addToParameter") == 0;
    bool isUpdate = std::strcmp(argv[0], "updateParameter") == 0;
    // the parameters carry a running reliability analysis's variables into the model
    if ((isParameter || isAddTo) && ReliabilityCommandSet::refusedWhileAnalysisRuns(command)) return TCL_ERROR;
    if (isParameter && theParameter != nullptr) {
        ModelTags::reportGivenTwice("a parameter", paramTag);
        return TCL_ERROR;
    }

    // parameter tag [value]
    if (isParameter && (argc == 2 || argc == 3)) {
        double value = 0.0;
        if (argc == 3 && !readValue(interp, command, paramTag, argv[2], value)) return TCL_ERROR;
        Parameter *newParameter = new Parameter(paramTag, nullptr, nullptr, 0);
        if (argc == 3) newParameter->setValue(value);
        return addToDomain(interp, theDomain, newParameter, paramTag);
    }

    // parameter tag node nodeTag disp dof
    if (isParameter && argc >= 6 && std::strcmp(argv[2], "node") == 0 && std::strcmp(argv[4], "disp") == 0) {
        int nodeTag, dof;
        if (!readTag(interp, command, "node tag", argv[3], nodeTag)) return TCL_ERROR;
        if (!readTag(interp, command, "dof", argv[5], dof)) return TCL_ERROR;
        Node *theNode = theDomain.getNode(nodeTag);
        if (theNode == nullptr) {
            ModelTags::reportMissing("node", nodeTag);
            return TCL_ERROR;
        }
        if (dof < 1 || dof > theNode->getDofCount()) {
            errorStream << "WARNING parameter -- invalid dof " << dof << " for node " << nodeTag << "\n";
            return TCL_ERROR;
        }
        SkippedWords::warnRest("parameter", paramTag, argc, argv, 6);
        return addToDomain(interp, theDomain, new NodeResponseParameter(paramTag, theNode, 1, dof), paramTag);
    }

    if (isUpdate) {
        if (theParameter == nullptr) {
            ModelTags::reportMissing("parameter", paramTag);
            return TCL_ERROR;
        }
        double newValue;
        if (argc < 3 || Tcl_GetDouble(interp, argv[2], &newValue) != TCL_OK) {
            errorStream << "WARNING updateParameter -- invalid parameter value\n";
            return TCL_ERROR;
        }
        // as parameter and addToParameter refuse a parameter that would reach nothing
        if (theParameter->lostItsObjects()) {
            errorStream << "WARNING updateParameter " << paramTag
                        << " -- the parameter reaches no object of the model: those it was given have been "
                           "removed; nothing is updated\n";
            return TCL_ERROR;
        }
        theParameter->update(newValue);
        SkippedWords::warnRest("updateParameter", paramTag, argc, argv, 3);
        return TCL_OK;
    }

    if (!isParameter && !isAddTo) {
        errorStream << "WARNING parameter -- unknown command " << argv[0] << "\n";
        return TCL_ERROR;
    }

    // parameter|addToParameter tag [randomVariable rvTag] object objectTag words...
    int k = 2;
    RandomVariable *theRV = nullptr;
    if (argc > 2 && std::strstr(argv[2], "randomVariable") != nullptr) {
        int rvTag;
        if (argc < 4) {
            errorStream << "WARNING parameter -- insufficient number of arguments for parameter with tag "
                        << paramTag << "\n";
            return TCL_ERROR;
        }
        if (!readTag(interp, command, "random variable tag", argv[3], rvTag)) return TCL_ERROR;
        ReliabilityCommandSet *reliability = ReliabilityCommandSet::current();
        if (reliability == nullptr) {
            errorStream << "ERROR parameter " << paramTag << " -- reliability domain has not been created"
                        << "\n";
            return TCL_ERROR;
        }
        theRV = reliability->getReliabilityDomain()->getRandomVariablePtr(rvTag);
        if (theRV == nullptr) {
            ModelTags::reportMissing("random variable", rvTag);
            return TCL_ERROR;
        }
        k = 4;
    }

    DomainComponent *theObject = nullptr;
    const char **words = nullptr;
    int numWords = 0;
    if (k < argc) {
        const char *keyword = argv[k];
        int kind = std::strstr(keyword, "element") != nullptr       ? 1
                   : std::strstr(keyword, "node") != nullptr        ? 2
                   : std::strstr(keyword, "loadPattern") != nullptr ? 3
                                                                    : 0;
        if (kind == 0) {
            errorStream << "WARNING - unable to assign parameter to object of type " << keyword << "\n";
            return TCL_ERROR;
        }
        if (k + 1 >= argc) {
            errorStream << "WARNING parameter -- insufficient number of arguments for parameter with tag "
                        << paramTag << "\n";
            return TCL_ERROR;
        }
        static const char *what[] = {"", "element", "node", "load pattern"};
        int objectTag;
        if (Tcl_GetInt(interp, argv[k + 1], &objectTag) != TCL_OK) {
            errorStream << "WARNING parameter -- invalid " << what[kind] << " tag\n";
            return TCL_ERROR;
        }
        if (kind == 1)
            theObject = theDomain.getElement(objectTag);
        else if (kind == 2)
            theObject = theDomain.getNode(objectTag);
        else
            theObject = theDomain.getLoadPattern(objectTag);
        // a parameter of an object the model does not hold would reach nothing
        if (theObject == nullptr) {
            ModelTags::reportMissing(what[kind], objectTag);
            return TCL_ERROR;
        }
        words = argv + k + 2;
        numWords = argc - (k + 2);
        // A pulse of a random-process series needs its kick-in time, as a number.
        if (numWords > 0 && std::strstr(words[0], "randomProcessDiscretizer") != nullptr) {
            double kickIn;
            if (numWords < 2 || Tcl_GetDouble(interp, words[1], &kickIn) != TCL_OK) {
                errorStream << "WARNING parameter -- invalid kick-in time "
                            << (numWords < 2 ? "(none)" : words[1]) << " after -randomProcessDiscretizer for parameter "
                            << paramTag << "\n";
                return TCL_ERROR;
            }
        }
    }
    const bool pulse = numWords > 0 && std::strstr(words[0], "randomProcessDiscretizer") != nullptr;

    if (isParameter) {
        Parameter *newParameter = numWords > 0 ? new Parameter(paramTag, theObject, words, numWords)
                                               : new Parameter(paramTag, nullptr, nullptr, 0);
        const bool reachesNothing = numWords > 0 && newParameter->getNumTargets() == 0;
        if (theRV != nullptr) newParameter = new RVParameter(paramTag, theRV, newParameter);
        if (refuseUndifferentiable(*newParameter, "parameter")) {
            delete newParameter;
            return TCL_ERROR;
        }
        if (reachesNothing) {
            if (pulse)
                errorStream << "WARNING parameter -- load pattern " << argv[k + 1]
                            << " has no random-process series to take the pulse of parameter " << paramTag << "\n";
            else
                reportNoTarget(command, paramTag, theObject, words, numWords, "no parameter is made");
            delete newParameter;
            return TCL_ERROR;
        }
        return addToDomain(interp, theDomain, newParameter, paramTag);
    }

    // addToParameter
    if (theParameter == nullptr) {
        ModelTags::reportMissing("parameter", paramTag);
        return TCL_ERROR;
    }
    if (k >= argc) {
        errorStream << "WARNING addToParameter -- insufficient number of arguments for parameter with tag "
                    << paramTag << "\n";
        return TCL_ERROR;
    }
    const Parameter::Reach before = theParameter->reachMark();
    const int added = theParameter->addComponent(theObject, words, numWords);
    if (refuseUndifferentiable(*theParameter, "addToParameter", before.components, before.targets)) {
        theParameter->withdrawTo(before);
        return TCL_ERROR;
    }
    // an object that took none of the words leaves the parameter as it was
    if (added < 0) {
        theParameter->withdrawTo(before);
        if (pulse)
            errorStream << "WARNING addToParameter -- load pattern " << argv[k + 1]
                        << " has no random-process series to take the pulse of parameter " << paramTag << "\n";
        else
            reportNoTarget(command, paramTag, theObject, words, numWords, "nothing is added");
        return TCL_ERROR;
    }
    return TCL_OK;
}

}  // namespace

int TclModelBuilder_parameter(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return parameterCommand(interp, argc, argv);
}

int TclModelBuilder_addToParameter(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return parameterCommand(interp, argc, argv);
}

int TclModelBuilder_updateParameter(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return parameterCommand(interp, argc, argv);
}

// updateMaterials -material matTag name value [-parameter paramTag]: one named constant of every
// copy of a material, through a MatParameter. The parameter tag defaults to the first tag above
// the number of parameters that is free.
int TclModelBuilder_updateMaterials(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    Domain &theDomain = commandDomain();
    if (argc <= 4) {
        errorStream << "WARNING updateMaterials - insufficient number of arguments\n";
        errorStream << "Want: updateMaterials -material matTag? name? value? <-parameter paramTag?>\n";
        return TCL_ERROR;
    }
    if (std::strcmp(argv[1], "-material") != 0) {
        errorStream << "WARNING updateMaterials - only -material is accepted, not " << argv[1] << "\n";
        return TCL_ERROR;
    }
    int materialTag;
    if (Tcl_GetInt(interp, argv[2], &materialTag) != TCL_OK) {
        errorStream << "WARNING updateMaterials - invalid material tag " << argv[2] << "\n";
        return TCL_ERROR;
    }
    int paramTag = theDomain.getNumParameters() + 1;
    while (theDomain.getParameter(paramTag) != nullptr) paramTag++;
    if (argc > 5 && std::strcmp(argv[5], "-parameter") == 0) {
        if (argc < 7 || Tcl_GetInt(interp, argv[6], &paramTag) != TCL_OK) {
            errorStream << "WARNING updateMaterials - invalid parameter tag\n";
            return TCL_ERROR;
        }
    }

    // read the value before anything is added to the domain
    int intValue = 0;
    double doubleValue = 0.0;
    bool isInt = Tcl_GetInt(interp, argv[4], &intValue) == TCL_OK;
    Tcl_ResetResult(interp);
    if (!isInt && Tcl_GetDouble(interp, argv[4], &doubleValue) != TCL_OK) {
        errorStream << "WARNING updateMaterials - could not read the value " << argv[4] << "\n";
        return TCL_ERROR;
    }
    Tcl_ResetResult(interp);

    // A material tag that names no material at all: some elements answer a word for themselves (a
    // truss its area A, for any material tag), so the probe below would find them and change them
    // under a material the script never defined.
    if (findUniaxialMaterial(materialTag) == nullptr &&
        (activeModelBuilder == nullptr || activeModelBuilder->getNDMaterial(materialTag) == nullptr)) {
        errorStream << "WARNING updateMaterials - no uniaxialMaterial or nDMaterial " << materialTag
                    << " is defined; nothing is updated" << scriptLocation().c_str() << "\n";
        return TCL_ERROR;
    }

    // a name that no copy of the material answers (a misspelt name, one the law does not have, or a
    // material no element holds) would leave a parameter that changes nothing: the elements are
    // asked first, by a parameter the domain does not hold, and the command is refused with nothing
    // added
    {
        MatParameter probe(paramTag, materialTag, argv[3]);
        probe.setDomain(&theDomain);
        if (probe.getNumTargets() == 0) {
            errorStream << "WARNING updateMaterials - no copy of material " << materialTag << " answers to \""
                        << argv[3] << "\" (no element holds material " << materialTag
                        << ", or its law has no constant of that name); nothing is updated\n";
            return TCL_ERROR;
        }
    }
    MatParameter *theParameter = new MatParameter(paramTag, materialTag, argv[3]);
    if (!theDomain.addParameter(theParameter)) {
        errorStream << "WARNING updateMaterials - could not add parameter " << paramTag << " to the domain\n";
        delete theParameter;
        return TCL_ERROR;
    }
    int result = isInt ? theDomain.updateParameter(paramTag, intValue)
                       : theDomain.updateParameter(paramTag, doubleValue);
    if (result != 0) {
        errorStream << "WARNING updateMaterials - material " << materialTag << " did not accept " << argv[3]
                    << " = " << argv[4] << "\n";
        // a refused command leaves nothing behind: the parameter goes with it
        delete theDomain.removeParameter(paramTag);
        return TCL_ERROR;
    }
    const bool parameterGiven = argc > 5 && std::strcmp(argv[5], "-parameter") == 0;
    SkippedWords::warnRest("updateMaterials", materialTag, argc, argv, parameterGiven ? 7 : 5);
    return TCL_OK;
}

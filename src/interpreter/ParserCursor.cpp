/*
 * Fills the process-wide argument cursor and reads the running command's words through it. A
 * dispatcher first calls one of the two setters; the input routines then take words from argv at
 * position, which moves on by one for each word read, so the order of calls must follow the order
 * of the words. The remaining routines look up nodes, materials, sections and other model data,
 * several of them through the domain, builder or interpreter held in the cursor. Input and node
 * routines return -1 on failure.
 */
#include "interpreter/ParserCursor.h"
#include "interpreter/database/TclDatabaseCommands.h"

#include <cstring>
#include <string>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/crdtransf/CrdTransf.h"
#include "interpreter/ShellState.h"
#include "interpreter/TclModelBuilder.h"

#include "material/nd/NDMaterial.h"
#include "material/section/SectionForceDeformation.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"
#include "material/uniaxial/UniaxialMaterial.h"

ParserCursor theParserCursor;

// Replaces the whole cursor. Only pointers are stored, so the words must outlive the parsing.
// position is the index in argv of the first word to read: 2 skips argv[0] and argv[1]. A null
// builder is stored as well, and the builder queries below then refuse.
int setParserCursor(ClientData, Tcl_Interp *interp, int position, int argc, const char **argv, Domain *domain,
                    TclModelBuilder *builder) {
    theParserCursor.interp = interp;
    theParserCursor.position = position;
    theParserCursor.argc = argc;
    theParserCursor.argv = argv;
    theParserCursor.domain = domain;
    theParserCursor.builder = builder;
    return 0;
}

// The builder left by an earlier command stays in force for TVL_GetNDMaterial, TVL_GetSection,
// TVL_GetNDM and TVL_GetNDF; it is null when nothing has stored one.
int setParserCursorKeepBuilder(ClientData, Tcl_Interp *interp, int position, int argc, const char **argv,
                               Domain *domain) {
    theParserCursor.interp = interp;
    theParserCursor.position = position;
    theParserCursor.argc = argc;
    theParserCursor.argv = argv;
    theParserCursor.domain = domain;
    return 0;
}

const char *getInterpWorkingDirectory(Tcl_Interp *interp) {
    // Static, so the returned pointer stays valid after the DString is freed.
    static std::string workingDirectory;
    Tcl_DString buffer;
    Tcl_DStringInit(&buffer);
    const char *cwd = interp != nullptr ? Tcl_GetCwd(interp, &buffer) : nullptr;
    // A directory the interpreter cannot tell is reported as the relative ".".
    workingDirectory = cwd != nullptr ? cwd : ".";
    Tcl_DStringFree(&buffer);
    return workingDirectory.c_str();
}

extern "C" {

// With argc 5 and position 2, three words remain: argv[2] to argv[4].
int TVL_GetRemainingInputCount() { return theParserCursor.argc - theParserCursor.position; }

// Stops at the first word that is missing or not an integer. The values before it stay in data and
// their words stay consumed: asking for 3 from `4 7 x` stores 4 and 7, leaves position on x and
// returns -1.
int TVL_GetIntInput(int *numData, int *data) {
    int n = *numData;
    for (int i = 0; i < n; i++) {
        ParserCursor &c = theParserCursor;
        // The bounds test comes first, so a missing word is not looked up in argv. On a bad word
        // Tcl_GetInt leaves its own message in the interpreter's result.
        if (c.position >= c.argc || c.interp == nullptr ||
            Tcl_GetInt(c.interp, c.argv[c.position], &data[i]) != TCL_OK) {
            errorStream << "TVL_GetIntInput -- error reading " << c.position << "\n";
            return -1;
        }
        c.position++;
    }
    return 0;
}

// Keeps partial results and leaves position on the failing word, as TVL_GetIntInput does.
int TVL_GetDoubleInput(int *numData, double *data) {
    int n = *numData;
    for (int i = 0; i < n; i++) {
        ParserCursor &c = theParserCursor;
        if (c.position >= c.argc || c.interp == nullptr ||
            Tcl_GetDouble(c.interp, c.argv[c.position], &data[i]) != TCL_OK) {
            errorStream << "TVL_GetDoubleInput -- error reading " << c.position << "\n";
            return -1;
        }
        c.position++;
    }
    return 0;
}

int TVL_GetStringInput(char *buffer, int size) {
    ParserCursor &c = theParserCursor;
    if (c.position >= c.argc) {
        errorStream << "TVL_GetStringInput -- error reading " << c.position << "\n";
        return -1;
    }
    const char *word = c.argv[c.position];
    size_t length = strlen(word);
    // size leaves out the terminating null: a four-letter word fits size 4 and writes five bytes.
    // The negative test must precede the cast, which would turn -1 into a huge limit.
    if (size < 0 || length > static_cast<size_t>(size)) {
        errorStream << "TVL_GetStringInput -- passed array too small " << c.position << "\n";
        return -1;
    }
    memcpy(buffer, word, length + 1);
    c.position++;
    return 0;
}

// Sizes the copy from the word itself, so the caller sets no length limit; when no word is left,
// *copy is not touched.
int TVL_CopyStringInput(char **copy) {
    ParserCursor &c = theParserCursor;
    if (c.position >= c.argc) {
        errorStream << "TVL_GetStringInput -- error reading " << c.position << "\n";
        return -1;
    }
    const char *word = c.argv[c.position];
    size_t length = strlen(word);
    *copy = new char[length + 1];
    memcpy(*copy, word, length + 1);
    c.position++;
    return 0;
}

int TVL_ReportMessage(const char *message) {
    errorStream << message << "\n";
    return 0;
}
}

// Copies one node vector into the caller's array after the tag and size checks.
static int copyNodeVector(int nodeTag, int size, double *data, const char *noNodeMsg, const char *sizeMsg,
                          const Vector &(Node::*getter)()) {
    // Commands that set the cursor without a Domain (system, integrator) leave the process's one model.
    Domain *domain = theParserCursor.domain != nullptr ? theParserCursor.domain : &theDomain;
    Node *node = domain != nullptr ? domain->getNode(nodeTag) : nullptr;
    if (node == nullptr) {
        errorStream << noNodeMsg << nodeTag << "\n";
        return -1;
    }
    const Vector &values = (node->*getter)();
    // The size must match exactly: asking for 3 values from a vector of 2 fails and leaves data
    // untouched.
    if (values.Size() != size) {
        errorStream << sizeMsg;
        return -1;
    }
    for (int i = 0; i < size; i++)
        data[i] = values(i);
    return 0;
}

extern "C" {

int TVL_GetNodeCrd(int *nodeTag, int *sizeData, double *data) {
    return copyNodeVector(*nodeTag, *sizeData, data, "TVL_GetNodeCrd - no node with tag ",
                          "TVL_GetNodeCrd - crd size mismatch\n", &Node::getCoordinates);
}

int TVL_GetNodeDisp(int *nodeTag, int *sizeData, double *data) {
    return copyNodeVector(*nodeTag, *sizeData, data, "TVL_GetNodeDisp - no node with tag ",
                          "TVL_GetNodeDisp - crd size mismatch\n", &Node::getTrialDisp);
}

int TVL_GetNodeVel(int *nodeTag, int *sizeData, double *data) {
    return copyNodeVector(*nodeTag, *sizeData, data, "TVL_GetNodeVel - no node with tag ",
                          "TVL_GetNodeVel - crd size mismatch\n", &Node::getTrialVel);
}

int TVL_GetNodeAcc(int *nodeTag, int *sizeData, double *data) {
    return copyNodeVector(*nodeTag, *sizeData, data, "TVL_GetNodeAcc - no node with tag ",
                          "TVL_GetNodeAcc - accel size mismatch\n", &Node::getTrialAccel);
}

int TVL_GetNodeIncrDisp(int *nodeTag, int *sizeData, double *data) {
    return copyNodeVector(*nodeTag, *sizeData, data, "TVL_GetNodeIncrDisp - no node with tag ",
                          "TVL_GetNodeIncrDis - crd size mismatch\n", &Node::getStepDispIncrement);
}

int TVL_GetNodeIncrDeltaDisp(int *nodeTag, int *sizeData, double *data) {
    return copyNodeVector(*nodeTag, *sizeData, data, "TVL_GetNodeIncrDisp - no node with tag ",
                          "TVL_GetNodeIncrDis - crd size mismatch\n", &Node::getIterationDispIncrement);
}

UniaxialMaterial *TVL_GetUniaxialMaterial(int tag) {
    return getUniaxialMaterial(tag);
}

NDMaterial *TVL_GetNDMaterial(int tag) {
    if (theParserCursor.builder == nullptr) {
        errorStream << "TVL_GetNDMaterial - no model builder is set for this command\n";
        return nullptr;
    }
    return theParserCursor.builder->getNDMaterial(tag);
}

SectionForceDeformation *TVL_GetSection(int tag) {
    if (theParserCursor.builder == nullptr) {
        errorStream << "TVL_GetSection - no model builder is set for this command\n";
        return nullptr;
    }
    return theParserCursor.builder->getSection(tag);
}

// Extension routines reach the transformation registry of geomTransf.
CrdTransf *TVL_GetCrdTransf(int tag) { return getCrdTransf(tag); }

// 0 stands for a missing builder, so a caller must rule it out before sizing anything by the
// result.
int TVL_GetNDM() {
    if (theParserCursor.builder == nullptr) {
        errorStream << "TVL_GetNDM - no model builder is set for this command\n";
        return 0;
    }
    return theParserCursor.builder->getNDM();
}

int TVL_GetNDF() {
    if (theParserCursor.builder == nullptr) {
        errorStream << "TVL_GetNDF - no model builder is set for this command\n";
        return 0;
    }
    return theParserCursor.builder->getNDF();
}

// The datastore of the last `database` command, null before one and after `wipe`.
FE_Datastore *TVL_GetDatastore() { return currentDatastore(); }

// Gives "." while the cursor holds no interpreter.
const char *TVL_GetWorkingDirectory() { return getInterpWorkingDirectory(theParserCursor.interp); }
}

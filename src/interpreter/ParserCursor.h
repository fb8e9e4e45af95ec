#ifndef ParserCursor_h
#define ParserCursor_h

#include <tcl.h>

class Domain;
class TclModelBuilder;
class UniaxialMaterial;
class NDMaterial;
class SectionForceDeformation;
class CrdTransf;
class FE_Datastore;

// The argument cursor: one process-wide record of the words of the command being parsed and of the
// next word to read. Dispatchers set it; argument-cursor parsers and extension libraries read their
// words through the TVL_ routines below. It owns nothing and is never cleared, so a parser may use it
// only while the command that set it is running.
struct ParserCursor {
    Tcl_Interp *interp = nullptr;
    Domain *domain = nullptr;
    TclModelBuilder *builder = nullptr;
    const char **argv = nullptr;
    int position = 0;
    int argc = 0;
};

extern ParserCursor theParserCursor;

int setParserCursor(ClientData clientData, Tcl_Interp *interp, int position, int argc, const char **argv,
                    Domain *domain, TclModelBuilder *builder);
// The same, leaving the stored model builder as it was.
int setParserCursorKeepBuilder(ClientData clientData, Tcl_Interp *interp, int position, int argc,
                               const char **argv, Domain *domain);

// Asks the interpreter for its working directory; the buffer is process-wide and replaced by the next call.
const char *getInterpWorkingDirectory(Tcl_Interp *interp);

// Input routines. These are also handed to extension libraries (C linkage, plain function pointers).
extern "C" {
int TVL_GetRemainingInputCount();
int TVL_GetIntInput(int *numData, int *data);
int TVL_GetDoubleInput(int *numData, double *data);
int TVL_GetStringInput(char *buffer, int size);  // buffer must hold size + 1 bytes
int TVL_CopyStringInput(char **copy);             // new[]'d copy, released by the caller with delete[]
int TVL_ReportMessage(const char *message);

int TVL_GetNodeCrd(int *nodeTag, int *sizeData, double *data);
int TVL_GetNodeDisp(int *nodeTag, int *sizeData, double *data);
int TVL_GetNodeVel(int *nodeTag, int *sizeData, double *data);
int TVL_GetNodeAcc(int *nodeTag, int *sizeData, double *data);
int TVL_GetNodeIncrDisp(int *nodeTag, int *sizeData, double *data);
int TVL_GetNodeIncrDeltaDisp(int *nodeTag, int *sizeData, double *data);

UniaxialMaterial *TVL_GetUniaxialMaterial(int tag);
NDMaterial *TVL_GetNDMaterial(int tag);
SectionForceDeformation *TVL_GetSection(int tag);
CrdTransf *TVL_GetCrdTransf(int tag);
int TVL_GetNDM();
int TVL_GetNDF();
FE_Datastore *TVL_GetDatastore();
const char *TVL_GetWorkingDirectory();
}

#endif

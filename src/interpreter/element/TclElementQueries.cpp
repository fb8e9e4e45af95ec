// Global commands that hand element results back as the interpreter result: eleForce,
// eleResponse, eleNodes and the section queries of elements built from sections.
#include <string>

#include "core/DummyStream.h"
#include "core/ID.h"
#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Information.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ResultFormat.h"
#include "interpreter/ShellState.h"
#include "interpreter/SkippedWords.h"
#include "recorder/Response.h"

// Replaces the interpreter result with a copy of the text, so the caller's string may go out of
// scope afterwards. The length is passed explicitly, and empty text gives an empty result.
static void setResult(Tcl_Interp *interp, const std::string &text) {
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.data(), static_cast<int>(text.size())));
}

// The element of a query, or null with a warning that names the command and the tag.
static Element *queriedElement(const char *command, int tag) {
    Element *element = theDomain.getElement(tag);
    if (element == nullptr)
        errorStream << "WARNING " << command << " - no element with tag " << tag << " in the domain\n";
    return element;
}

// The response words as the warning quotes them.
static void writeWords(int argc, const char **argv) {
    // One space between words and none at either end, so the caller can put quotes directly around
    // them. With argc 0 nothing is written.
    for (int i = 0; i < argc; i++)
        errorStream << (i > 0 ? " " : "") << argv[i];
}

// Without a dof, or with one of zero or less, the result is the list of all force entries; a dof
// from 1 to the vector size gives that single number. For an element with 6 entries, dof 2 returns
// force(1), and dof 7 is an error.
int TclCommand_eleForce(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING want - eleForce eleTag? <dof?>\n";
        return TCL_ERROR;
    }
    // The default of -1 falls into the whole-vector branch below, so leaving out the dof and
    // passing 0 give the same result.
    int tag, dof = -1;
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK) {
        errorStream << "WARNING eleForce eleTag? dof? - could not read eleTag? \n";
        return TCL_ERROR;
    }
    if (argc > 2 && Tcl_GetInt(interp, argv[2], &dof) != TCL_OK) {
        errorStream << "WARNING eleForce eleTag? dof? - could not read dof? \n";
        return TCL_ERROR;
    }
    Element *element = queriedElement("eleForce", tag);
    if (element == nullptr)
        return TCL_ERROR;
    // Words 0 to 2 are the command, the tag and the optional dof, so unused words start at index
    // 3.
    SkippedWords::warnRest("eleForce", tag, argc, argv, 3);
    const Vector &force = element->getResistingForce();
    std::string text;
    if (dof <= 0) {
        for (int i = 0; i < force.Size(); i++)
            appendListNumber(text, force(i));
    } else if (dof <= force.Size()) {
        appendNumber(text, force(dof - 1));
    } else {
        errorStream << "WARNING eleForce " << tag << " " << dof << " - the element has " << force.Size()
                    << " force entries\n";
        return TCL_ERROR;
    }
    setResult(interp, text);
    return TCL_OK;
}

// Everything after the tag goes to the element unchanged and selects the response. The Response
// that comes back belongs to this function, so each return after a successful setResponse has to
// delete it.
int TclCommand_eleResponse(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING want - eleResponse eleTag? eleArgs...\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK) {
        errorStream << "WARNING eleResponse eleTag? eleArgs... - could not read eleTag? \n";
        return TCL_ERROR;
    }
    Element *element = queriedElement("eleResponse", tag);
    if (element == nullptr)
        return TCL_ERROR;
    DummyStream dummy;
    Response *response = element->setResponse(argv + 2, argc - 2, dummy);
    if (response == nullptr) {
        errorStream << "WARNING eleResponse " << tag << " - " << SensitivityAudit::name(element).c_str()
                    << " has no response \"";
        writeWords(argc - 2, argv + 2);
        errorStream << "\"\n";
        return TCL_ERROR;
    }
    // The response must be evaluated before its data are read below, as getInformation only hands
    // back what this call has stored. A negative return means that the evaluation failed.
    if (response->getResponse() < 0) {
        errorStream << "WARNING eleResponse " << tag << " - " << SensitivityAudit::name(element).c_str()
                    << " could not evaluate its response \"";
        writeWords(argc - 2, argv + 2);
        errorStream << "\"\n";
        delete response;
        return TCL_ERROR;
    }
    // This is a reference into the response, not a copy, so the numbers are turned into text
    // before the response is deleted.
    const Vector &data = response->getInformation().getData();
    std::string text;
    for (int i = 0; i < data.Size(); i++)
        appendListNumber(text, data(i));
    delete response;
    setResult(interp, text);
    return TCL_OK;
}

// An unknown tag isn't an error here, in contrast to eleForce and eleResponse: the command
// succeeds with an empty result. A script can tell a missing element by that empty string.
int TclCommand_eleNodes(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING want - eleNodes eleTag?\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK) {
        errorStream << "WARNING eleNodes eleTag? \n";
        return TCL_ERROR;
    }
    Element *element = theDomain.getElement(tag);
    SkippedWords::warnRest("eleNodes", tag, argc, argv, 2);
    std::string text;
    if (element != nullptr) {
        // Each tag is followed by a space, the last one included: nodes 3 and 7 give "3 7 ", which
        // Tcl still reads as a list of two elements.
        const ID &nodes = element->getNodeTags();
        for (int i = 0; i < nodes.Size(); i++)
            appendFormatted(text, "%d ", nodes(i));
    }
    setResult(interp, text);
    return TCL_OK;
}

// sectionForce, sectionDeformation, sectionLocation and sectionWeight: ask the element for a
// section response and return one entry of it; "0.0" when the element has none.
struct SectionQuery {
    // The command word as typed in the script, used in the usage text and the warnings.
    const char *name;
    const char *word;  // the response word
    bool withDof;      // force and deformation take eleTag secNum dof
};

// The two forms use secNum differently. `sectionForce 5 2 3` asks element 5 for "section 2 force"
// and returns data(2), the third entry. `sectionLocation 5 2` asks for "integrationPoints" alone
// and returns data(1), so there the section number is the index into the data.
static int sectionQuery(const SectionQuery &q, Tcl_Interp *interp, int argc, const char **argv) {
    // The count includes the command word: 4 for command, tag, section and dof, 3 without the dof.
    // It also serves below as the index of the first unused word.
    int needed = q.withDof ? 4 : 3;
    if (argc < needed) {
        std::string usage = std::string("WARNING want - ") + q.name + (q.withDof ? " eleTag? secNum? dof? \n"
                                                                                  : " eleTag? secNum? \n");
        // The usage text becomes the interpreter result, so a script can catch it; the other
        // warnings of this function go to the error stream.
        setResult(interp, usage);
        return TCL_ERROR;
    }
    const char *args = q.withDof ? " eleTag? secNum? dof? - could not read " : " eleTag? secNum? - could not read ";
    int tag, secNum, dof = 0;
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK) {
        errorStream << "WARNING " << q.name << args << "eleTag? \n";
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[2], &secNum) != TCL_OK) {
        errorStream << "WARNING " << q.name << args << "secNum? \n";
        return TCL_ERROR;
    }
    if (q.withDof && Tcl_GetInt(interp, argv[3], &dof) != TCL_OK) {
        errorStream << "WARNING " << q.name << args << "dof? \n";
        return TCL_ERROR;
    }
    Element *element = theDomain.getElement(tag);
    if (element == nullptr) {
        errorStream << "WARNING " << q.name << " element with tag " << tag << " not found in domain \n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest(q.name, tag, argc, argv, needed);
    DummyStream dummy;
    Response *response = nullptr;
    if (q.withDof) {
        // The response words are C strings, so the number is formatted into a local string that
        // stays alive through the setResponse call.
        std::string number = std::to_string(secNum);
        const char *words[3] = {"section", number.c_str(), q.word};
        response = element->setResponse(words, 3, dummy);
    } else {
        const char *words[1] = {q.word};
        response = element->setResponse(words, 1, dummy);
    }
    if (response == nullptr) {
        // TCL_STATIC tells Tcl to neither copy nor free the text, which is right for a string
        // literal. The cast is there because Tcl_SetResult takes a non-const pointer.
        Tcl_SetResult(interp, const_cast<char *>("0.0"), TCL_STATIC);
        return TCL_OK;
    }
    response->getResponse();
    const Vector &data = response->getInformation().getData();
    // Both kinds of index count from 1, while the vector counts from 0. An index of 0, a negative
    // one or one beyond the size is refused before data is touched.
    int index = q.withDof ? dof : secNum;
    if (index < 1 || index > data.Size()) {
        // data belongs to the response: report before the response goes
        errorStream << "WARNING " << q.name << " " << tag << " - " << (q.withDof ? "dof " : "secNum ") << index
                    << " is outside 1 to " << data.Size() << "\n";
        delete response;
        return TCL_ERROR;
    }
    // Copied out first, because data is gone once the response is deleted.
    const double value = data(index - 1);
    delete response;
    setNumberResult(interp, value);
    return TCL_OK;
}

int TclCommand_sectionForce(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    static const SectionQuery q = {"sectionForce", "force", true};
    return sectionQuery(q, interp, argc, argv);
}

int TclCommand_sectionDeformation(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    static const SectionQuery q = {"sectionDeformation", "deformation", true};
    return sectionQuery(q, interp, argc, argv);
}

// Takes no dof: the element returns one vector for the whole element, and secNum picks the entry.
int TclCommand_sectionLocation(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    static const SectionQuery q = {"sectionLocation", "integrationPoints", false};
    return sectionQuery(q, interp, argc, argv);
}

int TclCommand_sectionWeight(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    static const SectionQuery q = {"sectionWeight", "integrationWeights", false};
    return sectionQuery(q, interp, argc, argv);
}

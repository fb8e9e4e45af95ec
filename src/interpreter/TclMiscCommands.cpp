// Small global commands: Rayleigh damping, the timer, the error-stream precision, the process
// identity, tag lists, parameter values, setParameter and the initial-state switch.
#include <cstring>
#include "interpreter/ModelTags.h"
#include <string>
#include <vector>

#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/Parameter.h"
#include "domain/ParameterIter.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ResultFormat.h"
#include "interpreter/ShellState.h"
#include "interpreter/SkippedWords.h"

#include "core/Timer.h"

// Tcl copies the bytes into a new object, so the text may be a local string of the caller. The
// result object then belongs to the interpreter.
static void setResult(Tcl_Interp *interp, const std::string &text) {
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text.data(), static_cast<int>(text.size())));
}

// Sets the four damping factors through the domain, where setElementRayleighDampingFactors
// addresses a single element. Nothing is passed on until all four words have been read as numbers,
// so a bad third factor does not leave the first two applied.
int TclCommand_rayleigh(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 5) {
        errorStream << "WARNING rayleigh alphaM? betaK? betaK0? betaKc? - not enough arguments to command\n";
        return TCL_ERROR;
    }
    // The order matches argv[1] to argv[4] and the arguments of the domain call, so f[2] is
    // reported as betaK0.
    static const char *names[4] = {"alphaM? ", "betaK? ", "betaK0? ", "betaKc? "};
    double f[4];
    for (int i = 0; i < 4; i++)
        if (Tcl_GetDouble(interp, argv[1 + i], &f[i]) != TCL_OK) {
            errorStream << "WARNING rayleigh alphaM? betaK? betaK0? betaKc? - could not read " << names[i] << "\n";
            return TCL_ERROR;
        }
    theDomain.setRayleighDampingFactors(f[0], f[1], f[2], f[3]);
    // The empty tag leaves the number out of the warning, as this command names no object.
    SkippedWords::warnRest("rayleigh", "", argc, argv, 5);
    return TCL_OK;
}

// Reads the tag and the four factors completely before it touches the element, so a failed
// conversion or an unknown tag changes nothing.
int TclCommand_setElementRayleighDampingFactors(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 6) {
        errorStream << "WARNING setElementRayleighDampingFactors eleTag? alphaM? betaK? betaK0? betaKc? - not "
                       "enough arguments to command\n";
        return TCL_ERROR;
    }
    int eleTag;
    if (Tcl_GetInt(interp, argv[1], &eleTag) != TCL_OK) {
        errorStream << "WARNING setElementRayleighDampingFactors - could not read eleTag? \n";
        return TCL_ERROR;
    }
    // The factors start one word later than in rayleigh, because the element tag takes argv[1].
    static const char *names[4] = {"alphaM? ", "betaK? ", "betaK0? ", "betaKc? "};
    double f[4];
    for (int i = 0; i < 4; i++)
        if (Tcl_GetDouble(interp, argv[2 + i], &f[i]) != TCL_OK) {
            errorStream << "WARNING setElementRayleighDampingFactors - could not read " << names[i] << "\n";
            return TCL_ERROR;
        }
    Element *element = theDomain.getElement(eleTag);
    if (element == nullptr) {
        ModelTags::reportMissing("element", eleTag);
        return TCL_ERROR;
    }
    element->setRayleighDampingFactors(f[0], f[1], f[2], f[3]);
    // argv[0] is the name under which the script called the command, so the warning shows that
    // name even if the command was renamed.
    SkippedWords::warnRest(argv[0], eleTag, argc, argv, 6);
    return TCL_OK;
}

int TclCommand_start(ClientData, Tcl_Interp *, int argc, const char **argv) {
    SkippedWords::warnRest("start", "", argc, argv, 1);
    // The timer is made by the first start and reused by later ones, so stop finds it through the
    // shared pointer.
    if (theTimer == nullptr)
        theTimer = new Timer();
    theTimer->start();
    return TCL_OK;
}

int TclCommand_stop(ClientData, Tcl_Interp *, int argc, const char **argv) {
    SkippedWords::warnRest("stop", "", argc, argv, 1);
    // A stop before any start has no timer to read; it prints nothing and still succeeds.
    if (theTimer != nullptr) {
        theTimer->stop();
        // The reading goes to the error stream and not into the command's result, so a script
        // cannot pick it up as a return value.
        errorStream << *theTimer;
    }
    return TCL_OK;
}

// Sets how many significant digits the error stream prints. The stream is changed only after the
// word has passed both the integer test and the range test, so a refused call keeps the earlier
// precision.
int TclCommand_setPrecision(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING setPrecision precision? - no precision value supplied\n";
        return TCL_ERROR;
    }
    int precision;
    if (Tcl_GetInt(interp, argv[1], &precision) != TCL_OK) {
        errorStream << "WARNING setPrecision precision? - error reading precision value supplied\n";
        return TCL_ERROR;
    }
    // A double holds 17 significant digits; a larger precision only prints the binary expansion, and
    // a huge one makes every later number take seconds and gigabytes to format.
    if (precision < 1 || precision > 17) {
        errorStream << "WARNING setPrecision precision? - invalid precision " << argv[1]
                    << ", give 1 to 17 significant digits\n";
        // TCL_STATIC lets Tcl keep the pointer without copying, which holds because a string
        // literal lives as long as the program. An unreadable word instead leaves the message of
        // Tcl_GetInt as the result.
        Tcl_SetResult(interp, const_cast<char *>("setPrecision - precision outside 1 to 17"), TCL_STATIC);
        return TCL_ERROR;
    }
    errorStream.setPrecision(precision);
    SkippedWords::warnRest("setPrecision", "", argc, argv, 2);
    return TCL_OK;
}

// Always answers 0, which together with the 1 from getNP describes a single process. A script that
// starts its loop at getPID and steps by getNP therefore visits every item itself.
int TclCommand_getPID(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("getPID", "", argc, argv, 1);
    Tcl_SetResult(interp, const_cast<char *>("0"), TCL_STATIC);
    return TCL_OK;
}

// The count must stay consistent with getPID: with one process, 0 is the only valid identity.
int TclCommand_getNP(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("getNP", "", argc, argv, 1);
    Tcl_SetResult(interp, const_cast<char *>("1"), TCL_STATIC);
    return TCL_OK;
}

// Returns the tags as one string in the order in which the domain's iterator gives them. Each tag
// is followed by a blank, so elements 1 and 4 give "1 4 ", which Tcl reads as a list of two; a
// model without elements gives an empty result.
int TclCommand_getEleTags(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("getEleTags", "", argc, argv, 1);
    std::string text;
    ElementIter &iter = theDomain.getElements();
    Element *e;
    // The iterator signals its end with a null pointer.
    while ((e = iter()) != nullptr)
        appendFormatted(text, "%d ", e->getTag());
    setResult(interp, text);
    return TCL_OK;
}

// Builds its list the same way as getEleTags, trailing blank included, so scripts can treat both
// results alike.
int TclCommand_getNodeTags(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("getNodeTags", "", argc, argv, 1);
    std::string text;
    NodeIter &iter = theDomain.getNodes();
    Node *n;
    while ((n = iter()) != nullptr)
        appendFormatted(text, "%d ", n->getTag());
    setResult(interp, text);
    return TCL_OK;
}

// Lists the parameters held by the domain; the temporary Parameter that setParameter uses is not
// added there and so does not show up.
int TclCommand_getParamTags(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("getParamTags", "", argc, argv, 1);
    std::string text;
    ParameterIter &iter = theDomain.getParameters();
    Parameter *p;
    while ((p = iter()) != nullptr)
        appendFormatted(text, "%d ", p->getTag());
    setResult(interp, text);
    return TCL_OK;
}

// Looks the parameter up by tag and returns its current value as a number. An unknown tag is an
// error and not a zero, so a script cannot mistake a missing parameter for one whose value is 0.
int TclCommand_getParamValue(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "Insufficient arguments to getParamValue\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK) {
        errorStream << "WARNING getParamValue -- could not read paramTag \n";
        return TCL_ERROR;
    }
    Parameter *param = theDomain.getParameter(tag);
    if (param == nullptr) {
        errorStream << "WARNING getParamValue -- no parameter with tag " << tag << "\n";
        return TCL_ERROR;
    }
    // Surplus words are reported only once the parameter is found, so a failed call writes just
    // its own error.
    SkippedWords::warnRest("getParamValue", tag, argc, argv, 2);
    setNumberResult(interp, param->getValue());
    return TCL_OK;
}

// The parameter words of setParameter as the messages quote them.
static std::string quotedWords(const char **words, int numWords) {
    // With no words the result is a pair of quotes with nothing between them, which keeps the
    // message readable when the script left the words out.
    std::string text = "\"";
    for (int i = 0; i < numWords; i++) {
        if (i > 0)
            text += " ";
        text += words[i];
    }
    return text + "\"";
}

// setParameter -val value (-ele [tags...] | -eleRange start end) words...: offers the words to each
// chosen element; every element that recognises them takes the value at once. A command that sets
// nothing (no element chosen, or none of those chosen knowing the words) is refused, naming the words:
// a misspelt word would otherwise pass for a change made.
int TclCommand_setParameter(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // Four words guarantee that argv[3] can be read as the selector; whether parameter words
    // follow is checked in each branch.
    if (argc < 4) {
        errorStream << "WARNING setParameter -val value -ele tags... words... - not enough arguments\n";
        return TCL_ERROR;
    }
    // The test accepts any word that contains "-val", so "-value" works as well.
    if (strstr(argv[1], "-val") == nullptr) {
        errorStream << "WARNING setParameter:  -val not found \n";
        return TCL_ERROR;
    }
    double value;
    if (Tcl_GetDouble(interp, argv[2], &value) != TCL_OK) {
        errorStream << "WARNING setParameter: invalid parameter value\n";
        return TCL_ERROR;
    }

    // The pointers are borrowed from the domain and used only within this command. words likewise
    // points into argv and is not a copy.
    std::vector<Element *> chosen;
    const char **words = nullptr;
    int numWords = 0;
    const char *select = argv[3];
    if (strcmp(select, "-ele") == 0 || strcmp(select, "-eles") == 0 || strcmp(select, "-element") == 0) {
        int i = 4;
        std::vector<int> tags;
        int tag;
        // Tags run up to the first word that is not an integer. For "setParameter -val 2 -ele 1 3
        // material 4 E" the tags are 1 and 3, i stops at 6, and the three words "material 4 E"
        // remain. Parameter words therefore cannot begin with an integer in this form.
        while (i < argc && Tcl_GetInt(interp, argv[i], &tag) == TCL_OK) {
            tags.push_back(tag);
            i++;
        }
        // The conversion that ended the loop left its error message in the interpreter; without
        // this reset it would remain as the result although nothing went wrong.
        Tcl_ResetResult(interp);
        // Here every word after the selector was an integer, so no parameter is named.
        if (i >= argc) {
            errorStream << "WARNING setParameter: no parameter words follow the element tags\n";
            return TCL_ERROR;
        }
        // All tags are resolved before any value is set, so one missing element refuses the whole
        // command and leaves the others unchanged. A tag given twice is kept twice and its element
        // is offered the words twice.
        for (int t : tags) {
            Element *e = theDomain.getElement(t);
            if (e == nullptr) {
                errorStream << "WARNING setParameter: no element with tag " << t << "\n";
                return TCL_ERROR;
            }
            chosen.push_back(e);
        }
        // A selector without tags means every element of the model.
        if (tags.empty()) {
            ElementIter &iter = theDomain.getElements();
            Element *e;
            while ((e = iter()) != nullptr)
                chosen.push_back(e);
        }
        words = argv + i;
        numWords = argc - i;
    } else if (strcmp(select, "-eleRange") == 0) {
        // Seven words are the least: the range ends stand at argv[4] and argv[5], and the first
        // parameter word at argv[6].
        if (argc < 7) {
            errorStream << "WARNING setParameter: -eleRange needs start, end and parameter words\n";
            return TCL_ERROR;
        }
        int start, end;
        if (Tcl_GetInt(interp, argv[4], &start) != TCL_OK) {
            errorStream << "WARNING setParameter: invalid range start " << argv[4] << "\n";
            return TCL_ERROR;
        }
        if (Tcl_GetInt(interp, argv[5], &end) != TCL_OK) {
            errorStream << "WARNING setParameter: invalid range end " << argv[5] << "\n";
            return TCL_ERROR;
        }
        // A range given backwards is turned round, so 10 to 1 selects the same elements as 1 to
        // 10. Both ends belong to the range.
        if (end < start)
            std::swap(start, end);
        // Walk the elements the model has (in ascending tag order), not every number of the range.
        ElementIter &iter = theDomain.getElements();
        Element *e;
        while ((e = iter()) != nullptr)
            if (e->getTag() >= start && e->getTag() <= end)
                chosen.push_back(e);
        words = argv + 6;
        numWords = argc - 6;
        if (chosen.empty()) {
            errorStream << "WARNING setParameter -- no element has a tag from " << start << " to " << end << ", so "
                        << quotedWords(words, numWords).c_str() << " reaches nothing; nothing is set\n";
            return TCL_ERROR;
        }
    } else {
        // At least four words are present here, so argc - 4 cannot be negative; at zero the quoted
        // text is empty.
        errorStream << "WARNING setParameter -- " << select
                    << " is not an option of setParameter (-ele, -eles, -element or -eleRange choose the elements), so "
                    << quotedWords(argv + 4, argc - 4).c_str() << " reaches nothing; nothing is set\n";
        return TCL_ERROR;
    }
    // Only a selector without tags on a model without elements gets this far with nothing chosen:
    // a missing tag and an empty range have already returned.
    if (chosen.empty()) {
        errorStream << "WARNING setParameter -- the model has no element, so " << quotedWords(words, numWords).c_str()
                    << " reaches nothing; nothing is set\n";
        return TCL_ERROR;
    }

    // an element takes the value when it registered something under the words
    int count = 0;
    // One temporary parameter serves all the elements in turn. It is never added to the domain and
    // is gone when the command returns.
    Parameter scratch(0, nullptr, nullptr, 0);
    for (Element *e : chosen) {
        // Both conditions are needed: -1 says that the element did not accept the words, and the
        // target count shows that something was really registered to receive the value.
        if (e->setParameter(words, numWords, scratch) != -1 && scratch.getNumTargets() > 0) {
            scratch.update(value);
            count++;
        }
        // Clearing also runs after an element that did not qualify. Targets left over from one
        // element would otherwise make the next one look as if it had answered, and would be
        // updated again with it.
        scratch.clear();
    }
    if (count == 0) {
        errorStream << "WARNING setParameter -- ";
        if (chosen.size() == 1)
            errorStream << SensitivityAudit::name(chosen[0]).c_str() << " has nothing";
        else
            errorStream << "none of the " << static_cast<int>(chosen.size()) << " elements chosen has anything";
        errorStream << " that answers to " << quotedWords(words, numWords).c_str() << "; nothing is set\n";
        return TCL_ERROR;
    }
    // The result is the number of successes, not of elements chosen: if three are chosen and two
    // know the words, the script gets 2. Partial success is thus no error, and the script can
    // compare the count itself.
    std::string text;
    appendFormatted(text, "%d", count);
    setResult(interp, text);
    return TCL_OK;
}

// Switches the initial-state flag. The comparison is exact, so "ON" is refused, and a refused word
// changes neither the flag nor the model.
int TclCommand_InitialStateAnalysis(ClientData, Tcl_Interp *, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING: Incorrect number of arguments for InitialStateAnalysis command\n";
        return TCL_ERROR;
    }
    if (strcmp(argv[1], "on") == 0) {
        errorStream << "InitialStateAnalysis ON\n";
        // Turning it on only raises the flag; the domain is left as it stands.
        theInitialStateAnalysisFlag = true;
        SkippedWords::warnRest("InitialStateAnalysis", "", argc, argv, 2);
        return TCL_OK;
    }
    if (strcmp(argv[1], "off") == 0) {
        errorStream << "InitialStateAnalysis OFF\n";
        // The revert comes before the flag is lowered, so whatever reads the flag while the domain
        // goes back to its start still finds it true. Swapping the two lines would change what
        // that code sees.
        theDomain.revertToStart();
        theInitialStateAnalysisFlag = false;
        SkippedWords::warnRest("InitialStateAnalysis", "", argc, argv, 2);
        return TCL_OK;
    }
    errorStream << "WARNING: Incorrect arguments - want InitialStateAnalysis on, or InitialStateAnalysis off\n";
    return TCL_ERROR;
}

// Global commands that tear down and inspect the model and handle files: wipeAnalysis, wipe,
// remove, print, logFile, source and stripXML.
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "interpreter/visualization/VideoCommands.h"
#include <cstring>
#include <unistd.h>
#include <fstream>
#include <string>
#include <vector>

#include "core/ID.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/MP_Constraint.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/Parameter.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/LoadPattern.h"
#include "domain/pattern/MultiSupportPattern.h"
#include "domain/pattern/TimeSeries.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/ShellState.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/sensitivity/SensitivityShell.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/analysis/AnalysisTeardown.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/RunningCommand.h"
#include "interpreter/WordRanges.h"

#include "core/FileStream.h"
#include "interpreter/NativeFileName.h"
#include "interpreter/database/TclDatabaseCommands.h"
#include "core/SimulationInformation.h"

// Drops the analysis pieces and leaves the domain alone. Extra words cause a warning, not a
// failure.
int TclCommand_wipeAnalysis(ClientData, Tcl_Interp *, int argc, const char **argv) {
    SkippedWords::warnRest("wipeAnalysis", "", argc, argv, 1);
    clearAnalysisPieces();
    return TCL_OK;
}

// Empties the domain and what depends on it, but does not delete the model builder, so a script
// can go on defining a model without a new `model` command.
int TclCommand_wipe(ClientData, Tcl_Interp *, int argc, const char **argv) {
    // a reliability analysis running the script that wipes uses the parameters and the patterns
    if (ReliabilityCommandSet::refusedWhileAnalysisRuns("wipe"))
        return TCL_ERROR;
    SkippedWords::warnRest("wipe", "", argc, argv, 1);
    // The random vibration part is released while the domain's contents still exist, and so are
    // the analysis pieces after it; clearAll comes later for that reason.
    if (ReliabilityCommandSet *reliability = ReliabilityCommandSet::current())
        reliability->releaseRandomVibration();
    clearAnalysisPieces();
    theDomain.clearAll();
    forgetRemovedSensitivityAlgorithm();
    deleteCurrentDatastore();
    deleteVideoPlayer();
    // The patterns are gone with the model: the builder no longer has a current one.
    activeLoadPattern = nullptr;
    activeMultiSupportPattern = nullptr;
    return TCL_OK;
}

// Reads the tag in word 2 of a remove command.
static bool readRemoveTag(Tcl_Interp *interp, int argc, const char **argv, const char *usage, const char *readMsg,
                          int &tag) {
    // The count is checked before argv[2] is used. A false return means the message is already
    // written, so callers just return TCL_ERROR.
    if (argc < 3) {
        errorStream << usage;
        return false;
    }
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << readMsg << argv[2] << "\n";
        return false;
    }
    return true;
}

// Picks a branch by the type word; a branch reads its own words, takes the object out of the
// domain and, where it is handed a pointer, deletes it. A tag that does not exist is no error for
// elements, nodes, load patterns and single-point constraints, but it is one for parameters,
// recorders and the reliability components.
int TclCommand_remove(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING want - remove objectType?\n";
        return TCL_ERROR;
    }
    const char *type = argv[1];
    int tag;
    // the words after those a form reads are passed over
    const std::string command = SkippedWords::commandName(argv, 2);
    // Takes the index of the first word the form did not read: `remove node 3 4` ends in done(3),
    // which reports the "4". The result is TCL_OK even when words are left over.
    auto done = [&](int unread) {
        SkippedWords::warnRest(command, "", argc, argv, unread);
        return TCL_OK;
    };

    if (strcmp(type, "element") == 0 || strcmp(type, "ele") == 0) {
        if (!readRemoveTag(interp, argc, argv, "WARNING want - remove element eleTag?\n",
                           "WARNING remove element tag? failed to read tag: ", tag))
            return TCL_ERROR;
        // Handles the missing tag first, so that a null from removeElement below can only mean
        // that the domain refused to give the element up.
        if (theDomain.getElement(tag) == nullptr)
            return done(3);
        Element *element = theDomain.removeElement(tag);
        if (element == nullptr) {
            errorStream << "WARNING remove element " << tag
                        << " - another element still works through it: remove that one first\n";
            return TCL_ERROR;
        }
        // The element is ours to delete once the domain has released it. Its loads are removed by
        // tag, so they don't need the object any more, and a refused removal has returned above
        // with the loads still in place.
        delete element;
        theDomain.removeElementalLoadsOf(tag, &errorStream);
        return done(3);
    }
    if (strcmp(type, "loadPattern") == 0) {
        if (!readRemoveTag(interp, argc, argv, "WARNING want - remove loadPattern patternTag?\n",
                           "WARNING remove loadPattern tag? failed to read tag: ", tag))
            return TCL_ERROR;
        LoadPattern *pattern = theDomain.removeLoadPattern(tag);
        if (pattern != nullptr) {
            // The builder's pointers must be dropped before the pattern is deleted; otherwise a
            // later load given without a pattern tag would go to freed memory.
            if (pattern == activeLoadPattern)
                activeLoadPattern = nullptr;
            // The comparison converts the MultiSupportPattern pointer to its LoadPattern base,
            // which needs the complete class and so the include of its header.
            if (activeMultiSupportPattern != nullptr && pattern == activeMultiSupportPattern)
                activeMultiSupportPattern = nullptr;
            pattern->clearAll();
            delete pattern;
        }
        return done(3);
    }
    if (strcmp(type, "parameter") == 0) {
        // Checked before the tag is read: a running reliability analysis uses the parameters, so
        // none may be deleted under it.
        if (ReliabilityCommandSet::refusedWhileAnalysisRuns("remove parameter"))
            return TCL_ERROR;
        if (!readRemoveTag(interp, argc, argv, "WARNING want - remove parameter paramTag?\n",
                           "WARNING remove parameter tag? failed to read tag: ", tag))
            return TCL_ERROR;
        Parameter *parameter = theDomain.removeParameter(tag);
        // Unlike a missing element or node, a missing parameter fails the command.
        if (parameter == nullptr) {
            errorStream << "WARNING remove parameter " << tag << " - no parameter with that tag\n";
            return TCL_ERROR;
        }
        delete parameter;
        return done(3);
    }
    if (strcmp(type, "node") == 0) {
        if (!readRemoveTag(interp, argc, argv, "WARNING want - remove node nodeTag?\n",
                           "WARNING remove node tag? failed to read tag: ", tag))
            return TCL_ERROR;
        // Same order as for elements: a missing node succeeds quietly, so the null below stands
        // for a node that is still in use.
        if (theDomain.getNode(tag) == nullptr)
            return done(3);
        Node *node = theDomain.removeNode(tag);
        if (node == nullptr) {
            errorStream << "WARNING remove node " << tag
                        << " - the node is still used by an element, a load or a constraint\n";
            return TCL_ERROR;
        }
        delete node;
        return done(3);
    }
    if (strcmp(type, "recorders") == 0) {
        // Takes no tag and removes the recorders together, so the words from index 2 on count as
        // unread.
        theDomain.removeRecorders();
        return done(2);
    }
    if (strcmp(type, "recorder") == 0) {
        if (!readRemoveTag(interp, argc, argv, "WARNING want - remove recorder recorderTag?\n",
                           "WARNING remove recorder tag? failed to read tag: ", tag))
            return TCL_ERROR;
        if (theDomain.removeRecorder(tag) != 0) {
            errorStream << "WARNING remove recorder " << tag << " - no recorder with that tag\n";
            return TCL_ERROR;
        }
        return done(3);
    }
    if (strcmp(type, "timeSeries") == 0) {
        if (!readRemoveTag(interp, argc, argv, "WARNING want - remove timeSeries tag?\n",
                           "WARNING remove timeSeries tag? failed to read tag: ", tag))
            return TCL_ERROR;
        removeTimeSeries(tag);
        return done(3);
    }
    if (strcmp(type, "SPconstraint") == 0 || strcmp(type, "sp") == 0) {
        if (argc < 3) {
            errorStream << "WARNING want - remove SPconstraint spTag?\n";
            return TCL_ERROR;
        }
        // The number of words selects the form: `remove sp 7` removes the constraint with tag 7,
        // while `remove sp 4 2` removes the one at node 4, dof 2, and `remove sp 4 2 1` also names
        // pattern 1.
        if (argc == 3) {
            if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
                errorStream << "WARNING remove sp tag? failed to read tag: " << argv[2] << "\n";
                return TCL_ERROR;
            }
            // Deleting a null pointer does nothing, so a tag without a constraint is accepted
            // quietly.
            delete theDomain.removeSP_Constraint(tag);
            return TCL_OK;
        }
        // The pattern tag keeps -1 when none is read. That also holds for six or more words: in
        // `remove sp 4 2 1 9` the words from "1" on are reported as unread. The words are parsed
        // before the domain is changed, so a bad one removes nothing.
        int nodeTag, dof, patternTag = -1;
        if (Tcl_GetInt(interp, argv[2], &nodeTag) != TCL_OK) {
            errorStream << "WARNING remove sp tag? failed to read node tag: " << argv[2] << "\n";
            return TCL_ERROR;
        }
        if (Tcl_GetInt(interp, argv[3], &dof) != TCL_OK) {
            errorStream << "WARNING remove sp tag? failed to read dof: " << argv[3] << "\n";
            return TCL_ERROR;
        }
        if (argc == 5 && Tcl_GetInt(interp, argv[4], &patternTag) != TCL_OK) {
            errorStream << "WARNING remove sp tag? failed to read pattern tag: " << argv[4] << "\n";
            return TCL_ERROR;
        }
        // The script counts dofs from one, hence the conversion before the call.
        theDomain.removeSP_ConstraintAtDOF(nodeTag, indexFromOneBased(dof), patternTag);
        // the pattern tag is read only when it is the last word
        return done(argc == 5 ? 5 : 4);
    }
    if (strcmp(type, "MPconstraint") == 0 || strcmp(type, "mp") == 0) {
        if (argc < 3) {
            errorStream << "WARNING want - remove MPconstraint nNodeTag?\n";
            return TCL_ERROR;
        }
        if (argc == 3) {
            if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
                errorStream << "WARNING remove mp tag? failed to read tag: " << argv[2] << "\n";
                return TCL_ERROR;
            }
            // The tag is that of a node, not of a constraint, and one call can remove several
            // constraints.
            theDomain.removeMP_Constraints(tag);
            return TCL_OK;
        }
        // more than the node tag: nothing is read and nothing removed
        SkippedWords::warnRest(command, "", argc, argv, 2, "not read: remove " + std::string(type) +
                                                               " takes one node tag, and nothing is removed");
        return TCL_OK;
    }
    if (strcmp(type, "randomVariable") == 0 || strcmp(type, "performanceFunction") == 0 ||
        strcmp(type, "cutset") == 0) {
        ReliabilityCommandSet *reliability = ReliabilityCommandSet::current();
        if (reliability == nullptr) {
            errorStream << "WARNING remove " << type << " - the reliability domain has not been created\n";
            return TCL_ERROR;
        }
        // The joined string is a temporary that lives until the call has returned, so passing its
        // c_str() is valid here.
        if (reliability->refuseWhileRunning(("remove " + std::string(type)).c_str()))
            return TCL_ERROR;
        // The count is tested first, so argv[2] is read only when it exists; a missing tag and an
        // unreadable one share the message.
        if (argc < 3 || Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
            errorStream << "WARNING remove " << type << " tag? - failed to read tag\n";
            return TCL_ERROR;
        }
        ReliabilityDomain *rd = reliability->getReliabilityDomain();
        // The first letter is enough to tell the types apart, because the test above admits just
        // three words, starting with r, p and c. A further type would need its own letter or a
        // full comparison, or it would be treated as a cutset.
        bool found = type[0] == 'r'   ? rd->getRandomVariablePtr(tag) != nullptr
                     : type[0] == 'p' ? rd->getLimitStateFunctionPtr(tag) != nullptr
                                      : rd->getCutsetPtr(tag) != nullptr;
        // An unknown tag gives -1 without calling a remove method, so it ends in the same message
        // as a removal that returned a negative code.
        int rc = !found         ? -1
                 : type[0] == 'r' ? rd->removeRandomVariable(tag)
                 : type[0] == 'p' ? rd->removeLimitStateFunction(tag)
                                  : rd->removeCutset(tag);
        if (rc < 0) {
            errorStream << "WARNING remove " << type << " - no component with tag " << tag << "\n";
            return TCL_ERROR;
        }
        return done(3);
    }
    if (strcmp(type, "sensitivityAlgorithm") == 0) {
        removeSensitivityAlgorithm();
        return done(2);
    }
    errorStream << "WARNING remove " << type << " not supported" << "\n";
    return TCL_ERROR;
}

// Prints the listed (or all) elements or nodes; words[0] is the first word after the keyword.
static int printComponents(Tcl_Interp *interp, int nWords, const char **words, TVL_Stream &output, bool elements) {
    const char *kind = elements ? "ele" : "node";
    int flag = 0;
    int at = 0;
    // The flag is recognised only as the first word. With `print ele flag 1 3 4` the words here
    // are "flag 1 3 4": flag becomes 1, at becomes 2, and the tags are 3 and 4.
    if (nWords > 0 && (strcmp(words[0], "flag") == 0 || strcmp(words[0], "-flag") == 0)) {
        if (nWords < 2) {
            errorStream << "WARNING print <filename> " << kind << " <flag int> no int specified \n";
            return TCL_ERROR;
        }
        if (Tcl_GetInt(interp, words[1], &flag) != TCL_OK) {
            errorStream << "WARNING print " << kind << " failed to get integer flag: \n" << words[0] << "\n";
            return TCL_ERROR;
        }
        at = 2;
    }
    // No tags left means everything, which covers both `print ele` and `print ele flag 1`.
    if (at >= nWords) {
        if (elements) {
            ElementIter &iter = theDomain.getElements();
            Element *e;
            while ((e = iter()) != nullptr)
                e->Print(output, flag);
        } else {
            NodeIter &iter = theDomain.getNodes();
            Node *n;
            while ((n = iter()) != nullptr)
                n->Print(output, flag);
        }
        return TCL_OK;
    }
    // The tags are collected before printing starts, so a word that is no integer fails the
    // command with nothing printed. Subtracting at makes the list start at 0 whether or not a flag
    // came first.
    ID tags(nWords - at);
    for (int i = at; i < nWords; i++) {
        int tag;
        if (Tcl_GetInt(interp, words[i], &tag) != TCL_OK) {
            errorStream << "WARNING print " << kind << " failed to get integer: " << words[i] << "\n";
            return TCL_ERROR;
        }
        tags(i - at) = tag;
    }
    // Node tags are the second argument and element tags the third; the list that is not wanted is
    // passed as nullptr.
    if (elements)
        theDomain.printComponents(output, nullptr, &tags, flag);
    else
        theDomain.printComponents(output, &tags, nullptr, flag);
    return TCL_OK;
}

static int printAnalysisPiece(Tcl_Interp *interp, int nWords, const char **words, TVL_Stream &output,
                              bool algorithm) {
    int flag = 0;
    // The flag is optional and stays 0 when there is no word. One word is read at most, so the
    // warning below starts at index 1.
    if (nWords > 0 && Tcl_GetInt(interp, words[0], &flag) != TCL_OK) {
        errorStream << "WARNING print " << (algorithm ? "algorithm" : "integrator")
                    << " failed to get integer flag: \n" << words[0] << "\n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest(algorithm ? "print algorithm" : "print integrator", "", nWords, words, 1);
    return printAnalysisPieceWithFlag(output, algorithm, flag);
}

// Closes the file of a print (when one was named): a write that failed fails the command.
static int printedToFile(FileStream &file, const char *name, int code) {
    // Without a named file the output went to the error stream, and the print's own code is passed
    // through.
    if (name == nullptr)
        return code;
    // The file must be closed before failed() is asked, since buffered output may first fail when
    // it is written out on closing.
    file.close();
    // a failed write was reported by the stream, naming the file and the reason, once
    return file.failed() ? TCL_ERROR : code;
}

// Scans the words from left to right, and a component keyword ends the scan by taking the rest. A
// file must therefore come before the keyword: `print out.txt ele 1` writes to the file, while
// `print ele out.txt` tries to read "out.txt" as a tag and fails. With no words the whole domain
// goes to the error stream.
int TclCommand_print(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        theDomain.Print(errorStream, 0);
        return TCL_OK;
    }
    FileStream outputFile;
    const char *printFile = nullptr;  // the file named, when there is one
    TVL_Stream *output = &errorStream;
    for (int i = 1; i < argc; i++) {
        const char *word = argv[i];
        if (strcmp(word, "-ele") == 0 || strcmp(word, "ele") == 0)
            return printedToFile(outputFile, printFile,
                                 printComponents(interp, argc - i - 1, argv + i + 1, *output, true));
        if (strcmp(word, "-node") == 0 || strcmp(word, "node") == 0)
            return printedToFile(outputFile, printFile,
                                 printComponents(interp, argc - i - 1, argv + i + 1, *output, false));
        if (strcmp(word, "integrator") == 0 || strcmp(word, "-integrator") == 0)
            return printedToFile(outputFile, printFile,
                                 printAnalysisPiece(interp, argc - i - 1, argv + i + 1, *output, false));
        if (strcmp(word, "algorithm") == 0 || strcmp(word, "-algorithm") == 0)
            return printedToFile(outputFile, printFile,
                                 printAnalysisPiece(interp, argc - i - 1, argv + i + 1, *output, true));

        // Any other word names the file; "file"/"-file" introduce it explicitly.
        const char *fileName = word;
        if (strcmp(word, "file") == 0 || strcmp(word, "-file") == 0) {
            if (i + 1 >= argc) {
                errorStream << "print <filename> .. - failed to open file: " << "" << "\n";
                return TCL_ERROR;
            }
            // The explicit form allows a file whose name is itself a keyword, such as `print -file
            // node`. The increment keeps the name from being examined again as a word.
            fileName = argv[++i];
        }
        const std::string nativeName = nativeFileName(fileName);
        if (outputFile.setFile(nativeName.c_str(), 1) < 0 || outputFile.open() < 0) {
            errorStream << "WARNING print - could not open file " << fileName << ": "
                        << outputFile.openFailure().c_str() << "\n";
            return TCL_ERROR;
        }
        // From here on a keyword that follows prints to the file instead of the error stream.
        output = &outputFile;
        // A file name as the last word asks for the whole domain. fileName is passed on because
        // printFile is not set yet, and a null name would skip the closing and the check for
        // failed writes.
        if (i + 1 >= argc) {
            theDomain.Print(outputFile, 0);
            return printedToFile(outputFile, fileName, TCL_OK);
        }
        printFile = fileName;
    }
    return TCL_OK;
}

int TclCommand_logFile(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING logFile fileName? - no filename supplied\n";
        return TCL_ERROR;
    }
    // Holds 0 or 1 and serves twice: as the mode for the stream and, below, as the number of extra
    // words read. `logFile a.log -append x` warns from index 3, `logFile a.log x` from index 2.
    int appendMode = argc >= 3 && strcmp(argv[2], "-append") == 0 ? 1 : 0;
    if (errorStream.setFile(nativeFileName(argv[1]).c_str(), appendMode) < 0) {
        errorStream << "WARNING logFile " << argv[1] << " failed to set the file\n";
        return TCL_ERROR;
    }
    // The name is recorded as the script gave it, together with the working directory, so that a
    // relative name can still be resolved later.
    if (theSimulationInfoPtr != nullptr)
        theSimulationInfoPtr->addOutputFile(argv[1], getInterpWorkingDirectory(interp));
    SkippedWords::warnRest("logFile", argv[1], argc, argv, 2 + appendMode);
    return TCL_OK;
}

int TclCommand_source(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    // Either the file name alone or the option, its value and the file name; three words would
    // leave the option or its value incomplete.
    if (objc != 2 && objc != 4) {
        Tcl_WrongNumArgs(interp, 1, objv, "?-encoding name? fileName");
        return TCL_ERROR;
    }
    const char *encoding = nullptr;
    if (objc == 4) {
        // The table must be static because Tcl may cache a pointer to it inside the word's object.
        // TCL_EXACT refuses abbreviations such as "-enc", and Tcl leaves the error message in the
        // result.
        static const char *options[] = {"-encoding", nullptr};
        int index;
        if (Tcl_GetIndexFromObj(interp, objv[1], options, "option", TCL_EXACT, &index) != TCL_OK)
            return TCL_ERROR;
        encoding = Tcl_GetString(objv[2]);
    }
    // The file name is the last word in both forms.
    Tcl_Obj *fileName = objv[objc - 1];
    if (theSimulationInfoPtr != nullptr) {
        Tcl_DString cwd;
        Tcl_DStringInit(&cwd);
        // Tcl_GetCwd returns null when the directory cannot be determined, and "." stands in for
        // it. The returned string lives in cwd, so the buffer may be freed only after addInputFile
        // has used it.
        const char *dir = Tcl_GetCwd(interp, &cwd);
        theSimulationInfoPtr->addInputFile(Tcl_GetString(fileName), dir != nullptr ? dir : ".");
        Tcl_DStringFree(&cwd);
    }
    // the file's commands are the script's own, not commands run inside this one
    RunningCommand::letScriptsThrough();
    // The code is returned unchanged, so an error in the script reaches the caller as it would
    // from Tcl's own command. A null encoding selects Tcl's default.
    const int code = Tcl_FSEvalFileEx(interp, fileName, encoding);
    // a file that cannot be read is this command's refusal (an error inside the script is the script's)
    if (code == TCL_ERROR && Tcl_FSAccess(fileName, R_OK) != 0)
        errorStream << "WARNING source - cannot read the file " << Tcl_GetString(fileName) << "\n";
    return code;
}

// Splits a file by lines: those between a line with <Data> and one with </Data> go to the second
// file, the others to the optional third. The two marker lines go to neither.
int TclCommand_stripXML(ClientData, Tcl_Interp *, int argc, const char **argv) {
    if (argc < 3) {
        errorStream << "ERROR incorrect # args - stripXML input.xml output.dat <output.xml>\n";
        return TCL_ERROR;
    }
    // The input is opened before the outputs, because opening an ofstream empties an existing
    // file; a mistyped input name thus leaves the old output as it was.
    std::ifstream input(nativeFileName(argv[1]));
    if (!input) {
        errorStream << "stripXML - error opening input file: " << argv[1] << "\n";
        return TCL_ERROR;
    }
    std::ofstream data(nativeFileName(argv[2]));
    if (!data) {
        errorStream << "stripXML - error opening input file: " << argv[2] << "\n";
        return TCL_ERROR;
    }
    // Stays closed unless a third file is named; the lines outside the data are then dropped.
    std::ofstream header;
    bool withHeader = argc >= 4;
    if (withHeader) {
        header.open(nativeFileName(argv[3]));
        if (!header) {
            errorStream << "stripXML - error opening input file: " << argv[3] << "\n";
            return TCL_ERROR;
        }
    }
    std::string line;
    bool inData = false;
    while (std::getline(input, line)) {
        // The markers count only in the matching state: a <Data> line inside a block is copied as
        // data, and a stray </Data> outside one is treated as header text. A match anywhere in the
        // line is enough, and the whole line is then left out.
        if (!inData && line.find("<Data>") != std::string::npos) {
            inData = true;
        } else if (inData && line.find("</Data>") != std::string::npos) {
            inData = false;
        } else if (inData) {
            data << line << "\n";
        } else if (withHeader) {
            header << line << "\n";
        }
    }
    // a write that failed (a full disk) fails the command, naming the file
    data.close();
    if (withHeader)
        header.close();
    // k is also the index of the file's name in argv: 2 for the data, 3 for the header, which is
    // checked only if it was opened. Closing has flushed the buffers, so fail() covers the last
    // write too.
    for (int k = 2; k <= (withHeader ? 3 : 2); k++) {
        if ((k == 2 ? data : header).fail()) {
            errorStream << "WARNING stripXML - could not write to file " << argv[k] << "\n";
            return TCL_ERROR;
        }
    }
    // Index 4 is the first word after the optional header file; with three words it lies past the
    // end and nothing is left to report.
    SkippedWords::warnRest("stripXML", "", argc, argv, 4);
    return TCL_OK;
}

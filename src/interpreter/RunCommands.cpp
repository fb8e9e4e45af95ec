// Run-record, units, exit and utility commands.
#include <tcl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/EquiSolnAlgo.h"
#include "core/BinaryFileStream.h"
#include "core/LostOutput.h"
#include "interpreter/NativeFileName.h"
#include "core/RecordSearch.h"
#include "core/SimulationInformation.h"
#include "core/StandardStream.h"
#include "core/TremvaleVersion.h"
#include "core/XmlFileStream.h"
#include "domain/Domain.h"
#include "interpreter/CommandLineOptions.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/analysis/AnalysisTeardown.h"
#include "interpreter/SecretWords.h"
#include "interpreter/ShellState.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/ResultFormat.h"

// Writes the message to the error stream and makes it the command's error result.
static int fail(Tcl_Interp *interp, const char *message) {
    errorStream << message;
    std::string result = message;
    while (!result.empty() && result.back() == '\n')
        result.pop_back();
    Tcl_SetResult(interp, const_cast<char *>(result.c_str()), TCL_VOLATILE);
    return TCL_ERROR;
}

// Writes the run record as an XML document to the file named after -info; once per run.
static void writeRunRecord() {
    if (theInfoFileName.empty())
        return;
    theSimulationInfo.end();
    XmlFileStream record(4);
    record.setFile(theInfoFileName.c_str(), 0);
    if (record.open() < 0) {
        errorStream << "WARNING -info - could not open file " << theInfoFileName.c_str() << ": "
                    << record.openFailure().c_str() << "; the run record is lost\n";
        LostOutput::add(theInfoFileName);
    } else {
        theSimulationInfo.Print(record);
        record.close();
    }
    theInfoFileName.clear();
}

int TclCommand_exit(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // Clearing the analysis and the model deletes the recorders (the algorithm's and the Domain's),
    // which closes and completes their files.
    clearAnalysisPieces();
    theDomain.clearAll();
    writeRunRecord();

    if (!theUploadProjectNumber.empty()) {
        errorStream << "UPLOADING To Nivracentral ...\n";
        int projectID = 0, experimentID = 0;
        if (Tcl_GetInt(interp, theUploadProjectNumber.c_str(), &projectID) != TCL_OK) {
            errorStream << "WARNING nivraUpload -invalid projID\n";
            Tcl_Exit(1);  // the run cannot end as asked: a batch job must see the failure
        }
        if (!theUploadExperimentNumber.empty() &&
            Tcl_GetInt(interp, theUploadExperimentNumber.c_str(), &experimentID) != TCL_OK) {
            errorStream << "WARNING nivraUpload -invalid expID\n";
            Tcl_Exit(1);
        }
        theUploadProjectNumber.clear();
        // the run did not end as asked when its results could not be uploaded
        if (theSimulationInfo.nivraUpload(theUploadUser.c_str(), theUploadPassword.c_str(), projectID,
                                          experimentID) < 0)
            Tcl_Exit(1);
    }

    int code = 0;
    if (argc > 1 && Tcl_GetInt(interp, argv[1], &code) != TCL_OK) {
        errorStream << "WARNING: TremvaleExit - failed to read return code\n";
        code = 0;
    }
    SkippedWords::warnRest(argv[0], "", argc, argv, 2);
    errorStream.flushEcho();
    Tcl_Exit(LostOutput::exitStatus(code));
    return TCL_OK;
}

int TclCommand_version(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("version", "", argc, argv, 1);
    char text[32];
    snprintf(text, sizeof text, "%s", TREMVALE_VERSION);
    Tcl_SetResult(interp, text, TCL_VOLATILE);
    return TCL_OK;
}

// Marks the model as changed, so that the next analysis step sets the analysis up again.
int TclCommand_domainChange(ClientData, Tcl_Interp *, int argc, const char **argv) {
    SkippedWords::warnRest("domainChange", "", argc, argv, 1);
    theDomain.domainChange();
    return TCL_OK;
}

// Every recorder records once.
int TclCommand_record(ClientData, Tcl_Interp *, int argc, const char **argv) {
    SkippedWords::warnRest("record", "", argc, argv, 1);
    theDomain.record();
    return TCL_OK;
}

// The files whose writes failed so far, in the order of the failures: a script that would rather
// stop than go on losing output asks after each analysis.
int TclCommand_lostOutputFiles(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("lostOutputFiles", "", argc, argv, 1);
    Tcl_ResetResult(interp);
    for (const std::string &name : LostOutput::files())
        Tcl_AppendElement(interp, scriptFileName(name).c_str());
    return TCL_OK;
}

// barrier, send and recv: this program always runs as a single process, so there is nobody to
// wait for or exchange with.
int TclCommand_barrier(ClientData, Tcl_Interp *, int, const char **) { return TCL_OK; }

// pset varName ?newValue?: `set` in the current scope, and with a value the pair goes into the run
// record's parameters (a parameter of the run given in the script rather than by -par). The pair is
// recorded before the words are counted, so a command of too many words records it too.
int TclCommand_pset(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc >= 3)
        theSimulationInfo.addParameter(Tcl_GetString(objv[1]), Tcl_GetString(objv[2]));
    Tcl_Obj *value = nullptr;
    if (objc == 2)
        value = Tcl_ObjGetVar2(interp, objv[1], nullptr, TCL_LEAVE_ERR_MSG);
    else if (objc == 3)
        value = Tcl_ObjSetVar2(interp, objv[1], nullptr, objv[2], TCL_LEAVE_ERR_MSG);
    else {
        Tcl_WrongNumArgs(interp, 1, objv, "varName ?newValue?");
        return TCL_ERROR;
    }
    if (value == nullptr)
        return TCL_ERROR;
    Tcl_SetObjResult(interp, value);
    return TCL_OK;
}

// metaData -option value ...: fills the run record.
int TclCommand_metaData(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2)
        return fail(interp, "WARNING insufficient args - want: metaData -title? t -contact? c "
                            "-description? d -modelType? m -analysisType? a -elementType? e "
                            "-materialType? m -loadingType? l\n");

    auto is = [](const char *w, const char *a, const char *b, const char *c) {
        return strcmp(w, a) == 0 || strcmp(w, b) == 0 || strcmp(w, c) == 0;
    };
    SimulationInformation &info = theSimulationInfo;
    int i = 1;
    while (i < argc) {
        const char *w = argv[i];
        int (SimulationInformation::*op)(const char *) = nullptr;
        if (is(w, "-title", "-Title", "-TITLE"))
            op = &SimulationInformation::setTitle;
        else if (is(w, "-contact", "-Contact", "-CONTACT"))
            op = &SimulationInformation::setContact;
        else if (is(w, "-description", "-Description", "-DESCRIPTION"))
            op = &SimulationInformation::setDescription;
        else if (is(w, "-modelType", "-ModelType", "-MODELTYPE"))
            op = &SimulationInformation::addModelType;
        else if (is(w, "-analysisType", "-AnalysisType", "-ANALYSISTYPE"))
            op = &SimulationInformation::addAnalysisType;
        else if (is(w, "-elementType", "-ElementType", "-ELEMENTTYPE"))
            op = &SimulationInformation::addElementType;
        else if (is(w, "-materialType", "-MaterialType", "-MATERIALTYPE"))
            op = &SimulationInformation::addMaterialType;
        else if (is(w, "-loadingType", "-LoadingType", "-LOADINGTYPE"))
            op = &SimulationInformation::addLoadingType;

        if (op == nullptr) {
            errorStream << "WARNING unknown arg type: " << w << "\n";
            i++;
        } else if (i + 1 < argc) {
            (info.*op)(argv[i + 1]);
            i += 2;
        } else {
            SkippedWords::warn("metaData", "", w, "has no value");
            break;  // an option without its value changes nothing
        }
    }
    return TCL_OK;
}

// defaultUnits -force f -length l -time t: defines the unit variables for a model written in the
// chosen base units. Each factor is the size of the reference unit (inch, pound, second) in the
// chosen unit, so e.g. with metres "in" is 0.0254 and "m" is 1.
int TclCommand_defaultUnits(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    static const char *missing =
        "defaultUnits - missing a unit type want: units -Force type? -Length type? - Time type\n";
    if (argc < 7)
        return fail(interp, missing);

    const char *force = nullptr, *length = nullptr, *time = nullptr;
    for (int i = 1; i + 1 < 7; i += 2) {
        const char *w = argv[i];
        if (strcmp(w, "-force") == 0 || strcmp(w, "-Force") == 0 || strcmp(w, "-FORCE") == 0)
            force = argv[i + 1];
        else if (strcmp(w, "-time") == 0 || strcmp(w, "-Time") == 0 || strcmp(w, "-TIME") == 0)
            time = argv[i + 1];
        else if (strcmp(w, "-length") == 0 || strcmp(w, "-Length") == 0 || strcmp(w, "-LENGTH") == 0)
            length = argv[i + 1];
        else {
            std::string msg = std::string("units - unrecognized unit: ") + w +
                              " want: units -Force type? -Length type? - Time type\n";
            return fail(interp, msg.c_str());
        }
    }
    if (force == nullptr || length == nullptr || time == nullptr)
        return fail(interp, missing);

    double L, F, T;
    if (strcmp(length, "in") == 0 || strcmp(length, "inch") == 0)
        L = 1.0;
    else if (strcmp(length, "ft") == 0 || strcmp(length, "feet") == 0)
        L = 1.0 / 12.0;
    else if (strcmp(length, "mm") == 0)
        L = 25.4;
    else if (strcmp(length, "cm") == 0)
        L = 2.54;
    else if (strcmp(length, "m") == 0)
        L = 0.0254;
    else
        return fail(interp, "defaultUnits - unknown length type, valid options: in, ft, mm, cm, m\n");

    if (strcmp(force, "lb") == 0 || strcmp(force, "lbs") == 0)
        F = 1.0;
    else if (strcmp(force, "kip") == 0 || strcmp(force, "kips") == 0)
        F = 0.001;
    else if (strcmp(force, "N") == 0)
        F = 4.4482216152605;
    else if (strcmp(force, "kN") == 0 || strcmp(force, "KN") == 0 || strcmp(force, "kn") == 0)
        F = 0.0044482216152605;
    else
        return fail(interp, "defaultUnits - unknown force type, valid options: lb, kip, N, kN\n");

    if (strcmp(time, "sec") == 0)
        T = 1.0;
    else if (strcmp(time, "msec") == 0 || strcmp(time, "mSec") == 0)
        T = 1000.0;
    else
        return fail(interp, "defaultUnits - unknown time type, valid options: sec, msec\n");

    const double in = L, ft = 12.0 * L, mm = L / 25.4, cm = L / 2.54, m = L / 0.0254;
    const double lb = F, kip = F / 0.001, N = F / 4.4482216152605, kN = F / 0.0044482216152605;
    const double sec = T, msec = 0.001 * T;
    const double pi = 2.0 * asin(1.0);
    const struct { const char *format; double value; } units[] = {
        {"set in %.18e", in},
        {"set inch %.18e", in},
        {"set ft %.18e", ft},
        {"set mm %.18e", mm},
        {"set cm %.18e", cm},
        {"set m  %.18e", m},
        {"set meter  %.18e", m},
        {"set lb %.18e", lb},
        {"set lbf %.18e", lb},
        {"set kip %.18e", kip},
        {"set N %.18e", N},
        {"set kN %.18e", kN},
        {"set Newton %.18e", N},
        {"set kNewton %.18e", kN},
        {"set sec %.18e", sec},
        {"set msec %.18e", msec},
        {"set g %.18e", 32.174049 * ft / (sec * sec)},
        {"set Pa %.18e", N / (m * m)},
        {"set MPa %.18e", 1000000.0 * N / (m * m)},
        {"set ksi %.18e", kip / (in * in)},
        {"set psi %.18e", lb / (in * in)},
        {"set pcf %.18e", lb / (ft * ft * ft)},
        {"set psf %.18e", lb / (ft * ft)},
        {"set in2 %.18e", in * in},
        {"set m2 %.18e", m * m},
        {"set mm2 %.18e", mm * mm},
        {"set cm2 %.18e", cm * cm},
        {"set in4 %.18e", in * in * in * in},
        {"set mm4 %.18e", mm * mm * mm * mm},
        {"set cm4 %.18e", cm * cm * cm * cm},
        {"set m4 %.18e", m * m * m * m},
        {"set pi %.18e", pi},
        {"set PI %.18e", pi},
    };
    char command[128];
    for (const auto &u : units) {
        snprintf(command, sizeof command, u.format, u.value);
        Tcl_Eval(interp, command);
    }
    Tcl_ResetResult(interp);

    SkippedWords::warnRest("defaultUnits", "", argc, argv, 7);
    int code = theSimulationInfo.setLengthUnit(length) + theSimulationInfo.setTimeUnit(time) +
               theSimulationInfo.setForceUnit(force);
    return code == 0 ? TCL_OK : TCL_ERROR;
}

int TclCommand_convertBinaryToText(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 3)
        return fail(interp, "ERROR incorrect # args - convertBinaryToText inputFile outputFile\n");
    if (binaryToText(nativeFileName(argv[1]).c_str(), nativeFileName(argv[2]).c_str()) != 0) {
        Tcl_SetResult(interp, const_cast<char *>("convertBinaryToText failed"), TCL_STATIC);
        return TCL_ERROR;
    }
    SkippedWords::warnRest("convertBinaryToText", "", argc, argv, 3);
    return TCL_OK;
}

int TclCommand_convertTextToBinary(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 3)
        return fail(interp, "ERROR incorrect # args - convertTextToBinary inputFile outputFile\n");
    if (textToBinary(nativeFileName(argv[1]).c_str(), nativeFileName(argv[2]).c_str()) != 0) {
        Tcl_SetResult(interp, const_cast<char *>("convertTextToBinary failed"), TCL_STATIC);
        return TCL_ERROR;
    }
    SkippedWords::warnRest("convertTextToBinary", "", argc, argv, 3);
    return TCL_OK;
}

// Counters of the solution algorithm: an error while there is no algorithm.
static bool haveAlgorithm(const char *command) {
    if (theAlgorithm != nullptr)
        return true;
    errorStream << "WARNING " << command << " - no solution algorithm has been defined\n";
    return false;
}

static int cpuResult(Tcl_Interp *interp, const char *command, double (EquiSolnAlgo::*counter)()) {
    if (!haveAlgorithm(command))
        return TCL_ERROR;
    setNumberResult(interp, (theAlgorithm->*counter)());
    return TCL_OK;
}

static int countResult(Tcl_Interp *interp, const char *command, int (EquiSolnAlgo::*counter)()) {
    if (!haveAlgorithm(command))
        return TCL_ERROR;
    char text[32];
    snprintf(text, sizeof text, "%d", (theAlgorithm->*counter)());
    Tcl_SetResult(interp, text, TCL_VOLATILE);
    return TCL_OK;
}

int TclCommand_totalCPU(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("totalCPU", "", argc, argv, 1);
    return cpuResult(interp, "totalCPU", &EquiSolnAlgo::getTotalTimeCPU);
}
int TclCommand_solveCPU(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("solveCPU", "", argc, argv, 1);
    return cpuResult(interp, "solveCPU", &EquiSolnAlgo::getSolveTimeCPU);
}
int TclCommand_accelCPU(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("accelCPU", "", argc, argv, 1);
    return cpuResult(interp, "accelCPU", &EquiSolnAlgo::getAccelTimeCPU);
}
int TclCommand_numFact(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("numFact", "", argc, argv, 1);
    return countResult(interp, "numFact", &EquiSolnAlgo::getNumFactorizations);
}
int TclCommand_numIter(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("numIter", "", argc, argv, 1);
    return countResult(interp, "numIter", &EquiSolnAlgo::getNumIterations);
}

// Fails the command with the message, logging the command's words into the error trace with the
// password masked, so that the trace does not quote it.
static int failUpload(Tcl_Interp *interp, int argc, const char **argv, const char *message) {
    int code = message ? fail(interp, message) : TCL_ERROR;
    std::string words;
    for (int i = 0; i < argc; i++) {
        if (i > 0)
            words += ' ';
        words += maskSecretWords(argv[i]);
    }
    Tcl_LogCommandInfo(interp, words.c_str(), words.c_str(), static_cast<int>(words.size()));
    return code;
}

// nivraUpload -user u -pass p -projID n -expID n [-title t] [-description d]: uploads the run
// record. The password is a secret word from here on; the upload service is not part of this
// program, so the command fails.
int TclCommand_nivraUpload(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    for (int i = 1; i + 1 < argc; i++)
        if (strcmp(argv[i], "-pass") == 0)
            addSecretWord(argv[i + 1]);
    if (argc < 9)
        return failUpload(interp, argc, argv,
                          "WARNING nivraUpload -user userName? -pass passwd? -proj projID? -exp expID?\n");
    std::string user, password;
    int projectID = 0, experimentID = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const char *option = argv[i], *value = argv[i + 1];
        if (strcmp(option, "-user") == 0) {
            user = value;
        } else if (strcmp(option, "-pass") == 0) {
            password = value;
        } else if (strcmp(option, "-projID") == 0 || strcmp(option, "-expID") == 0) {
            int number = 0;
            if (Tcl_GetInt(interp, value, &number) != TCL_OK)
                return failUpload(interp, argc, argv, "WARNING nivraUpload -invalid expID\n");
            (option[1] == 'p' ? projectID : experimentID) = number;
        } else if (strcmp(option, "-title") == 0) {
            theSimulationInfo.setTitle(value);
        } else if (strcmp(option, "-description") == 0) {
            theSimulationInfo.setDescription(value);
        }
    }
    if (theSimulationInfo.nivraUpload(user.c_str(), password.c_str(), projectID, experimentID) < 0) {
        Tcl_SetResult(interp, const_cast<char *>("nivraUpload - the upload failed"), TCL_STATIC);
        return failUpload(interp, argc, argv, nullptr);
    }
    return TCL_OK;
}

// searchVeskHVT -option value ...: the names of the matching records of the record database,
// following at most -maxRecords results (200 by default) of the search page.
int TclCommand_searchVeskHVT(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    RecordSearch::Criteria c;
    struct Option {
        const char *word;
        std::string *value;
    } options[] = {{"-fault", &c.fault}, {"-soil", &c.soil},     {"-magLo", &c.magLo}, {"-magHi", &c.magHi},
                   {"-distLo", &c.distLo}, {"-distHi", &c.distHi}, {"-vsLo", &c.vsLo},   {"-vsHi", &c.vsHi},
                   {"-pgaLo", &c.pgaLo}, {"-pgaHi", &c.pgaHi},   {"-latSW", &c.latSW}, {"-latNE", &c.latNE},
                   {"-lngSW", &c.lngSW}, {"-lngNW", &c.lngNE},   {"-lngNE", &c.lngNE}};
    if (argc % 2 == 0) {
        std::string message = std::string("WARNING searchVeskHVT - option ") + argv[argc - 1] + " has no value\n";
        return fail(interp, message.c_str());
    }
    int maxRecords = RecordSearch::defaultMaxRecords;
    for (int i = 1; i + 1 < argc; i += 2) {
        bool known = strcmp(argv[i], "-maxRecords") == 0;
        for (const Option &o : options)
            if (strcmp(argv[i], o.word) == 0) {
                *o.value = argv[i + 1];
                known = true;
            }
        if (!known)  // other pairs are skipped
            SkippedWords::warn("searchVeskHVT", "", argv[i]);
        if (strcmp(argv[i], "-maxRecords") == 0 &&
            (Tcl_GetInt(nullptr, argv[i + 1], &maxRecords) != TCL_OK || maxRecords < 1 ||
             maxRecords > RecordSearch::largestMaxRecords)) {
            std::string message = std::string("WARNING searchVeskHVT - invalid -maxRecords ") + argv[i + 1] +
                                  ": a whole number from 1 to " + std::to_string(RecordSearch::largestMaxRecords) +
                                  "\n";
            return fail(interp, message.c_str());
        }
        for (const char *p = argv[i + 1]; *p != '\0'; p++)
            if (static_cast<unsigned char>(*p) < 32) {
                std::string message =
                    std::string("WARNING searchVeskHVT - the value of ") + argv[i] + " holds a control character\n";
                return fail(interp, message.c_str());
            }
    }
    std::vector<std::string> names, missing;
    if (RecordSearch::VeskHVT(c, names, maxRecords, nullptr, &missing) != 0) {
        if (missing.empty())
            return fail(interp, "WARNING searchVeskHVT - the search request failed\n");
        // a list without the records of a missing page is not the answer to the search
        std::string message = "WARNING searchVeskHVT - the record page" + std::string(missing.size() > 1 ? "s" : "") +
                              " of ";
        const size_t shown = missing.size() < 5 ? missing.size() : 5;
        for (size_t k = 0; k < shown; k++)
            message += (k > 0 ? ", " : "") + missing[k];
        if (missing.size() > shown)
            message += " and " + std::to_string(missing.size() - shown) + " more";
        message += " could not be fetched: the search cannot give all the names of its records\n";
        return fail(interp, message.c_str());
    }
    Tcl_ResetResult(interp);
    for (const std::string &name : names)
        Tcl_AppendResult(interp, name.c_str(), " ", nullptr);
    return TCL_OK;
}

/*
 * Turns the words of a timeSeries command, or of a series argument given inside another command,
 * into TimeSeries objects. TclTimeSeriesCommand sets the shared parser cursor just past the type
 * name and picks a reader by that name: the closed-form and record readers take their words
 * through the cursor, while the path and random-process readers index argv directly. The cursor
 * must therefore be set before a TVL_ reader runs, and its final position tells which words were
 * left over. A reader returns a new series, or null after a message on errorStream.
 * TclModelBuilder_timeSeries keeps the result in the registry under its tag, whereas
 * TclSeriesCommand looks a tag up there or builds a series in place without registering it.
 */
#include "interpreter/domain/pattern/TclTimeSeriesCommand.h"
#include "interpreter/ModelTags.h"
#include "interpreter/KeywordTables.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/SimulationInformation.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/pattern/ConstantSeries.h"
#include "domain/pattern/DiscretizedRandomProcessSeries.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/NewDiscretizedRandomProcessSeries.h"
#include "domain/pattern/PathFileReader.h"
#include "domain/pattern/PathSeries.h"
#include "domain/pattern/PathTimeSeries.h"
#include "domain/pattern/PulseSeries.h"
#include "domain/pattern/RectangularSeries.h"
#include "domain/pattern/SimulatedRandomProcessSeries.h"
#include "domain/pattern/TrapezoidalTimeSeriesIntegrator.h"
#include "domain/pattern/TriangleSeries.h"
#include "domain/pattern/TrigSeries.h"
#include "domain/pattern/VeskHVTMotion.h"
#include "domain/pattern/VeskMotion.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/ShellState.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/process/ModulatingFunction.h"
#include "reliability/numerics/RandomNumberGenerator.h"
#include "reliability/process/Spectrum.h"
#include "interpreter/NativeFileName.h"

// ---------------------------------------------------------------------------------------------
// Argument readers of the closed-form series.

namespace {

// Reads the next word into a buffer of bufSize bytes (the word and its terminator must fit).
int readWord(char *buffer, int bufSize) { return TVL_GetStringInput(buffer, bufSize - 1); }

// Returns 0 on success, as the other word readers do. The count is passed by address, so it needs
// a variable of its own.
int readInt(int *value) {
    int one = 1;
    return TVL_GetIntInput(&one, value);
}

// Reads exactly count numbers into values, which must have room for them. The by-value parameter
// doubles as the variable whose address the call takes.
int readDoubles(int count, double *values) { return TVL_GetDoubleInput(&count, values); }

// A series' factor multiplies every load it drives: Tcl reads "Inf" as a number, but an infinite
// factor makes no load. The failure line of the reader, its tag and why.
bool finiteFactor(double factor, const char *failure, int tag) {
    if (std::isfinite(factor))
        return true;
    // NaN compares false with both bounds, so it falls through to the last branch of the text.
    errorStream << failure << tag << "\nthe factor " << (factor > 0.0 ? "Inf" : factor < 0.0 ? "-Inf" : "NaN")
                << " is not finite\n";
    return false;
}

// One row of an option table: the word that selects it, and the variable its number is stored in.
// The field points at a local of the calling reader, whose initial value is the default when the
// option is absent.
struct SeriesOption {
    const char *word;
    const char *alias;  // may be null
    double *field;
    const char *failure;  // written, then the tag and a newline
};

// The option loop shared by the windowed readers: while more than one word remains, a word and a
// number. A single word left over is ignored.
bool readSeriesOptions(int &n, int bufSize, SeriesOption *options, int numOptions, const char *wordFailure,
                       const char *unknownSuffix, int tag) {
    // n counts the words still unread and drops by two for each option. For "Trig 0 10 2 -factor
    // 3" it is 5 at first, 2 after the window values and 0 after one pass.
    while (n > 1) {
        // bufSize comes from the caller and may not exceed these 16 characters. The callers pass
        // 10 and 12.
        char word[16];
        if (readWord(word, bufSize) != 0) {
            errorStream << wordFailure << "\n";
            return false;
        }
        // The first matching row wins, since the search stops as soon as match is set.
        SeriesOption *match = nullptr;
        for (int i = 0; i < numOptions && match == nullptr; i++)
            if (std::strcmp(word, options[i].word) == 0 ||
                (options[i].alias != nullptr && std::strcmp(word, options[i].alias) == 0))
                match = &options[i];
        if (match == nullptr) {
            errorStream << "WARNING unknown option: " << word << unknownSuffix << tag << "\n";
            return false;
        }
        // The number goes straight into the caller's variable, so an option given twice keeps the
        // later value.
        if (readDoubles(1, match->field) != 0) {
            errorStream << match->failure << tag << "\n";
            return false;
        }
        // The test is on the table's main word, so a row for a factor has to be spelled "-factor"
        // there to get the finiteness check. Shifts and widths are not tested here.
        if (std::strcmp(match->word, "-factor") == 0 && !finiteFactor(*match->field, match->failure, tag))
            return false;
        n -= 2;
    }
    return true;
}

// Constant and Linear: [tag] [word factor]; the word before the factor is not examined.
bool readFactorForm(int &tag, double &cFactor, const char *tagFailure, const char *wordFailure,
                    const char *factorFailure) {
    // The number of words alone decides the form: none gives the defaults, one is a tag, two are a
    // word and a factor, three are a tag, a word and a factor. With "Linear 4 -factor 2.5" n is 3,
    // so the tag is 4 and the factor 2.5.
    int n = TVL_GetRemainingInputCount();
    tag = 0;
    cFactor = 1.0;
    if (n == 0) return true;
    if (n == 1 || n == 3) {
        if (readInt(&tag) != 0) {
            errorStream << tagFailure << "\n";
            return false;
        }
        // After a lone tag n is 0 and the factor part is skipped, and after a tag out of three
        // words n is 2 and the factor is read.
        n--;
    }
    if (n > 1) {
        char word[10];
        if (readWord(word, 10) != 0) {
            errorStream << wordFailure << tag << "\n";
            return false;
        }
        // the word is not examined: any word before the factor stands for "-factor"
        if (std::strcmp(word, "-factor") != 0)
            SkippedWords::warn(SkippedWords::commandName(theParserCursor.argv, 1).insert(0, "timeSeries "), tag, word,
                               "stands where -factor belongs (the number after it is read as the factor)");
        if (readDoubles(1, &cFactor) != 0) {
            errorStream << factorFailure << tag << "\n";
            return false;
        }
        if (!finiteFactor(cFactor, factorFailure, tag))
            return false;
    }
    return true;
}

// The windowed forms read [tag] tStart tFinish [period] options...
bool readWindow(int &n, int numValues, const int *tagCounts, int numTagCounts, int &tag, double *values,
                const char *tagFailure, const char *valuesFailure) {
    // A tag cannot be told from a start time by its look, so the word count decides. The window
    // values and the option pairs fix the parity, and one extra word means a tag leads. A count
    // that is not in the table leaves the tag at 0, and the first word is read as tStart.
    tag = 0;
    for (int i = 0; i < numTagCounts; i++)
        if (n == tagCounts[i]) {
            if (readInt(&tag) != 0) {
                errorStream << tagFailure << "\n";
                return false;
            }
            // The caller's n follows the words consumed, because readSeriesOptions goes on
            // counting from it.
            n--;
            break;
        }
    if (readDoubles(numValues, values) != 0) {
        errorStream << valuesFailure << tag << "\n";
        return false;
    }
    n -= numValues;
    return true;
}

}  // namespace

// Reads through the parser cursor, which must already stand on the first word after the type. With
// no words at all the series gets tag 0 and factor 1. The caller owns the returned object.
TimeSeries *TVL_ConstantSeries() {
    int tag;
    double cFactor;
    if (!readFactorForm(tag, cFactor, "WARNING invalid series tag in ConstantSeries tag? <-factor factor?>",
                        "WARNING invalid string in ConstantSeries with tag: ",
                        "WARNING invalid factor in  ConstantSeries with tag: "))
        return nullptr;
    return new ConstantSeries(tag, cFactor);
}

// Takes the same word forms as TVL_ConstantSeries, with the same defaults. Only the class and the
// messages differ.
TimeSeries *TVL_LinearSeries() {
    int tag;
    double cFactor;
    if (!readFactorForm(tag, cFactor, "WARNING invalid series tag in LinearSeries tag? <-factor factor?>",
                        "WARNING invalid string in LinearSeries with tag: ",
                        "WARNING invalid factor in  LinearSeries with tag: "))
        return nullptr;
    return new LinearSeries(tag, cFactor);
}

TimeSeries *TVL_RectangularSeries() {
    int n = TVL_GetRemainingInputCount();
    // Start and finish are the least that makes a window, so fewer words are refused before
    // anything is read.
    if (n < 2) {
        errorStream << " Rectangular <tag?> tStart tFinish <-factor cFactor>\n";
        return nullptr;
    }
    // Two window values with a tag make 3 words, and one "-factor" pair makes 5. "Rectangular 1 0
    // 5" has n = 3 and reads tag 1, while "Rectangular 0 5" has n = 2 and keeps tag 0.
    static const int tagCounts[] = {3, 5};
    int tag;
    double window[2];
    if (!readWindow(n, 2, tagCounts, 2, tag, window,
                    "WARNING invalid series tag in Rectangular tag? tStart tFinish <-factor cFactor>\n",
                    "WARNING invalid double data for RectangularSeries with tag: "))
        return nullptr;
    double cFactor = 1.0;
    SeriesOption options[] = {
        {"-factor", nullptr, &cFactor, "WARNING invalid factor in Rectangular Series with tag?"}};
    if (!readSeriesOptions(n, 10, options, 1, "WARNING invalid option in Rectangular <tag?> <-factor cFactor?>",
                           "  in Rectangular Series with tag?", tag))
        return nullptr;
    return new RectangularSeries(tag, window[0], window[1], cFactor);
}

namespace {
// Shared by the forms with a period: a tag and three values make 4 words, and each of up to three
// option pairs adds 2. A fourth option in one of those tables would need a 12 here, or a tagged
// command using all four would have its tag read as tStart.
const int windowTagCounts[] = {4, 6, 8, 10};
}

// Reads the window and period first, then the options in any order. The three numbers land in
// values as start, finish and period, the order in which the constructor takes them.
TimeSeries *TVL_TrigSeries() {
    int n = TVL_GetRemainingInputCount();
    if (n < 3) {
        errorStream << "WARNING: invalid num args Trig <tag?> tStart? tFinish? period? <-phaseShift shift> "
                       "<-factor cFactor> <-zeroShift shift>\n";
        return nullptr;
    }
    int tag;
    double values[3];
    if (!readWindow(n, 3, windowTagCounts, 4, tag, values, "WARNING invalid series tag in Trig tag?",
                    "WARNING invalid double data in Trig Series with tag: "))
        return nullptr;
    double shift = 0.0, cFactor = 1.0, zeroShift = 0.0;
    // "-shift" and "-phaseShift" fill the same variable, and the later of the two on the command
    // line holds.
    SeriesOption options[] = {
        {"-shift", "-phaseShift", &shift, "WARNING invalid phase shift in Trig Series with tag?"},
        {"-factor", nullptr, &cFactor, "WARNING invalid factor in Trig Series with tag?"},
        {"-zeroShift", nullptr, &zeroShift, "WARNING invalid zero shift in Trig Series with tag?"}};
    // The size 12 is set by the longest option word: "-phaseShift" has 11 characters and needs one
    // more for the terminator.
    if (!readSeriesOptions(n, 12, options, 3, "WARNING invalid string in Trig <tag?> <-factor cFactor?>",
                           "  in Trig Series with tag?", tag))
        return nullptr;
    // The phase term takes the arcsine of zeroShift / cFactor, defined only for |zeroShift| <= |cFactor|.
    if (zeroShift != 0.0 && !(std::fabs(zeroShift) <= std::fabs(cFactor))) {
        // With a factor of 2, a zero shift of -2 passes and one of 3 is refused. The comparison is
        // written negated so that a NaN, which compares false, is refused too. It has to come
        // after the option loop, because the factor may follow the zero shift on the command line.
        errorStream << "WARNING invalid zero shift in Trig Series with tag?" << tag
                    << " - its magnitude may not exceed that of the factor\n";
        return nullptr;
    }
    return new TrigSeries(tag, values[0], values[1], values[2], shift, cFactor, zeroShift);
}

// Has the same word layout, options and defaults as Trig, and so shares windowTagCounts. Here the
// zero shift is not tied to the size of the factor.
TimeSeries *TVL_TriangleSeries() {
    int n = TVL_GetRemainingInputCount();
    if (n < 3) {
        errorStream << "WARNING: invalid num args Triangle <tag?> tStart tFinish period <-phaseShift shift> "
                       "<-factor cFactor> <-zeroShift shift>\n";
        return nullptr;
    }
    int tag;
    double values[3];
    if (!readWindow(n, 3, windowTagCounts, 4, tag, values, "WARNING invalid series tag in Triangle tag?",
                    "WARNING invalid double data in Triangle Series with tag: "))
        return nullptr;
    double shift = 0.0, cFactor = 1.0, zeroShift = 0.0;
    SeriesOption options[] = {
        {"-shift", "-phaseShift", &shift, "WARNING invalid phase shift in Triangle Series with tag?"},
        {"-factor", nullptr, &cFactor, "WARNING invalid factor in Triangle Series with tag?"},
        {"-zeroShift", nullptr, &zeroShift, "WARNING invalid zero shift in Triangle Series with tag?"}};
    if (!readSeriesOptions(n, 12, options, 3, "WARNING invalid string in Triangle <tag?> <-factor cFactor?>",
                           "  in Triangle Series with tag?", tag))
        return nullptr;
    return new TriangleSeries(tag, values[0], values[1], values[2], shift, cFactor, zeroShift);
}

// Differs from Trig and Triangle in its options: "-width" is accepted and "-zeroShift" is not.
// There are still three option pairs at most, so windowTagCounts holds for it as well.
TimeSeries *TVL_PulseSeries() {
    int n = TVL_GetRemainingInputCount();
    if (n < 3) {
        errorStream << " Pulse <tag?> tStart tFinish period <-width pulseWidth> <-phaseShift shift> <-factor cFactor>\n";
        return nullptr;
    }
    int tag;
    double values[3];
    if (!readWindow(n, 3, windowTagCounts, 4, tag, values, "WARNING invalid series tag in Pulse tag?",
                    "WARNING invalid double data in Pulse Series with tag: "))
        return nullptr;
    // Without "-width" the series is built with a width of 0.5.
    double width = 0.5, shift = 0.0, cFactor = 1.0;
    SeriesOption options[] = {
        {"-width", nullptr, &width, "WARNING invalid width in Pulse Series with tag?"},
        {"-shift", "-phaseShift", &shift, "WARNING invalid phase shift in Pulse Series with tag?"},
        {"-factor", nullptr, &cFactor, "WARNING invalid factor in Pulse Series with tag?"}};
    if (!readSeriesOptions(n, 12, options, 3, "WARNING invalid string in Pulse <tag?> <-factor cFactor?>",
                           "  in Pulse Series with tag?", tag))
        return nullptr;
    return new PulseSeries(tag, values[0], values[1], values[2], width, shift, cFactor);
}

// ---------------------------------------------------------------------------------------------
// Path series: Path [tag] -dt dt -values {...} | -time {...} -values {...} | -filePath f -dt dt |
//              -fileTime t -filePath v | -file pairs, each with an optional -factor.

namespace {

// Splits a Tcl list of doubles into a Vector; false after the message.
bool readList(Tcl_Interp *interp, const char *list, Vector *&result, const char *splitFailure,
              const char *splitUsage, const char *elementFailure) {
    int count = 0;
    const char **words = nullptr;
    // On success Tcl returns the pointers and the strings in a single block, so one Tcl_Free
    // releases all of it. After a failed split there is nothing to release.
    if (Tcl_SplitList(interp, list, &count, &words) != TCL_OK) {
        errorStream << splitFailure << list << " - " << splitUsage;
        return false;
    }
    // An empty list yields a Vector of size 0 and not a null pointer, so the caller still sees the
    // option as given.
    Vector *values = new Vector(count);
    for (int i = 0; i < count; i++) {
        double v;
        if (Tcl_GetDouble(interp, words[i], &v) != TCL_OK) {
            errorStream << elementFailure << words[i] << " - " << " Series -values {path} ... \n";
            // The half-filled vector is dropped and result is left as it was, so the caller's own
            // clean-up still frees an earlier list.
            delete values;
            Tcl_Free(reinterpret_cast<char *>(words));
            return false;
        }
        (*values)(i) = v;
    }
    Tcl_Free(reinterpret_cast<char *>(words));
    // A repeated option replaces the earlier list, and the old vector is deleted only once the new
    // one is complete. The caller must pass a pointer that is null or owns its Vector.
    delete result;
    result = values;
    return true;
}

// Records a data file of the series as an input file of the run.
void recordInputFile(Tcl_Interp *interp, const char *fileName) {
    // Without a simulation information object, or without a name, nothing is recorded and the
    // series is unaffected.
    if (theSimulationInfoPtr != nullptr && fileName != nullptr)
        theSimulationInfoPtr->addInputFile(fileName, getInterpWorkingDirectory(interp));
}

// Works in three stages: collect all options, choose the series class from the combination found,
// then record the files used. argv[0] is the type name, so options begin at index 1, or at 2 after
// a leading tag. Returns a series owned by the caller, or null with both lists freed.
TimeSeries *pathSeriesCommand(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 3) {
        errorStream << "WARNING not enough args - " << " Series -dt timeIncr -values {list of points }\n";
        return nullptr;
    }
    int tag = 0;
    double dt = 0.0;
    double cFactor = 1.0;
    const char *file = nullptr, *filePath = nullptr, *fileTime = nullptr;
    Vector *values = nullptr, *times = nullptr;
    // Captures by reference, so it frees whatever the two pointers hold when it is called. Every
    // return after an option has been read has to run it first.
    auto cleanUp = [&]() {
        delete values;
        delete times;
    };

    int start = 1;
    // In "Path 3 -dt 0.1 ..." the word 3 becomes the tag and the options start at index 2. In
    // "Path -dt 0.1 ..." the conversion fails, which only means that no tag leads.
    if (Tcl_GetInt(interp, argv[1], &tag) == TCL_OK) {
        start = 2;
    } else {
        tag = 0;
        // The failed conversion leaves an error text in the interpreter. It is cleared because a
        // missing tag is no error.
        Tcl_ResetResult(interp);
    }

    for (int i = start; i < argc; i++) {
        const char *option = argv[i];
        bool hasValue = i + 1 < argc;
        // The empty text stands in for a missing value so that the messages below can print it
        // without a null check.
        const char *value = hasValue ? argv[i + 1] : "";
        if (std::strcmp(option, "-dt") == 0) {
            if (!hasValue || Tcl_GetDouble(interp, value, &dt) != TCL_OK) {
                errorStream << "WARNING invalid dt " << value << " - " << " Series -dt dt ... \n";
                cleanUp();
                return nullptr;
            }
            // The interval index is t / dt: only a positive, finite step of normal size defines it.
            if (!PathFileReader::isTimeStep(dt)) {
                // The second half of the phrase is added only for a step above zero that is still
                // refused, such as Inf. For zero or a negative step, "must be positive" already
                // says it.
                errorStream << "WARNING invalid dt " << value << " - the time step must be positive"
                            << (dt > 0.0 ? ", finite and of normal size" : "") << " - "
                            << " Series -dt dt ... \n";
                cleanUp();
                return nullptr;
            }
            // Steps over the value here, and the loop's own increment then steps over the option
            // word.
            i++;
        } else if (std::strcmp(option, "-tag") == 0) {
            // Overrides a tag given as the first word, since it is read later.
            if (!hasValue || Tcl_GetInt(interp, value, &tag) != TCL_OK) {
                errorStream << "WARNING invalid tag " << value << " - ";
                cleanUp();
                return nullptr;
            }
            i++;
        } else if (std::strcmp(option, "-factor") == 0) {
            if (!hasValue || Tcl_GetDouble(interp, value, &cFactor) != TCL_OK || !std::isfinite(cFactor)) {
                // The extra phrase is printed for an infinite factor and for a missing one. A word
                // that is not a number leaves cFactor at its earlier finite value, and the phrase
                // is left out.
                errorStream << "WARNING invalid cFactor " << value << " - "
                            << (hasValue && std::isfinite(cFactor) ? "" : "the factor must be finite - ")
                            << " Series -factor ... \n";
                cleanUp();
                return nullptr;
            }
            i++;
        } else if (std::strcmp(option, "-file") == 0) {
            // The file names are pointers into argv and are not owned here, so cleanUp does not
            // touch them. As the last word, the option leaves the pointer null and falls through
            // to the warning at the end of the loop.
            if (hasValue) file = argv[++i];
        } else if (std::strcmp(option, "-filePath") == 0) {
            if (hasValue) filePath = argv[++i];
        } else if (std::strcmp(option, "-fileTime") == 0) {
            if (hasValue) fileTime = argv[++i];
        } else if (std::strcmp(option, "-values") == 0) {
            if (hasValue) {
                if (!readList(interp, value, values, "WARNING problem splitting path list ",
                              " Series -values {path} ... \n", "WARNING problem reading path data value ")) {
                    cleanUp();
                    return nullptr;
                }
                i++;
            }
        } else if (std::strcmp(option, "-time") == 0) {
            if (hasValue) {
                if (!readList(interp, value, times, "WARNING problem spltting time path ",
                              " Series -time {times} ... \n", "WARNING problem reading time path value ")) {
                    cleanUp();
                    return nullptr;
                }
                i++;
            }
        } else {
            // The returned index is that of the last word passed over, so the loop's increment
            // moves to the next one. The continue bypasses the missing-value warning, which is
            // meant for known options only.
            i = SkippedWords::warnOption(std::string("timeSeries ") + argv[0], tag, argc, argv, i);
            continue;
        }
        // a file or list option as the last word has nothing to read
        if (!hasValue)
            SkippedWords::warn(std::string("timeSeries ") + argv[0], tag, option, "has no value");
    }

    // The order of the branches sets the precedence when options overlap. Files come before lists:
    // "-dt 0.02 -filePath a.txt -values {1 2}" reads the file and ignores the list. With
    // "-values", a "-time" list wins over "-dt". A dt of 0 means that none was given, since the
    // option loop refuses a zero step.
    TimeSeries *series = nullptr;
    bool readProblem = false;
    if (filePath != nullptr && fileTime == nullptr && dt != 0.0) {
        PathSeries *s = new PathSeries(tag, nativeFileName(filePath).c_str(), dt, cFactor);
        // hasReadProblem is asked on the concrete class, before the pointer is stored as a
        // TimeSeries.
        readProblem = s->hasReadProblem();
        series = s;
    } else if (file != nullptr) {
        PathTimeSeries *s = new PathTimeSeries(tag, nativeFileName(file).c_str(), cFactor);
        readProblem = s->hasReadProblem();
        series = s;
    } else if (filePath != nullptr && fileTime != nullptr) {
        PathTimeSeries *s = new PathTimeSeries(tag, nativeFileName(filePath).c_str(), nativeFileName(fileTime).c_str(), cFactor);
        readProblem = s->hasReadProblem();
        series = s;
    } else if (values != nullptr && times == nullptr && dt != 0.0) {
        PathSeries *s = new PathSeries(tag, *values, dt, cFactor);
        readProblem = s->hasReadProblem();
        series = s;
    } else if (values == nullptr || times == nullptr) {
        // Reached when neither a usable file option nor a complete pair of lists was found, for
        // instance "-values" with neither "-dt" nor "-time", or "-filePath" alone.
        errorStream << "WARNING choice of options for Path Series invalid - valid options for " << " Path are\n"
                    << " \t -fileT fileTimeName -fileP filePathName \n"
                    << " \t -dt constTimeIncr -file filePathName\n"
                    << " \t -dt constTimeIncr -values {list of points on path}\n"
                    << " \t -time {list of time points} -values {list of points on path}\n";
        cleanUp();
        return nullptr;
    } else {
        PathTimeSeries *s = new PathTimeSeries(tag, *values, *times, cFactor);
        readProblem = s->hasReadProblem();
        series = s;
    }
    // The lists are freed on success as well, so a series built from them may not point into them
    // after its constructor has run.
    cleanUp();
    // A series whose data could not be read as given is refused: an analysis would otherwise
    // run with a zero or truncated history.
    if (readProblem) {
        errorStream << "WARNING Path Series with tag " << tag << " not created - its data could not be read\n";
        delete series;
        return nullptr;
    }
    // Repeats the conditions of the file branches above in the same order, so that only files that
    // were really read are recorded. A change to one chain has to be made in the other. It comes
    // after the refusal, so a file that failed to read is not listed.
    if (filePath != nullptr && fileTime == nullptr && dt != 0.0) {
        recordInputFile(interp, filePath);
    } else if (file != nullptr) {
        recordInputFile(interp, file);
    } else if (filePath != nullptr && fileTime != nullptr) {
        recordInputFile(interp, filePath);
        recordInputFile(interp, fileTime);
    }
    return series;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

namespace {

// The tag is recognised by an odd word count: name and factor make 2, the tag adds 1, and each
// later "-dT name" or "-nPts name" pair adds 2. Only the words up to the factor are read here, and
// the pairs are left for recordDatabaseSeriesCommand.
TimeSeries *TVL_VeskHVTMotion() {
    int n = TVL_GetRemainingInputCount();
    if (n < 2) {
        errorStream << "WARNING: invalid num args VeskHVTMotion <tag?> eqMotion? factor?\n";
        return nullptr;
    }
    int tag = 0;
    if ((n == 3 || n == 5 || n == 7) && readInt(&tag) != 0) {
        errorStream << "WARNING invalid series tag in VeskHVTMotion tag? eqMotion? factor?\n";
        return nullptr;
    }
    char name[100];
    // Names longer than 99 characters do not fit, as the last place is for the terminator.
    if (readWord(name, sizeof(name)) != 0) {
        errorStream << "WARNING invalid eqMotion for VeskHVTMotion with tag: " << tag << "\n";
        return nullptr;
    }
    double factor;
    if (readDoubles(1, &factor) != 0) {
        errorStream << "WARNING invalid factor for VeskHVTMotion with tag: " << tag << "\n";
        return nullptr;
    }
    if (!finiteFactor(factor, "WARNING invalid factor for VeskHVTMotion with tag: ", tag))
        return nullptr;
    return new VeskHVTMotion(tag, name, "-ACCEL", factor);
}

// Four words are required, so a tag shows as 5, 7 or 9 words, the larger counts coming from one or
// two trailing option pairs. With 6 words there is no tag and one pair.
TimeSeries *TVL_VeskMotion() {
    int n = TVL_GetRemainingInputCount();
    if (n <= 3) {
        errorStream << "WARNING: invalid num args VeskMotion <tag?> eqMotion? station? type? factor?\n";
        return nullptr;
    }
    int tag = 0;
    if ((n == 5 || n == 7 || n == 9) && readInt(&tag) != 0) {
        errorStream << "WARNING invalid series tag in VeskMotion tag? eqMotion? station? type? factor?\n";
        return nullptr;
    }
    // The copies belong to this function. Starting from null lets the loop at the end delete all
    // three even when reading stopped early, as delete[] on null does nothing.
    char *words[3] = {nullptr, nullptr, nullptr};
    const char *failures[3] = {"WARNING invalid eqMotion for VeskMotion with tag: ",
                               "WARNING invalid station for VeskMotion with tag: ",
                               "WARNING invalid type  for VeskMotion with tag: "};
    TimeSeries *series = nullptr;
    double factor;
    int i = 0;
    for (; i < 3; i++)
        if (TVL_CopyStringInput(&words[i]) != 0) {
            errorStream << failures[i] << tag << "\n";
            break;
        }
    // i reaches 3 only if no read broke out of the loop, so the factor is read only when all three
    // words are there.
    if (i == 3) {
        if (readDoubles(1, &factor) != 0)
            errorStream << "WARNING invalid facor in VeskMotion Series with tag?" << tag << "\n";
        else if (finiteFactor(factor, "WARNING invalid facor in VeskMotion Series with tag?", tag))
            series = new VeskMotion(tag, words[0], words[1], words[2], factor);
    }
    // Runs on success and on failure alike, which is why the errors above set no series and do not
    // return.
    for (char *w : words) delete[] w;
    return series;
}

// VeskMotion / VeskHVTMotion: the reader, then "-dT name" and "-nPts name" among the later words
// set script variables to the record's step and number of points. A series whose record could
// not be fetched or read is refused.
TimeSeries *recordDatabaseSeriesCommand(Tcl_Interp *interp, int argc, const char **argv, bool hvt) {
    TimeSeries *series = hvt ? TVL_VeskHVTMotion() : TVL_VeskMotion();
    if (series == nullptr) return nullptr;
    // The cast is unchecked and relies on both readers returning a class derived from
    // RecordDatabaseSeries.
    RecordDatabaseSeries *record = static_cast<RecordDatabaseSeries *>(series);
    if (!record->hasRecord()) {
        errorStream << "WARNING timeSeries " << argv[0] << " - no record, nothing defined\n";
        delete series;
        return nullptr;
    }
    // the options follow the words the reader took (the optional tag shifts them by one)
    const std::string command = std::string("timeSeries ") + argv[0];
    // Starts where the reader left the shared cursor, so nothing between the reader's call and
    // this line may move it. The loop has no increment of its own, and each branch must advance i.
    for (int i = theParserCursor.position; i < argc;) {
        const char *w = argv[i];
        char text[64];
        bool dt = std::strcmp(w, "-dT") == 0 || std::strcmp(w, "-dt") == 0 || std::strcmp(w, "-DT") == 0;
        bool nPts = std::strcmp(w, "-nPts") == 0 || std::strcmp(w, "-NPTS") == 0;
        // The bound on i + 1 makes sure that a variable name follows. An option as the last word
        // goes to the next branch and is only warned about.
        if ((dt || nPts) && i + 1 < argc) {
            if (dt)
                snprintf(text, sizeof text, "%.18e", record->getDt());
            else
                snprintf(text, sizeof text, "%d", record->getNPts());
            // With flags 0 the variable is set in the scope the command runs in, so inside a
            // procedure it is a local one.
            Tcl_SetVar(interp, argv[i + 1], text, 0);
            i += 2;
        } else if (dt || nPts) {
            SkippedWords::warn(command, series->getTag(), w, "has no variable name");
            i++;
        } else {
            // The index returned is the last word passed over, so one is added here, where no loop
            // increment follows.
            i = SkippedWords::warnOption(command, series->getTag(), argc, argv, i) + 1;
        }
    }
    return series;
}

// Random-process forms: type mean maxStdv modulatingFunctionTag... The functions come from the
// reliability model, which must exist.
TimeSeries *randomProcessSeriesCommand(Tcl_Interp *interp, int argc, const char **argv) {
    // These forms have no tag word: the first word after the type is the mean. The checks run in
    // word order, and the first one missing or malformed decides the message.
    double mean, maxStdv;
    if (argc < 2 || Tcl_GetDouble(interp, argv[1], &mean) != TCL_OK) {
        errorStream << "WARNING invalid input: random process mean \n";
        return nullptr;
    }
    if (argc < 3 || Tcl_GetDouble(interp, argv[2], &maxStdv) != TCL_OK) {
        errorStream << "WARNING invalid input: random process max stdv \n";
        return nullptr;
    }
    ReliabilityCommandSet *reliability = ReliabilityCommandSet::current();
    if (reliability == nullptr || reliability->getReliabilityDomain() == nullptr) {
        errorStream << "WARNING timeSeries " << argv[0]
                    << " - the reliability model does not exist; create it with the reliability command first\n";
        return nullptr;
    }
    ReliabilityDomain *rd = reliability->getReliabilityDomain();
    // Not negative, as the checks above have ensured at least three words.
    // "DiscretizedRandomProcess 0 1 4 5" has argc 5 and count 2, for the functions with tags 4 and
    // 5. A count of 0 is let through and hands over an empty array.
    int count = argc - 3;
    std::vector<ModulatingFunction *> functions;
    for (int i = 0; i < count; i++) {
        int tag;
        if (Tcl_GetInt(interp, argv[3 + i], &tag) != TCL_OK) {
            errorStream << "WARNING invalid modulating function tag. " << "\n";
            return nullptr;
        }
        ModulatingFunction *m = rd->getModulatingFunctionPtr(tag);
        if (m == nullptr) {
            ModelTags::reportMissing("modulating function", tag);
            return nullptr;
        }
        // The functions come from the reliability domain and are not deleted here. The array
        // holding the pointers ends with this call.
        functions.push_back(m);
    }
    Tcl_ResetResult(interp);
    // The first class is built with tag 0, while the other constructor takes no tag.
    if (std::strcmp(argv[0], "DiscretizedRandomProcess") == 0)
        return new DiscretizedRandomProcessSeries(0, count, functions.data(), mean, maxStdv);
    return new NewDiscretizedRandomProcessSeries(count, functions.data(), mean, maxStdv);
}

// SimulatedRandomProcess <tag> spectrumTag mean numFreqIntervals: one sample drawn now from the
// reliability model's generator. The tag (four words after the type) is the one the timeSeries
// command keeps the series under; given in place the series has none.
TimeSeries *simulatedProcessSeriesCommand(Tcl_Interp *interp, int argc, const char **argv) {
    int seriesTag = 0, spectrumTag, numFreqIntervals;
    double mean;
    // Kept before argv is shifted, because argv[0] is the tag word afterwards and the messages
    // still need the type name.
    const char *type = argv[0];
    // Five words including the type mean that a tag was given. Dropping one word at the front lets
    // the code below use the indexes 1 to 3 in both forms: "SimulatedRandomProcess 7 2 0.0 50"
    // gives tag 7 and then reads 2, 0.0 and 50, just as the form without a tag does.
    if (argc == 5) {
        if (Tcl_GetInt(interp, argv[1], &seriesTag) != TCL_OK) {
            errorStream << "WARNING invalid input to SimulatedRandomProcess: tag" << "\n";
            return nullptr;
        }
        argc--;
        argv++;
    }
    if (argc < 2 || Tcl_GetInt(interp, argv[1], &spectrumTag) != TCL_OK) {
        errorStream << "WARNING invalid input to SimulatedRandomProcess: spectrumTag" << "\n";
        return nullptr;
    }
    if (argc < 3 || Tcl_GetDouble(interp, argv[2], &mean) != TCL_OK) {
        errorStream << "WARNING invalid input to SimulatedRandomProcess: mean" << "\n";
        return nullptr;
    }
    if (argc < 4 || Tcl_GetInt(interp, argv[3], &numFreqIntervals) != TCL_OK) {
        errorStream << "WARNING invalid input to SimulatedRandomProcess: numFreqIntervals" << "\n";
        return nullptr;
    }
    if (numFreqIntervals < 1) {
        errorStream << "WARNING invalid input to SimulatedRandomProcess: numFreqIntervals" << " - at least 1, not "
                    << numFreqIntervals << "\n";
        return nullptr;
    }
    ReliabilityCommandSet *reliability = ReliabilityCommandSet::current();
    if (reliability == nullptr || reliability->getReliabilityDomain() == nullptr) {
        errorStream << "WARNING timeSeries " << type
                    << " - the reliability model does not exist; create it with the reliability command first\n";
        return nullptr;
    }
    // The generator is taken from the reliability model and may be absent even when the domain
    // exists, hence a check of its own.
    RandomNumberGenerator *generator = reliability->getRandomNumberGenerator();
    if (generator == nullptr) {
        errorStream << "WARNING: A random number generator must be instantiated before SimulatedRandomProcess."
                    << "\n";
        return nullptr;
    }
    Spectrum *spectrum = reliability->getReliabilityDomain()->getSpectrumPtr(spectrumTag);
    if (spectrum == nullptr) {
        ModelTags::reportMissing("spectrum", spectrumTag);
        return nullptr;
    }
    Tcl_ResetResult(interp);
    // A tag of 0 is reported like a missing one. Index 4 is the first word after the interval
    // count, with argv already shifted if a tag was present.
    if (seriesTag != 0)
        SkippedWords::warnRest(std::string("timeSeries ") + type, seriesTag, argc, argv, 4);
    else
        SkippedWords::warnRest(std::string("timeSeries ") + type, "", argc, argv, 4);
    return new SimulatedRandomProcessSeries(seriesTag, generator, spectrum, numFreqIntervals, mean);
}

}  // namespace

// argv[0] is the type name and not the word timeSeries, so callers holding the full command must
// pass argv + 1. Returns a new series owned by the caller, or null after a message, and does not
// touch the registry.
TimeSeries *TclTimeSeriesCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv,
                                 Domain *theDomain) {
    if (argc < 1 || argv == nullptr || argv[0] == nullptr) {
        errorStream << "WARNING unknown Series type " << "" << " - "
                    << " valid types: Linear, Rectangular, Path, Constant, Trig, Sine\n";
        return nullptr;
    }
    // Position 1 lies just past the type. The TVL_ readers take no arguments and depend wholly on
    // this cursor, so it is set before the dispatch.
    setParserCursorKeepBuilder(clientData, interp, 1, argc, argv, theDomain);
    const char *type = argv[0];
    auto is = [type](const char *word) { return std::strcmp(type, word) == 0; };

    // The closed forms read through the cursor; the words it has not reached are passed over.
    TimeSeries *(*closedForm)() = nullptr;
    if (is("Constant") || is("ConstantSeries")) closedForm = TVL_ConstantSeries;
    else if (is("Trig") || is("TrigSeries") || is("Sine") || is("SineSeries")) closedForm = TVL_TrigSeries;
    else if (is("Linear") || is("LinearSeries")) closedForm = TVL_LinearSeries;
    else if (is("Rectangular")) closedForm = TVL_RectangularSeries;
    else if (is("Pulse") || is("PulseSeries")) closedForm = TVL_PulseSeries;
    else if (is("Triangle") || is("TriangleSeries")) closedForm = TVL_TriangleSeries;
    // Leftover words are reported only for a series that was built, since a failed reader has
    // already written its own message.
    if (closedForm != nullptr) {
        TimeSeries *series = closedForm();
        if (series != nullptr)
            SkippedWords::warnRest(std::string("timeSeries ") + type, series->getTag(), argc, argv,
                                   theParserCursor.position);
        return series;
    }
    if (is("Series") || is("Path")) return pathSeriesCommand(interp, argc, argv);
    // The flag selects the HVT reader, and both spellings of each record type lead to the same
    // code.
    if (is("VeskDatabase") || is("VeskMotion") || is("VeskHVTDatabase") || is("VeskHVTMotion"))
        return recordDatabaseSeriesCommand(interp, argc, argv, is("VeskHVTDatabase") || is("VeskHVTMotion"));
    if (is("DiscretizedRandomProcess") || is("NewDiscretizedRandomProcess"))
        return randomProcessSeriesCommand(interp, argc, argv);
    if (is("SimulatedRandomProcess")) return simulatedProcessSeriesCommand(interp, argc, argv);
    errorStream << "WARNING unknown Series type " << type << " - "
                << " valid types: Linear, Rectangular, Path, Constant, Trig, Sine\n";
    return nullptr;
}

// The words of the series chain above, in its order.
std::vector<std::string> timeSeriesKeywords() {
    // Has to be kept in step with the comparisons in TclTimeSeriesCommand: a type added there is
    // missing from this list until it is entered here too.
    return {"Constant", "ConstantSeries", "Trig", "TrigSeries", "Sine", "SineSeries", "Linear", "LinearSeries",
            "Rectangular", "Pulse", "PulseSeries", "Triangle", "TriangleSeries", "Series", "Path", "VeskDatabase",
            "VeskMotion", "VeskHVTDatabase", "VeskHVTMotion", "DiscretizedRandomProcess",
            "NewDiscretizedRandomProcess", "SimulatedRandomProcess"};
}

// Accepts either the tag of a registered series or a whole definition in one word, such as "Linear
// -factor 2". An integer is always taken as a tag, and an unknown one is an error and is not tried
// as a definition.
TimeSeries *TclSeriesCommand(ClientData clientData, Tcl_Interp *interp, const char *arg) {
    int tag;
    if (Tcl_GetInt(interp, arg, &tag) == TCL_OK) {
        if (!hasTimeSeries(tag)) {
            ModelTags::reportMissing("time series", tag);
            return nullptr;
        }
        return getTimeSeries(tag);
    }
    // Clears the error text that the failed integer conversion left, as a definition is an equally
    // valid argument.
    Tcl_ResetResult(interp);
    int argc = 0;
    const char **argv = nullptr;
    if (Tcl_SplitList(interp, arg, &argc, &argv) != TCL_OK) {
        errorStream << "WARNING could not split series list " << arg << "\n";
        return nullptr;
    }
    // No domain is passed on. An empty argument splits into zero words, which the called function
    // refuses with a message. The words are freed right after, so the series may not keep pointers
    // into them.
    TimeSeries *series = TclTimeSeriesCommand(clientData, interp, argc, argv, nullptr);
    Tcl_Free(reinterpret_cast<char *>(argv));
    return series;
}

TimeSeriesIntegrator *TclSeriesIntegratorCommand(ClientData, Tcl_Interp *interp, const char *arg) {
    int argc = 0;
    const char **argv = nullptr;
    if (Tcl_SplitList(interp, arg, &argc, &argv) != TCL_OK) {
        errorStream << "WARNING could not split series integrator list " << arg << "\n";
        return nullptr;
    }
    TimeSeriesIntegrator *result = nullptr;
    // The count is tested first because an empty list has no argv[0]. The message below guards its
    // use in the same way.
    if (argc >= 1 && std::strcmp(argv[0], "Trapezoidal") == 0) {
        result = new TrapezoidalTimeSeriesIntegrator();
        SkippedWords::warnRest("series integrator Trapezoidal", "", argc, argv, 1);
    } else
        errorStream << "WARNING unknown TimeSeriesINtegrator type " << (argc >= 1 ? argv[0] : "") << " - "
                    << " SeriesIntegratorType <type args>\n\tvalid types: Trapezoidal\n";
    Tcl_Free(reinterpret_cast<char *>(argv));
    return result;
}

// timeSeries type <tag> args: defines a series and keeps it in the registry under its tag.
int TclModelBuilder_timeSeries(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        errorStream << "WARNING insufficient args - want: timeSeries type <tag> <type args>\n";
        return TCL_ERROR;
    }
    // A single braced word holds the whole definition, as a series argument of a pattern does.
    int count = 0;
    const char **words = nullptr;
    TimeSeries *series = nullptr;
    // Passing a null interpreter keeps a failed split from leaving an error text. In "timeSeries
    // {Linear 1 -factor 2}" argc is 2 and the word splits into 4, which become the definition. In
    // "timeSeries Linear" the split gives a single word, and the ordinary form is used.
    if (argc == 2 && Tcl_SplitList(nullptr, argv[1], &count, &words) == TCL_OK && count > 1)
        series = TclTimeSeriesCommand(clientData, interp, count, words, nullptr);
    else
        series = TclTimeSeriesCommand(clientData, interp, argc - 1, argv + 1, nullptr);
    // words is set by any split that worked, even when its count was 1 and the other branch ran,
    // so the release depends on the pointer and not on the branch.
    if (words != nullptr) Tcl_Free(reinterpret_cast<char *>(words));
    if (series == nullptr) return TCL_ERROR;
    // The lookup comes first, so a taken tag is found before the registry is changed. Forms read
    // without a tag word are built with tag 0, so two of them collide here. A refused series still
    // belongs to this function and is deleted, but only after its tag has been read for the
    // message.
    if (hasTimeSeries(series->getTag()) || !addTimeSeries(series)) {
        ModelTags::reportGivenTwice("a time series", series->getTag());
        delete series;
        return TCL_ERROR;
    }
    return TCL_OK;
}

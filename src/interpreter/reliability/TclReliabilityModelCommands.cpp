// The commands that define and query the reliability model: random variables, correlations,
// cutsets, limit-state functions, the probability transformation, start points, the
// distribution queries and the transforms between x and u.

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "core/ArithmeticRangeCheck.h"
#include "core/StandardStream.h"
#include "core/TaggedObjectIter.h"
#include "core/Vector.h"
#include "interpreter/NativeFileName.h"
#include "interpreter/reliability/OptionWords.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "interpreter/reliability/ReliabilityCommands.h"
#include "interpreter/ResultFormat.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/distribution/BetaRV.h"
#include "reliability/distribution/ChiSquareRV.h"
#include "reliability/distribution/ExponentialRV.h"
#include "reliability/distribution/GammaRV.h"
#include "reliability/distribution/GumbelRV.h"
#include "reliability/distribution/LaplaceRV.h"
#include "reliability/distribution/LognormalRV.h"
#include "reliability/distribution/NormalRV.h"
#include "reliability/distribution/ParetoRV.h"
#include "reliability/distribution/RayleighRV.h"
#include "reliability/distribution/ShiftedExponentialRV.h"
#include "reliability/distribution/ShiftedRayleighRV.h"
#include "reliability/distribution/Type1LargestValueRV.h"
#include "reliability/distribution/Type1SmallestValueRV.h"
#include "reliability/distribution/Type2LargestValueRV.h"
#include "reliability/distribution/Type3SmallestValueRV.h"
#include "reliability/distribution/UniformRV.h"
#include "reliability/distribution/WeibullRV.h"
#include "reliability/domain/CorrelationCoefficient.h"
#include "reliability/domain/Cutset.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/process/Filter.h"
#include "reliability/transformation/AllIndependentTransformation.h"
#include "reliability/transformation/NatafProbabilityTransformation.h"

namespace {

// Registering any of these commands with client data other than a ReliabilityCommandSet breaks it
// here, since a static_cast from a void pointer checks nothing at run time.
ReliabilityCommandSet &commandSet(ClientData cd) { return *static_cast<ReliabilityCommandSet *>(cd); }
// The domain pointer is borrowed from the command set: the commands add to the domain and query
// it, but none of them deletes it.
ReliabilityDomain *domainOf(ClientData cd) { return commandSet(cd).getReliabilityDomain(); }

using OptionWords::readDouble;
using OptionWords::readInt;

// One row per distribution word. numParameters is the exact count that -parameters must supply,
// and meanStdvForm tells whether -mean and -stdv alone can build the variable. A row with
// meanStdvForm false must carry a noMomentsName, because that pointer is streamed into the refusal
// message.
struct DistributionEntry {
    const char *word;
    int numParameters;
    bool meanStdvForm;
    const char *noMomentsName;  // the name in the message of the types without the mean/stdv form
};

// This table is the gate for type words, while the two factory functions below do the
// construction. A new distribution needs a row here, a line in makeFromParameters and, when
// meanStdvForm is true, a line in makeFromMoments. A row without its factory line gets past the
// lookup and ends as "could not create random variable".
const DistributionEntry distributions[] = {
    {"normal", 2, true, nullptr},
    {"lognormal", 2, true, nullptr},
    {"gamma", 2, true, nullptr},
    {"shiftedExponential", 2, true, nullptr},
    {"shiftedRayleigh", 2, true, nullptr},
    {"exponential", 1, true, nullptr},
    {"rayleigh", 1, false, "Rayleigh"},
    {"uniform", 2, true, nullptr},
    {"beta", 4, false, "Beta"},
    {"type1LargestValue", 2, true, nullptr},
    {"type1SmallestValue", 2, true, nullptr},
    {"type2LargestValue", 2, true, nullptr},
    {"type3SmallestValue", 3, false, "T3S"},
    {"chiSquare", 1, true, nullptr},
    {"gumbel", 2, true, nullptr},
    {"weibull", 2, true, nullptr},
    {"laplace", 2, true, nullptr},
    {"pareto", 2, false, "Pareto"},
};

// The caller has already matched the size of p against the table, so nothing is counted here. The
// new object belongs to the caller, and an unlisted word gives nullptr, which
// randomVariableCommand turns into an error.
RandomVariable *makeFromParameters(const std::string &w, int tag, const Vector &p) {
    if (w == "normal") return new NormalRV(tag, p);
    if (w == "lognormal") return new LognormalRV(tag, p);
    if (w == "gamma") return new GammaRV(tag, p);
    if (w == "shiftedExponential") return new ShiftedExponentialRV(tag, p);
    if (w == "shiftedRayleigh") return new ShiftedRayleighRV(tag, p);
    if (w == "exponential") return new ExponentialRV(tag, p);
    if (w == "rayleigh") return new RayleighRV(tag, p);
    if (w == "uniform") return new UniformRV(tag, p);
    if (w == "beta") return new BetaRV(tag, p);
    if (w == "type1LargestValue") return new Type1LargestValueRV(tag, p);
    if (w == "type1SmallestValue") return new Type1SmallestValueRV(tag, p);
    if (w == "type2LargestValue") return new Type2LargestValueRV(tag, p);
    if (w == "type3SmallestValue") return new Type3SmallestValueRV(tag, p);
    if (w == "chiSquare") return new ChiSquareRV(tag, p);
    if (w == "gumbel") return new GumbelRV(tag, p);
    if (w == "weibull") return new WeibullRV(tag, p);
    if (w == "laplace") return new LaplaceRV(tag, p);
    if (w == "pareto") return new ParetoRV(tag, p);
    return nullptr;
}

// The words rayleigh, beta, type3SmallestValue and pareto have no line here, which agrees with
// their meanStdvForm being false in the table. The caller refuses them before it gets this far.
RandomVariable *makeFromMoments(const std::string &w, int tag, double mean, double stdv) {
    if (w == "normal") return new NormalRV(tag, mean, stdv);
    if (w == "lognormal") return new LognormalRV(tag, mean, stdv);
    if (w == "gamma") return new GammaRV(tag, mean, stdv);
    if (w == "shiftedExponential") return new ShiftedExponentialRV(tag, mean, stdv);
    if (w == "shiftedRayleigh") return new ShiftedRayleighRV(tag, mean, stdv);
    if (w == "exponential") return new ExponentialRV(tag, mean, stdv);
    if (w == "uniform") return new UniformRV(tag, mean, stdv);
    if (w == "type1LargestValue") return new Type1LargestValueRV(tag, mean, stdv);
    if (w == "type1SmallestValue") return new Type1SmallestValueRV(tag, mean, stdv);
    if (w == "type2LargestValue") return new Type2LargestValueRV(tag, mean, stdv);
    if (w == "chiSquare") return new ChiSquareRV(tag, mean, stdv);
    if (w == "gumbel") return new GumbelRV(tag, mean, stdv);
    if (w == "weibull") return new WeibullRV(tag, mean, stdv);
    if (w == "laplace") return new LaplaceRV(tag, mean, stdv);
    return nullptr;
}

// Reads every whitespace-separated number of the file the script names; false when it cannot be
// opened.
bool readNumbers(const char *fileName, std::vector<double> &values, bool &clean) {
    // When the file cannot be opened, the function returns before it touches values or clean, so a
    // caller must test the return value before it looks at either.
    std::ifstream in(nativeFileName(fileName));
    if (!in)
        return false;
    values.clear();
    double v;
    while (in >> v)
        values.push_back(v);
    // The loop stops at the end of the file or at the first word that is not a number, and this
    // flag tells the two apart. A file holding "1.5 2" gives two values and clean true; "1.5 2 abc
    // 3" gives the same two values with clean false, and the 3 is never read.
    clean = in.eof();
    return true;
}

// Runs "correlate i j value" with the value written as "%10.5f", as a script would.
void evalCorrelate(Tcl_Interp *interp, int i, int j, double rho) {
    // Five decimals is the precision that reaches the model: exp(-0.5) = 0.606531 is written as
    // 0.60653, and a coefficient below 0.000005 in size becomes zero. The padding to ten
    // characters does no harm, since Tcl splits words at any run of spaces.
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), "correlate %d %d %10.5f", i, j, rho);
    Tcl_Eval(interp, buffer);
    // Clears whatever the nested command left as its result, so that the outer command finishes
    // with an empty one. A pair that correlate refuses has its message on the error stream by
    // then, and the caller's loop goes on with the next pair.
    Tcl_ResetResult(interp);
}

// Whether every tag of first..last names a random variable; false after the message at the first that
// does not. A coefficient of a variable the model does not have stops every analysis that reads the
// correlations, and a range far beyond the variables would make one for each of its pairs; the check
// stops at the first missing tag, so it costs no more lookups than there are random variables.
bool rangeOfRandomVariables(ReliabilityDomain *rd, const char *command, int first, int last) {
    for (long long tag = first; tag <= last; tag++)
        if (rd->getRandomVariablePtr(static_cast<int>(tag)) == nullptr) {
            errorStream << "ERROR: " << command << " - there is no random variable " << static_cast<int>(tag) << " in the range "
                        << first << " to " << last << "\n";
            return false;
        }
    // A range whose first tag is larger than its last is empty: the loop body never runs, the
    // answer is true, and the pair loops of the callers then produce nothing.
    return true;
}

}  // namespace

// randomVariable tag type [-mean m] [-stdv s] [-startPoint x0] [-parameters p1 ...]
int randomVariableCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    // The work runs in stages: read the options, pick the table row, build the variable from
    // parameters or from moments, check its numbers, set its start value and hand it to the
    // domain. The domain is changed at the last stage alone, so a refusal before that leaves the
    // model as it was.
    ReliabilityDomain *rd = domainOf(cd);
    if (argc < 5) {
        errorStream << "ERROR: invalid number of arguments to randomVariable command \n";
        return TCL_ERROR;
    }
    int tag;
    if (!readInt(interp, argv[1], tag)) {
        errorStream << "ERROR: invalid input: tag \n";
        return TCL_ERROR;
    }
    std::string type = argv[2];
    double mean = 0.0, stdv = 0.0, startPt = 0.0;
    bool startGiven = false;
    std::vector<double> parameters;
    // Returns TCL_ERROR so that an option branch can report and leave in one statement. It prints
    // tag, so it may be called only after the tag has been read.
    auto warn = [&](const char *message) {
        errorStream << message << argv[1] << " for random variable: " << tag << "\n";
        return TCL_ERROR;
    };
    // Options may come in any order. A repeated -mean, -stdv or -startPoint replaces the earlier
    // value, while a second -parameters adds its numbers to the same list.
    for (int i = 3; i < argc; i++) {
        if (!std::strcmp(argv[i], "-mean")) {
            if (i + 1 >= argc) return warn("WARNING not enough args, need -mean mean??\n");
            if (!readDouble(interp, argv[++i], mean)) return warn("WARNING invalid mean\n");
        } else if (!std::strcmp(argv[i], "-stdv")) {
            if (i + 1 >= argc) return warn("WARNING not enough args, need -stdv stdv??\n");
            if (!readDouble(interp, argv[++i], stdv)) return warn("WARNING invalid standard deviation\n");
        } else if (!std::strcmp(argv[i], "-startPoint")) {
            if (i + 1 >= argc) return warn("WARNING not enough args, need -startPoint startPt??\n");
            if (!readDouble(interp, argv[++i], startPt)) return warn("WARNING invalid starting point\n");
            startGiven = true;
        } else if (!std::strcmp(argv[i], "-parameters")) {
            if (i + 1 >= argc) return warn("WARNING not enough args, need -parameters param1 ...??\n");
            // The list ends at the first word that is not a number.
            double v;
            // Looks one word ahead and advances i only past words that were numbers. With
            // "-parameters 2 3 -startPoint 1" the loop ends with i on the 3, and the i++ of the
            // outer loop then lands on -startPoint, so the option that closes the list is still
            // handled.
            while (i + 1 < argc && readDouble(interp, argv[i + 1], v)) {
                parameters.push_back(v);
                i++;
            }
            // Four is the largest numParameters in the table, that of beta. The exact count for
            // the chosen type is tested further down, once the row is known.
            if (parameters.size() > 4) {
                errorStream << "ERROR: a random variable takes at most four parameters; random variable: " << tag
                            << "\n";
                return TCL_ERROR;
            }
        } else {
            // The returned index replaces i, so parsing resumes at the word after the one it
            // names.
            i = SkippedWords::warnOption("randomVariable", tag, argc, argv, i);
        }
    }
    // This word is refused ahead of the table lookup and so gets the "could not create" message
    // instead of "unknown random variable type".
    if (type == "userdefined") {
        errorStream << "ERROR: could not create random variable number " << tag << "\n";
        return TCL_ERROR;
    }
    const DistributionEntry *entry = nullptr;
    for (const DistributionEntry &d : distributions)
        if (type == d.word)
            entry = &d;
    if (entry == nullptr) {
        errorStream << "ERROR: unknown random variable type: " << type.c_str() << " provided. Must be one of " << "\n";
        return TCL_ERROR;
    }
    std::unique_ptr<RandomVariable> rv;
    // Parameters take precedence: when the list has entries, -mean and -stdv are read but not used
    // for construction. An empty list, including a -parameters followed directly by another
    // option, leads to the mean/stdv form.
    if (!parameters.empty()) {
        // The count must match exactly. A normal with three numbers is refused just as one with a
        // single number is, so the constructors get a vector of the length their row promises.
        if (static_cast<int>(parameters.size()) != entry->numParameters) {
            errorStream << "ERROR: a " << type.c_str() << " random variable takes " << entry->numParameters
                        << " parameters; random variable " << tag << " has " << static_cast<int>(parameters.size()) << "\n";
            return TCL_ERROR;
        }
        Vector p(static_cast<int>(parameters.size()));
        for (int i = 0; i < p.Size(); i++)
            p(i) = parameters[i];
        rv.reset(makeFromParameters(type, tag, p));
    } else {
        if (!entry->meanStdvForm) {
            errorStream << entry->noMomentsName << " random variable with tag " << tag
                        << " cannot be created with only mean/stdv." << "\n";
            return TCL_ERROR;
        }
        rv.reset(makeFromMoments(type, tag, mean, stdv));
    }
    if (!rv) {
        errorStream << "ERROR: could not create random variable number " << tag << "\n";
        return TCL_ERROR;
    }
    // Stands after the construction and before the variable is added, so a refusal lets the
    // unique_ptr destroy the object while the domain has not yet seen it.
    if (ArithmeticRangeCheck::refuseOutOfRange("randomVariable", tag))
        return TCL_ERROR;
    double sd = rv->getStdv();
    // Written as !(sd > 0.0) rather than sd <= 0.0 so that a NaN is refused too, since any
    // comparison with NaN is false. Zero and negative values fail the same test, and infinity
    // fails the second one.
    if (!(sd > 0.0) || !std::isfinite(sd) || !std::isfinite(rv->getMean())) {
        errorStream << "ERROR: random variable " << tag << " needs a finite mean and a positive standard deviation\n";
        return TCL_ERROR;
    }
    // Without -startPoint the variable starts at its mean, which the check above has shown to be
    // finite, so the test that follows can fail only for a start point given in the script.
    double x0 = startGiven ? startPt : rv->getMean();
    if (!std::isfinite(x0)) {
        errorStream << "ERROR: random variable " << tag << " has no finite start value\n";
        return TCL_ERROR;
    }
    // Start value and current value begin equal. The startPoint command later changes the start
    // value alone, and transformXtoU borrows the current value for a moment.
    rv->setStartValue(x0);
    rv->setCurrentValue(x0);
    // Until this call succeeds the unique_ptr owns the variable, and a failure return deletes it.
    // After success the domain holds the pointer, so the release below is required: without it the
    // object would be destroyed while the domain still refers to it.
    if (!rd->addRandomVariable(rv.get())) {
        errorStream << "ERROR: failed to add random variable to the domain (wrong number of arguments?)\n"
                    << "random variable: " << tag << "\n";
        return TCL_ERROR;
    }
    rv.release();
    return TCL_OK;
}

// correlate rv1 rv2 rho: coefficient number n + 1.
int correlateCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityDomain *rd = domainOf(cd);
    if (argc != 4) {
        errorStream << "ERROR: Wrong number of arguments to correlate command." << "\n";
        return TCL_ERROR;
    }
    int rv1, rv2;
    double rho;
    if (!readInt(interp, argv[1], rv1)) {
        errorStream << "ERROR: invalid input: rv1 \n";
        return TCL_ERROR;
    }
    if (!readInt(interp, argv[2], rv2)) {
        errorStream << "ERROR: invalid input: rv2 \n";
        return TCL_ERROR;
    }
    if (!readDouble(interp, argv[3], rho)) {
        errorStream << "ERROR: invalid input: correlationValue \n";
        return TCL_ERROR;
    }
    // A variable is fully correlated with itself, and no coefficient exceeds 1 in size.
    if (rv1 == rv2 || !(std::fabs(rho) <= 1.0)) {
        // A NaN coefficient also ends here, because the condition asks for the negation of "at
        // most 1 in size". The limits themselves pass, so 1 and -1 are accepted between two
        // different variables.
        errorStream << "ERROR: invalid correlation " << argv[3] << " between random variables " << rv1 << " and "
                    << rv2 << "\n";
        return TCL_ERROR;
    }
    // The coefficient's tag is derived from the count: with three coefficients in the domain the
    // new one gets tag 4. This keeps tags distinct as long as coefficients are added and not taken
    // out singly.
    int n = rd->getNumberOfCorrelationCoefficients();
    auto c = std::make_unique<CorrelationCoefficient>(n + 1, rv1, rv2, rho);
    if (!rd->addCorrelationCoefficient(c.get())) {
        errorStream << "ERROR: failed to add correlation coefficient to the domain\n"
                    << "correlation coefficient: " << n << "\n";
        return TCL_ERROR;
    }
    c.release();
    return TCL_OK;
}

// Gives one coefficient to all pairs in a range of tags by running correlate for each pair. For
// "correlateGroup 1 4 0.3" the pairs are 1-2, 1-3, 1-4, 2-3, 2-4 and 3-4; n variables give
// n(n-1)/2 coefficients.
int correlateGroupCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    int first, last;
    double rho;
    // Testing argc first keeps argv from being read past its end, and it makes a missing word give
    // the same message as an unreadable one.
    if (argc < 2 || !readInt(interp, argv[1], first)) {
        errorStream << "ERROR: invalid input: firstRV \n";
        return TCL_ERROR;
    }
    if (argc < 3 || !readInt(interp, argv[2], last)) {
        errorStream << "ERROR: invalid input: lastRV \n";
        return TCL_ERROR;
    }
    if (argc < 4 || !readDouble(interp, argv[3], rho)) {
        errorStream << "ERROR: invalid input: correlationValue \n";
        return TCL_ERROR;
    }
    // The whole range is checked before the first pair is made, so a gap in the tags adds no
    // coefficients at all instead of stopping halfway.
    if (!rangeOfRandomVariables(domainOf(cd), "correlateGroup", first, last))
        return TCL_ERROR;
    SkippedWords::warnRest("correlateGroup", "", argc, argv, 4);
    for (long long i = first; i <= last; i++)
        for (long long j = i + 1; j <= last; j++)
            evalCorrelate(interp, static_cast<int>(i), static_cast<int>(j), rho);
    return TCL_OK;
}

// Takes the type, the first and last tag and theta, and derives a coefficient for each pair from
// the distance between their tags or, for vectorProduct, from a file of factors. The numbers and
// the range are checked before the type word, so a command with several mistakes reports those
// first.
int correlationStructureCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    int first, last;
    double theta;
    if (argc < 2) {
        errorStream << "ERROR: Invalid type of correlation structure. " << "\n";
        return TCL_ERROR;
    }
    if (argc < 3 || !readInt(interp, argv[2], first)) {
        errorStream << "ERROR: invalid input: firstRV \n";
        return TCL_ERROR;
    }
    if (argc < 4 || !readInt(interp, argv[3], last)) {
        errorStream << "ERROR: invalid input: lastRV \n";
        return TCL_ERROR;
    }
    if (argc < 5 || !readDouble(interp, argv[4], theta)) {
        errorStream << "ERROR: invalid input: theta \n";
        return TCL_ERROR;
    }
    if (!rangeOfRandomVariables(domainOf(cd), "correlationStructure", first, last))
        return TCL_ERROR;
    std::string type = argv[1];
    std::vector<double> v;
    if (type == "vectorProduct") {
        bool clean;
        // The file name is fixed for this type, so the factors must be written to it before the
        // command runs.
        if (!readNumbers("correlationVector.txt", v, clean)) {
            errorStream << "File correlationVector.txt could not be opened. " << "\n";
            return TCL_ERROR;
        }
        if (v.empty()) {
            errorStream << "ERROR: No entries in the correlationVector.txt file!" << "\n";
            return TCL_ERROR;
        }
        // Every correlated variable needs its entry.
        if (static_cast<int>(v.size()) < last - first + 1) {
            // Too few entries must stop the command, because the pair loop indexes v up to last -
            // first. Surplus entries draw the same text further down as a mere warning and are
            // left unused.
            errorStream << "WARNING: The number of entries in the correlationVector.txt file " << "\n"
                        << " is not equal to the number of random variables that are being correlated." << "\n";
            return TCL_ERROR;
        }
        if (static_cast<int>(v.size()) != last - first + 1)
            errorStream << "WARNING: The number of entries in the correlationVector.txt file " << "\n"
                        << " is not equal to the number of random variables that are being correlated." << "\n";
    } else if (type != "homogeneous1" && type != "homogeneous2" && type != "homogeneous3" &&
               type != "homogeneous4") {
        errorStream << "ERROR: Invalid type of correlation structure. " << "\n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest("correlationStructure", "", argc, argv, 5);
    // the counters are wider than a tag, so that a range ending at the largest tag still ends
    for (long long i = first; i <= last; i++)
        for (long long j = i + 1; j <= last; j++) {
            // Both counters lie between first and last, which are ints, so the casts back lose
            // nothing.
            const int a = static_cast<int>(i), b = static_cast<int>(j);
            // The distance is between tags, not between positions in the domain. Since j starts at
            // i + 1, it is at least 1, so homogeneous3 never divides by a zero distance.
            double d = static_cast<double>(j - i);
            // With theta = 2, neighbouring tags (d = 1) get exp(-0.5) = 0.60653 for homogeneous1,
            // exp(-0.25) = 0.77880 for homogeneous2, 1/(2*1) = 0.5 for homogeneous3 and 1 - 1/2 =
            // 0.5 for homogeneous4. For vectorProduct, entry 0 belongs to the first tag: range 3
            // to 5, theta 1 and entries 0.5 0.8 0.4 give the pair 3-5 the value 0.5*0.4 = 0.2.
            if (type == "homogeneous1")
                evalCorrelate(interp, a, b, std::exp(-d / theta));
            else if (type == "homogeneous2")
                evalCorrelate(interp, a, b, std::exp(-(d / theta) * (d / theta)));
            else if (type == "homogeneous3")
                evalCorrelate(interp, a, b, 1.0 / (theta * d * d));
            else if (type == "homogeneous4") {
                // From d = theta onwards the line would reach zero and then turn negative, so
                // those pairs get no coefficient. With theta = 2, tags 1 and 2 are correlated and
                // tags 1 and 3 are not.
                if (d < theta)
                    evalCorrelate(interp, a, b, 1.0 - d / theta);
            } else
                evalCorrelate(interp, a, b, theta * v[i - first] * v[j - first]);
        }
    return TCL_OK;
}

// cutset tag component...: signed limit-state tags.
int cutsetCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityDomain *rd = domainOf(cd);
    int tag;
    if (argc < 2 || !readInt(interp, argv[1], tag)) {
        errorStream << "ERROR: invalid input: tag \n";
        return TCL_ERROR;
    }
    // The tag check above has made sure that argc is at least 2, so the size cannot be negative.
    Vector components(argc - 2);
    for (int i = 2; i < argc; i++) {
        int c;
        if (!readInt(interp, argv[i], c)) {
            errorStream << "ERROR: invalid input: cutset components \n";
            return TCL_ERROR;
        }
        // The sign belongs to the component and not to the tag, so the lookup uses the absolute
        // value: -3 needs limit-state function 3 to exist and is stored as -3. INT_MIN is excluded
        // first because its absolute value does not fit in an int.
        if (c == INT_MIN || rd->getLimitStateFunctionIndex(std::abs(c)) < 0) {
            errorStream << "ERROR: LSF does not exist \n";
            return TCL_ERROR;
        }
        components(i - 2) = c;
    }
    // the cutset holds a correlation matrix of n x n entries: with many components there is no
    // room for it
    std::unique_ptr<Cutset> cut;
    try {
        cut = std::make_unique<Cutset>(tag, components);
    } catch (const std::bad_alloc &) {
        errorStream << "ERROR: ran out of memory creating cutset \n" << "cutset: " << tag << "\n";
        return TCL_ERROR;
    }
    // The domain takes over the cutset only when this succeeds; on failure the unique_ptr still
    // owns it and deletes it on return.
    if (!rd->addCutset(cut.get())) {
        errorStream << "ERROR: failed to add cutset to the domain\n" << "cutset: " << tag << "\n";
        return TCL_ERROR;
    }
    cut.release();
    return TCL_OK;
}

int performanceFunctionCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    // Limit-state functions have to be defined before the evaluator is created. Once the command
    // set holds one, this command refuses whatever arguments follow.
    if (set.theGFunEvaluator) {
        errorStream << "ERROR: A limit-state function should not be created after the GFunEvaluator has been "
                       "instantiated."
                    << "\n";
        return TCL_ERROR;
    }
    int tag;
    if (argc < 2 || !readInt(interp, argv[1], tag)) {
        errorStream << "ERROR: invalid input: tag \n";
        return TCL_ERROR;
    }
    // The expression must arrive as a single Tcl word, so one with spaces needs braces.
    // "performanceFunction 1 {a - b}" has three words and passes, while the same without braces
    // has five and is refused.
    if (argc != 3) {
        errorStream << "ERROR: performanceFunction needs a tag and one expression\n";
        return TCL_ERROR;
    }
    auto lsf = std::make_unique<LimitStateFunction>(tag, argv[2]);
    if (!set.getReliabilityDomain()->addLimitStateFunction(lsf.get())) {
        errorStream << "ERROR: failed to add limit-state function to the domain\n"
                    << "limit-state function: " << tag << "\n";
        return TCL_ERROR;
    }
    lsf.release();
    return TCL_OK;
}

// Attaches a derivative expression, for one random variable, to a limit-state function that is
// already in the domain, so performanceFunction has to come first for that tag. As there, the
// expression must be a single word.
int gradPerformanceFunctionCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityDomain *rd = domainOf(cd);
    int lsfTag, rvTag;
    if (argc < 2 || !readInt(interp, argv[1], lsfTag)) {
        errorStream << "ERROR: invalid input: lsfTag \n";
        return TCL_ERROR;
    }
    if (argc < 3 || !readInt(interp, argv[2], rvTag)) {
        errorStream << "ERROR: invalid input: rvTag \n";
        return TCL_ERROR;
    }
    if (argc != 4) {
        errorStream << "ERROR: gradPerformanceFunction needs lsfTag, rvTag and one expression\n";
        return TCL_ERROR;
    }
    LimitStateFunction *lsf = rd->getLimitStateFunctionPtr(lsfTag);
    if (lsf == nullptr) {
        errorStream << "ERROR: limit state function with tag " << lsfTag << " does not exist" << "\n";
        return TCL_ERROR;
    }
    if (lsf->addGradientExpression(argv[3], rvTag) < 0) {
        errorStream << "ERROR: could not add gradient of LSF " << lsfTag << " for random variable " << rvTag << "\n";
        return TCL_ERROR;
    }
    return TCL_OK;
}

int probabilityTransformationCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    // The old transformation is dropped before the arguments are looked at. A command that then
    // fails leaves none in place, and transformXtoU and transformUtoX refuse to work until a valid
    // probabilityTransformation has been given.
    set.theProbabilityTransformation.reset();
    if (argc != 2 && argc != 4) {
        errorStream << "ERROR: Wrong number of arguments to probability transformation." << "\n";
        return TCL_ERROR;
    }
    bool nataf = !std::strcmp(argv[1], "Nataf");
    if (!nataf && std::strcmp(argv[1], "AllIndependent") != 0) {
        errorStream << "ERROR: unrecognized type of ProbabilityTransformation \n";
        return TCL_ERROR;
    }
    int printFlag = 0;
    // The flag is read only when the third word is exactly "-print"; in the other cases printFlag
    // keeps its 0.
    if (argc == 4 && !std::strcmp(argv[2], "-print") && !readInt(interp, argv[3], printFlag)) {
        errorStream << (nataf ? "ERROR: invalid input: printFlag to Nataf transformation \n"
                              : "ERROR: invalid input: printFlag to AllIndependent transformation \n");
        return TCL_ERROR;
    }
    // two words that are not "-print" and its flag are passed over
    if (argc == 4 && std::strcmp(argv[2], "-print") != 0)
        SkippedWords::warnRest(SkippedWords::commandName(argv, 2), "", argc, argv, 2);
    if (nataf)
        set.theProbabilityTransformation =
            std::make_shared<NatafProbabilityTransformation>(set.getReliabilityDomain(), printFlag);
    else
        set.theProbabilityTransformation =
            std::make_shared<AllIndependentTransformation>(set.getReliabilityDomain(), printFlag);
    return TCL_OK;
}

// Sets the start values of all random variables at once, to their means, to zero or to the numbers
// of a file. Current values are not touched.
int startPointCommand(ClientData cd, Tcl_Interp *, int argc, const char **argv) {
    ReliabilityDomain *rd = domainOf(cd);
    if (argc < 2) {
        errorStream << "ERROR: Not enough arguments to theStartPoint. " << "\n";
        return TCL_ERROR;
    }
    int n = rd->getNumberOfRandomVariables();
    if (!std::strcmp(argv[1], "Mean") || !std::strcmp(argv[1], "Origin")) {
        // Only "Mean" and "Origin" reach this line, so the first letter is enough to tell them
        // apart.
        bool mean = argv[1][0] == 'M';
        for (int i = 0; i < n; i++) {
            RandomVariable *rv = rd->getRandomVariablePtrFromIndex(i);
            rv->setStartValue(mean ? rv->getMean() : 0.0);
        }
        SkippedWords::warnRest("startPoint", "", argc, argv, 2);
        return TCL_OK;
    }
    if (!std::strcmp(argv[1], "-file")) {
        if (argc < 3) {
            errorStream << "ERROR: startPoint -file needs a file name\n";
            return TCL_ERROR;
        }
        std::vector<double> v;
        bool clean;
        if (!readNumbers(argv[2], v, clean)) {
            errorStream << "File " << argv[2] << " could not be opened for startPoint. " << "\n";
            return TCL_ERROR;
        }
        if (v.empty()) {
            errorStream << "ERROR: No entries in the file read by startPoint!" << "\n";
            return TCL_ERROR;
        }
        // Count and clean are both needed: in a model of two variables, a file with "1 2 x" yields
        // two numbers but stopped at a word, and is refused. The checks all come before the first
        // assignment, so a rejected file changes no start value.
        if (static_cast<int>(v.size()) != n || !clean) {
            errorStream << "ERROR: Wrong number of entries in the file read by startPoint." << "\n";
            return TCL_ERROR;
        }
        // The numbers follow the domain's index order and not the tags: the first number goes to
        // the variable at index 0, whatever its tag is.
        for (int i = 0; i < n; i++)
            rd->getRandomVariablePtrFromIndex(i)->setStartValue(v[i]);
        SkippedWords::warnRest("startPoint", "", argc, argv, 3);
        return TCL_OK;
    }
    errorStream << "ERROR: Invalid type of start point is given. " << "\n";
    return TCL_ERROR;
}

namespace {

// Shared body of getMean and getStdv; the flag selects both the name used in messages and the
// moment returned.
int momentQuery(ClientData cd, Tcl_Interp *interp, int argc, const char **argv, bool mean) {
    const char *name = mean ? "getMean" : "getStdv";
    int tag;
    if (argc < 2 || !readInt(interp, argv[1], tag)) {
        errorStream << "ERROR: Invalid random variable number tag to " << name << " command." << "\n";
        return TCL_ERROR;
    }
    RandomVariable *rv = domainOf(cd)->getRandomVariablePtr(tag);
    if (rv == nullptr) {
        errorStream << "ERROR: Invalid tag number to " << name << " command. " << "\n";
        return TCL_ERROR;
    }
    SkippedWords::warnRest(name, tag, argc, argv, 2);
    setNumberResult(interp, mean ? rv->getMean() : rv->getStdv());
    return TCL_OK;
}

// Shared body of the three distribution queries. The value of which must be 0, 1 or 2, because it
// indexes names without a check and then selects the function: density, cumulative probability, or
// its inverse.
int distributionQuery(ClientData cd, Tcl_Interp *interp, int argc, const char **argv, int which) {
    static const char *const names[] = {"getPDF tag? x?", "getCDF tag? x?", "getInverseCDF tag? p?"};
    const char *name = names[which];
    if (argc <= 2) {
        errorStream << "WARNING " << name << " -- insufficient number of arguments\n";
        return TCL_ERROR;
    }
    int tag;
    double x;
    if (!readInt(interp, argv[1], tag)) {
        errorStream << "WARNING " << name << " -- could not read tag\n";
        return TCL_ERROR;
    }
    if (!readDouble(interp, argv[2], x)) {
        errorStream << "WARNING " << name << " -- could not read " << (which == 2 ? "p" : "x") << "\n";
        return TCL_ERROR;
    }
    RandomVariable *rv = domainOf(cd)->getRandomVariablePtr(tag);
    if (rv == nullptr) {
        errorStream << "WARNING " << name << " -- random variable with tag " << tag << " does not exist in model\n";
        return TCL_ERROR;
    }
    // An inverse needs a probability. The end points 0 and 1 are let through to the distribution,
    // and the negated form refuses a NaN as well.
    if (which == 2 && !(x >= 0.0 && x <= 1.0)) {
        errorStream << "WARNING " << name << " -- p must lie between 0 and 1\n";
        return TCL_ERROR;
    }
    // Uses argv[0], the bare command word, because name also carries the argument hint such as
    // "getPDF tag? x?".
    SkippedWords::warnRest(argv[0], tag, argc, argv, 3);
    double v = which == 0 ? rv->getPDFvalue(x) : which == 1 ? rv->getCDFvalue(x) : rv->getInverseCDFvalue(x);
    setNumberResult(interp, v);
    return TCL_OK;
}

// Builds the result as tags each followed by a space, so tags 1, 2 and 5 give "1 2 5 ", which Tcl
// reads as a list of three. An empty container gives an empty result. The iterator is used up by
// the loop, which ends at its first null.
int tagList(Tcl_Interp *interp, TaggedObjectIter &it) {
    // Needed because Tcl_AppendResult extends whatever the result already holds.
    Tcl_ResetResult(interp);
    char buffer[32];
    while (TaggedObject *obj = it()) {
        std::snprintf(buffer, sizeof(buffer), "%d ", obj->getTag());
        Tcl_AppendResult(interp, buffer, nullptr);
    }
    return TCL_OK;
}

// Reads the n numbers of the input file, transforms them and writes the other file.
int transformCommand(ClientData cd, int argc, const char **argv, bool xToU) {
    ReliabilityCommandSet &set = commandSet(cd);
    // The transformation is created by the probabilityTransformation command, which therefore has
    // to run before either transform.
    if (!set.theProbabilityTransformation) {
        errorStream << "Fatal: theProbabilityTransformation does not exist!" << "\n";
        return TCL_ERROR;
    }
    // Both names have defaults and both options are accepted in either direction. The direction
    // alone decides which file is read and which is written, so transformXtoU with no options
    // reads pointx.out and writes pointu.out.
    std::string fileX = "pointx.out", fileU = "pointu.out";
    for (int i = 1; i < argc; i++) {
        bool isX = !std::strcmp(argv[i], "-fileX");
        if (isX || !std::strcmp(argv[i], "-fileU")) {
            if (i + 1 >= argc) {
                errorStream << "ERROR: " << argv[i] << " needs a file name\n";
                return TCL_ERROR;
            }
            (isX ? fileX : fileU) = argv[++i];
        } else {
            errorStream << "warning: unknown command: updateparameter" << argv[i] << "\n";
        }
    }
    ReliabilityDomain *rd = set.getReliabilityDomain();
    int n = rd->getNumberOfRandomVariables();
    const std::string &input = xToU ? fileX : fileU;
    const std::string &output = xToU ? fileU : fileX;
    std::ifstream in(nativeFileName(input));
    if (!in) {
        errorStream << "warning: no data in file: " << input.c_str() << "\n";
        return TCL_ERROR;
    }
    Vector a(n), b(n);
    // Exactly n numbers are taken, in the domain's index order. A file that ends early or holds a
    // word in their place is an error, while anything after the nth number is not looked at.
    for (int i = 0; i < n; i++)
        if (!(in >> a(i))) {
            errorStream << "file" << input.c_str() << " has different size than numRV" << "\n";
            return TCL_ERROR;
        }
    int rc;
    if (xToU) {
        // The current values carry x into the transformation; they are restored afterwards.
        Vector saved(n);
        for (int i = 0; i < n; i++) {
            RandomVariable *rv = rd->getRandomVariablePtrFromIndex(i);
            saved(i) = rv->getCurrentValue();
            rv->setCurrentValue(a(i));
        }
        // This call receives just the output vector, which is why x had to be placed in the
        // variables first. The opposite direction takes both vectors and leaves the current values
        // out of it.
        rc = set.theProbabilityTransformation->transform_x_to_u(b);
        // The restoring loop comes before rc is examined, so the model gets its current values
        // back after a failed transformation too.
        for (int i = 0; i < n; i++)
            rd->getRandomVariablePtrFromIndex(i)->setCurrentValue(saved(i));
    } else {
        rc = set.theProbabilityTransformation->transform_u_to_x(a, b);
    }
    if (rc < 0) {
        errorStream << "ERROR: the transformation failed\n";
        return TCL_ERROR;
    }
    // Opening truncates the file, so it waits until the transformation has succeeded: a failure
    // leaves an earlier output intact. As the input has been read by now, both names may even
    // refer to the same file.
    std::ofstream out(nativeFileName(output), std::ios::out | std::ios::trunc);
    if (!out) {
        errorStream << "ERROR: could not open file " << output.c_str() << "\n";
        return TCL_ERROR;
    }
    // The stream's default of six significant digits would write one third as 0.333333; sixteen
    // keep nearly the full precision of a double for a later transform back.
    out.precision(16);
    for (int i = 0; i < n; i++)
        out << b(i) << "\n";
    return TCL_OK;
}

}  // namespace

int getMeanCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    return momentQuery(cd, interp, argc, argv, true);
}
int getStdvCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    return momentQuery(cd, interp, argc, argv, false);
}
int getPDFCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    return distributionQuery(cd, interp, argc, argv, 0);
}
int getCDFCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    return distributionQuery(cd, interp, argc, argv, 1);
}
int getInverseCDFCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    return distributionQuery(cd, interp, argc, argv, 2);
}
int getRVTagsCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("getRVTags", "", argc, argv, 1);
    return tagList(interp, domainOf(cd)->getRandomVariables());
}
int getLSFTagsCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("getLSFTags", "", argc, argv, 1);
    return tagList(interp, domainOf(cd)->getLimitStateFunctions());
}
int transformXtoUCommand(ClientData cd, Tcl_Interp *, int argc, const char **argv) {
    return transformCommand(cd, argc, argv, true);
}
int transformUtoXCommand(ClientData cd, Tcl_Interp *, int argc, const char **argv) {
    return transformCommand(cd, argc, argv, false);
}

int updateParameterValueCommand(ClientData, Tcl_Interp *, int, const char **) { return TCL_OK; }

// The print flag depends on whether any further word was given and not on what it says. The text
// goes to errorStream and does not become the command's result.
int printReliabilityCommand(ClientData cd, Tcl_Interp *, int argc, const char **) {
    domainOf(cd)->Print(errorStream, argc > 1 ? 1 : 0);
    return TCL_OK;
}

// Checks that filters, modulating functions and spectra are each numbered from 1 without gaps, by
// looking up every number up to the count. Three filters tagged 1, 2 and 4 fail at k = 3. Empty
// lists pass, and the first gap ends the check.
int inputCheckCommand(ClientData cd, Tcl_Interp *, int argc, const char **argv) {
    SkippedWords::warnRest("inputCheck", "", argc, argv, 1);
    ReliabilityDomain *rd = domainOf(cd);
    for (int k = 1; k <= rd->getNumberOfFilters(); k++)
        if (rd->getFilterPtr(k) == nullptr) {
            errorStream << "ERROR: Non-consequtive filter list." << "\n";
            return TCL_ERROR;
        }
    for (int k = 1; k <= rd->getNumberOfModulatingFunctions(); k++)
        if (rd->getModulatingFunctionPtr(k) == nullptr) {
            errorStream << "ERROR: Non-consequtive modulating function list." << "\n";
            return TCL_ERROR;
        }
    for (int k = 1; k <= rd->getNumberOfSpectra(); k++)
        if (rd->getSpectrumPtr(k) == nullptr) {
            errorStream << "ERROR: Non-consequtive spectrum list." << "\n";
            return TCL_ERROR;
        }
    return TCL_OK;
}

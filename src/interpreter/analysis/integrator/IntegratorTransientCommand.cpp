// The transient keywords of the integrator command. Each keyword is a row of a table: its usage
// lines, the word counts it accepts, the options it scans for, and its forms (by the count of
// values left after the option scan). A count that matches no form, a value that does not read and
// a parameter outside the scheme's meaningful range are refused with a message and a Tcl error; the
// integrator in place stays.

#include "interpreter/analysis/integrator/IntegratorTransientCommand.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "analysis/integrator/AlphaOS.h"
#include "analysis/integrator/AlphaOSGeneralized.h"
#include "analysis/integrator/CentralDifference.h"
#include "analysis/integrator/CentralDifferenceAlternative.h"
#include "analysis/integrator/CentralDifferenceNoDamping.h"
#include "analysis/integrator/Collocation.h"
#include "analysis/integrator/CollocationHSFixedNumIter.h"
#include "analysis/integrator/CollocationHSIncrLimit.h"
#include "analysis/integrator/CollocationHSIncrReduct.h"
#include "analysis/integrator/GeneralizedAlpha.h"
#include "analysis/integrator/HHT.h"
#include "analysis/integrator/HHT1.h"
#include "analysis/integrator/HHTExplicit.h"
#include "analysis/integrator/HHTGeneralized.h"
#include "analysis/integrator/HHTGeneralizedExplicit.h"
#include "analysis/integrator/HHTHSFixedNumIter.h"
#include "analysis/integrator/HHTHSIncrLimit.h"
#include "analysis/integrator/HHTHSIncrReduct.h"
#include "analysis/integrator/Newmark.h"
#include "analysis/sensitivity/NewNewmarkSensitivityIntegrator.h"
#include "analysis/sensitivity/ReliabilityDirectIntegrationAnalysis.h"
#include "analysis/sensitivity/NewmarkSensitivityIntegrator.h"
#include "analysis/integrator/Newmark1.h"
#include "analysis/integrator/NewmarkExplicit.h"
#include "analysis/integrator/NewmarkHSFixedNumIter.h"
#include "analysis/integrator/NewmarkHSIncrLimit.h"
#include "analysis/integrator/NewmarkHSIncrReduct.h"
#include "analysis/integrator/TRBDF2.h"
#include "analysis/integrator/TransientSupport.h"
#include "analysis/integrator/WilsonTheta.h"
#include "core/StandardStream.h"
#include "interpreter/ShellState.h"
#include "interpreter/SkippedWords.h"

namespace {

// What a form hands to its constructor: the values in order, the Rayleigh factors (zeros when the
// form has none), the option's integer and the update-domain flag.
struct Input {
    // Holds exactly the values named in the form's words, in that order, so a maker indexes it by
    // the position of the name. For "alphaI alphaF beta gamma reduct" the reduct is v[4]. Rayleigh
    // factors go to R and are not appended here.
    std::vector<double> v;
    // The order is that of the row's Rayleigh names: R[0] is alphaM, then the three stiffness
    // factors. Makers pass them on one by one in the same order.
    double R[4] = {0.0, 0.0, 0.0, 0.0};
    bool hasR = false;
    // Starts at the row's optionDefault and is overwritten when the scan meets the option. It
    // means a norm type or a polynomial order depending on the row, and makers of rows without an
    // option do not read it.
    int option = 0;
    bool updateDomain = false;
};

using Maker = std::function<TransientIntegrator *(const Input &)>;

// One accepted argument layout of a keyword. The count must equal the number of names in words,
// plus 4 when hasR is set, because runKeyword derives its positions from the names and does not
// compare them with the count. "gamma beta" with factors is therefore 6. Rows fill this struct by
// position, so a new or moved field means editing the whole table.
struct Form {
    int count;                 // values after the option scan
    const char *words;         // value names, in order, blank-separated
    bool hasR;                 // four Rayleigh factors after the values
    Maker make;                // nullptr result: refused (the maker printed why)
};

// One row of the table, also filled by position. Counts of the forms within a row must differ from
// each other, since the count is the only thing that tells the forms apart.
struct Keyword {
    const char *name;
    std::vector<const char *> usage;
    // Bounds on the raw number of words after the keyword, with option words included. The upper
    // one is the largest form plus the option: HHTHSIncrLimit has 5 values, 4 factors and the 2
    // words of -normType, which gives 11. Raise it together with any larger form, or that form can
    // never be reached.
    int kMin, kMax;
    int updateDomainFrom;      // first word of the -updateDomain scan, or 0 for none
    const char *option;        // "-normType" / "-polyOrder", or nullptr
    // The value makers see when the option is not typed. Rows without an option carry 0 here.
    int optionDefault;
    // Must hold four blank-separated names, because the reading loop in runKeyword indexes four of
    // them when it reports a bad factor.
    const char *rayleighNames;
    // Must not be empty: the first entry supplies the value names for messages printed before a
    // form has been chosen.
    std::vector<Form> forms;
};

// The lines carry their own "WARNING" and "or" prefixes, so a keyword with two layouts prints as
// one continuous message.
void printUsage(const Keyword &kw) {
    for (const char *line : kw.usage)
        errorStream << line << "\n";
}

// Cuts a blank-separated list into its words. runKeyword uses the result both for its messages
// and, by its size, as the number of values to read, so an extra word in a form's list shifts
// where the Rayleigh factors are looked for.
std::vector<std::string> splitWords(const char *words) {
    std::vector<std::string> out;
    std::string w;
    for (const char *p = words;; p++) {
        // The terminator is treated as a separator too, so the last word is stored before the loop
        // ends. Repeated blanks add nothing because empty words are dropped: "gamma beta" gives
        // two entries.
        if (*p == ' ' || *p == '\0') {
            if (!w.empty())
                out.push_back(w);
            w.clear();
            if (*p == '\0')
                break;
        } else {
            w += *p;
        }
    }
    return out;
}

// Refusal of a value outside its meaningful range.
TransientIntegrator *refuse(const char *keyword, const char *words, const char *why) {
    // Returns a null pointer of the maker's result type, so a maker can print the reason and give
    // up in a single return statement. runKeyword turns that null into TCL_ERROR.
    errorStream << "WARNING integrator " << keyword << " " << words << " - " << why << "\n";
    return nullptr;
}

// Carries out one table row: check the raw count, separate options from values, pick the form by
// what is left, read the numbers, then build and install. Installation comes last, so each earlier
// exit leaves without having created or installed anything.
int runKeyword(Tcl_Interp *interp, int argc, const char **argv, const Keyword &kw) {
    int k = argc - 2;
    // A coarse test on the raw count; passing it does not mean a form exists. "AlphaOS 0.9 0.3"
    // has 2 words, inside 1 to 8, and is only turned down later because no AlphaOS form takes two
    // values.
    if (k < kw.kMin || k > kw.kMax) {
        printUsage(kw);
        return TCL_ERROR;
    }
    // The words left after the scans (positions into argv).
    std::vector<int> words;
    Input in;
    in.option = kw.optionDefault;
    // Option errors are found before the form is known, so their message quotes the names of the
    // first form whatever layout the user meant.
    const char *firstWords = kw.forms.front().words;
    for (int i = 2; i < argc; i++) {
        // The scan starts at updateDomainFrom, which is kMin + 2 in the rows that use it, so the
        // smallest set of values is taken as values without being compared with the flag.
        // HHTGeneralizedExplicit needs two values and starts at argv[4]. Past that point the flag
        // may stand between values.
        if (kw.updateDomainFrom > 0 && i >= kw.updateDomainFrom && std::strcmp(argv[i], "-updateDomain") == 0) {
            in.updateDomain = true;
            continue;
        }
        // The word right after the keyword is taken as a value even if it spells the option. Later
        // on, the option may sit anywhere: "HHTHSIncrLimit 0.9 -normType 1 0.01" leaves argv[2]
        // and argv[5], two values, and selects "rhoInf limit". A repeated option overwrites the
        // earlier integer.
        if (kw.option != nullptr && i > 2 && std::strcmp(argv[i], kw.option) == 0) {
            // The bound is tested first so that an option typed as the last word is reported
            // instead of reading past the arguments.
            if (i + 1 >= argc || Tcl_GetInt(interp, argv[i + 1], &in.option) != TCL_OK) {
                errorStream << "WARNING integrator " << kw.name << " " << firstWords << " - undefined "
                            << kw.option + 1 << "\n";
                return TCL_ERROR;
            }
            // Steps over the option's integer, which would otherwise be counted as a value and
            // could select a different form.
            i++;
            continue;
        }
        // A misspelt option lands here as a value and changes the count. "HHTExplicit 0.9
        // -updatedomain" leaves two words, matches "alpha gamma", and fails later with gamma
        // reported as undefined.
        words.push_back(i);
    }
    const Form *form = nullptr;
    // Compares the remaining count exactly. The loop has no early exit, so if two forms of a row
    // shared a count the later one would win.
    for (const Form &f : kw.forms)
        if (f.count == int(words.size()))
            form = &f;
    if (form == nullptr) {
        printUsage(kw);
        return TCL_ERROR;
    }
    std::vector<std::string> names = splitWords(form->words);
    // Only the named values are read by the next loop; the four factors, if the form has them,
    // begin at position nValues among the remaining words.
    int nValues = int(names.size());
    for (int i = 0; i < nValues; i++) {
        double value;
        // The position goes through words and not straight into argv, since option words may lie
        // between the values. The first word that is not a number ends the command, and names[i]
        // tells the user which one it was.
        if (Tcl_GetDouble(interp, argv[words[i]], &value) != TCL_OK) {
            errorStream << "WARNING integrator " << kw.name << " " << form->words << " - undefined "
                        << names[i].c_str() << "\n";
            return TCL_ERROR;
        }
        in.v.push_back(value);
    }
    if (form->hasR) {
        std::vector<std::string> rNames = splitWords(kw.rayleighNames);
        for (int i = 0; i < 4; i++) {
            // For "alphaI alphaF beta gamma" with factors, nValues is 4 and the factors are words
            // 4 to 7. This access relies on the form's count being nValues + 4.
            if (Tcl_GetDouble(interp, argv[words[nValues + i]], &in.R[i]) != TCL_OK) {
                errorStream << "WARNING integrator " << kw.name << " " << form->words << " " << kw.rayleighNames
                            << " - " << rNames[i].c_str() << "\n";
                return TCL_ERROR;
            }
        }
        in.hasR = true;
    }
    // The maker does the range checks before it constructs anything, so a null result leaves no
    // half-made scheme to dispose of.
    TransientIntegrator *theNew = form->make(in);
    if (theNew == nullptr)
        return TCL_ERROR;
    installTransientIntegrator(theNew);
    return TCL_OK;
}

// Checks shared by the hybrid-simulation keywords.
bool polyOrderOk(const char *kw, const char *words, int order) {
    // The range is closed at both ends: 1 and 3 pass, 0 and 4 are refused. The message is printed
    // here, so a maker that gets false only has to return nullptr.
    if (order >= 1 && order <= 3)
        return true;
    refuse(kw, words, "polyOrder must be 1, 2 or 3");
    return false;
}

bool positive(const char *kw, const char *words, const char *name, double value) {
    // Zero is refused along with negative values, and a NaN would be too because the comparison is
    // then false. The name argument appears in the message, so one check serves both reduct and
    // limit.
    if (value > 0.0)
        return true;
    // Kept in a local string so that the characters handed to refuse stay alive during the call.
    std::string why = std::string(name) + " must be positive";
    refuse(kw, words, why.c_str());
    return false;
}

bool thetaFitOk(const char *kw, const char *words, double theta) {
    // Meant for the layouts that give theta without beta and gamma. Where the user types beta and
    // gamma as well, the makers do not call this check, and theta is passed on as read.
    if (TransientSupport::collocationThetaValid(theta))
        return true;
    refuse(kw, words, "theta outside 1.0 to 1.649, where beta from theta alone is valid");
    return false;
}

// The usual factor names, shared by the rows; WilsonTheta supplies its own list. They serve error
// messages only and do not affect how the factors are passed.
const char *const RAYLEIGH = "alphaM betaK betaKi betaKc";

// The table is a local static, built on the first call and kept until the program ends, so
// returned references and the name pointers in it stay valid. Both the keyword dispatch and the
// list of names read it, so a new row shows up in both without further edits.
const std::vector<Keyword> &keywordTable() {
    static const std::vector<Keyword> table = {
        {"NewmarkExplicit",
         {"WARNING integrator NewmarkExplicit gamma <alphaM betaK betaKi betaKc> <-updateDomain>"},
         1, 6, 3, nullptr, 0, RAYLEIGH,
         {{1, "gamma", false, [](const Input &in) -> TransientIntegrator * {
               // The flag is false unless -updateDomain was typed. "NewmarkExplicit 0.5
               // -updateDomain" has two raw words but one value, so it arrives here.
               return new NewmarkExplicit(in.v[0], in.updateDomain);
           }},
          {5, "gamma", true, [](const Input &in) -> TransientIntegrator * {
               // Factors typed by the user come between the values and the flag in this
               // constructor. The other explicit and operator-splitting rows below keep that
               // order.
               return new NewmarkExplicit(in.v[0], in.R[0], in.R[1], in.R[2], in.R[3], in.updateDomain);
           }}}},
        {"NewmarkHSIncrReduct",
         {"WARNING integrator NewmarkHSIncrReduct gamma beta reduct <alphaM betaK betaKi betaKc>"},
         3, 7, 0, nullptr, 0, RAYLEIGH,
         {{3, "gamma beta reduct", false, [](const Input &in) -> TransientIntegrator * {
               // The check names its keyword and layout again because a maker receives only the
               // Input and cannot see the row it belongs to. Change these strings together with
               // the row, or the message will describe another command.
               if (!positive("NewmarkHSIncrReduct", "gamma beta reduct", "reduct", in.v[2]))
                   return nullptr;
               return new NewmarkHSIncrReduct(in.v[0], in.v[1], in.v[2]);
           }},
          {7, "gamma beta reduct", true, [](const Input &in) -> TransientIntegrator * {
               if (!positive("NewmarkHSIncrReduct", "gamma beta reduct", "reduct", in.v[2]))
                   return nullptr;
               return new NewmarkHSIncrReduct(in.v[0], in.v[1], in.v[2], in.R[0], in.R[1], in.R[2], in.R[3]);
           }}}},
        {"NewmarkHSIncrLimit",
         {"WARNING integrator NewmarkHSIncrLimit gamma beta limit <alphaM betaK betaKi betaKc> <-normType T>"},
         3, 9, 0, "-normType", 2, RAYLEIGH,
         {{3, "gamma beta limit", false, [](const Input &in) -> TransientIntegrator * {
               if (!positive("NewmarkHSIncrLimit", "gamma beta limit", "limit", in.v[2]))
                   return nullptr;
               // The option is 2 here unless -normType gave another integer.
               return new NewmarkHSIncrLimit(in.v[0], in.v[1], in.v[2], in.option);
           }},
          {7, "gamma beta limit", true, [](const Input &in) -> TransientIntegrator * {
               if (!positive("NewmarkHSIncrLimit", "gamma beta limit", "limit", in.v[2]))
                   return nullptr;
               // The norm type goes before the Rayleigh factors in this argument list, even though
               // the user may type it after them.
               return new NewmarkHSIncrLimit(in.v[0], in.v[1], in.v[2], in.option, in.R[0], in.R[1], in.R[2],
                                             in.R[3]);
           }}}},
        {"NewmarkHSFixedNumIter",
         {"WARNING integrator NewmarkHSFixedNumIter gamma beta <alphaM betaK betaKi betaKc> <-polyOrder O>"},
         2, 8, 0, "-polyOrder", 2, RAYLEIGH,
         {{2, "gamma beta", false, [](const Input &in) -> TransientIntegrator * {
               // The order is tested even when the user typed no option; the default of 2 passes.
               if (!polyOrderOk("NewmarkHSFixedNumIter", "gamma beta", in.option))
                   return nullptr;
               return new NewmarkHSFixedNumIter(in.v[0], in.v[1], in.option);
           }},
          {6, "gamma beta", true, [](const Input &in) -> TransientIntegrator * {
               if (!polyOrderOk("NewmarkHSFixedNumIter", "gamma beta", in.option))
                   return nullptr;
               return new NewmarkHSFixedNumIter(in.v[0], in.v[1], in.option, in.R[0], in.R[1], in.R[2], in.R[3]);
           }}}},
        {"HHTGeneralized",
         {"WARNING integrator HHTGeneralized rhoInf <alphaM betaK betaKi betaKc>",
          "     or integrator HHTGeneralized alphaI alphaF beta gamma <alphaM betaK betaKi betaKc>"},
         1, 8, 0, nullptr, 0, RAYLEIGH,
         {{1, "rhoInf", false, [](const Input &in) -> TransientIntegrator * { return new HHTGeneralized(in.v[0]); }},
          {4, "alphaI alphaF beta gamma", false, [](const Input &in) -> TransientIntegrator * {
               // Four remaining words mean four values without factors.
               return new HHTGeneralized(in.v[0], in.v[1], in.v[2], in.v[3]);
           }},
          {5, "rhoInf", true, [](const Input &in) -> TransientIntegrator * {
               // Five remaining words are rhoInf plus the four factors. They are not the
               // four-value layout with one extra number, so a single trailing factor after
               // "alphaI alphaF beta gamma" would be read as this form.
               return new HHTGeneralized(in.v[0], in.R[0], in.R[1], in.R[2], in.R[3]);
           }},
          {8, "alphaI alphaF beta gamma", true, [](const Input &in) -> TransientIntegrator * {
               return new HHTGeneralized(in.v[0], in.v[1], in.v[2], in.v[3], in.R[0], in.R[1], in.R[2], in.R[3]);
           }}}},
        {"HHTExplicit",
         {"WARNING integrator HHTExplicit alpha <alphaM betaK betaKi betaKc> <-updateDomain>",
          "     or integrator HHTExplicit alpha gamma <alphaM betaK betaKi betaKc> <-updateDomain>"},
         1, 7, 3, nullptr, 0, RAYLEIGH,
         {{1, "alpha", false, [](const Input &in) -> TransientIntegrator * {
               return new HHTExplicit(in.v[0], in.updateDomain);
           }},
          {2, "alpha gamma", false, [](const Input &in) -> TransientIntegrator * {
               // Two doubles and the flag select the constructor with gamma; the form above passes
               // one double and the flag. The number of arguments picks the constructor, so keep
               // the flag last.
               return new HHTExplicit(in.v[0], in.v[1], in.updateDomain);
           }},
          {5, "alpha", true, [](const Input &in) -> TransientIntegrator * {
               return new HHTExplicit(in.v[0], in.R[0], in.R[1], in.R[2], in.R[3], in.updateDomain);
           }},
          {6, "alpha gamma", true, [](const Input &in) -> TransientIntegrator * {
               // Six remaining words: alpha, gamma and the four factors. One word fewer selects
               // the form without gamma, and the second number is then read as alphaM.
               return new HHTExplicit(in.v[0], in.v[1], in.R[0], in.R[1], in.R[2], in.R[3], in.updateDomain);
           }}}},
        {"HHTGeneralizedExplicit",
         {"WARNING integrator HHTGeneralizedExplicit rhoB alphaF <alphaM betaK betaKi betaKc> <-updateDomain>",
          "     or integrator HHTGeneralizedExplicit alphaI alphaF beta gamma <alphaM betaK betaKi betaKc> "
          "<-updateDomain>"},
         2, 9, 4, nullptr, 0, RAYLEIGH,
         {{2, "rhoB alphaF", false, [](const Input &in) -> TransientIntegrator * {
               // beta is derived from the two values in this layout, and the derivation has no
               // finite result at rhoB 2 or alphaF 1. Testing the derived number itself catches
               // both cases before a scheme with an infinite or undefined beta is built.
               if (!std::isfinite(HHTGeneralizedExplicit::betaFromRhoB(in.v[0], in.v[1])))
                   return refuse("HHTGeneralizedExplicit", "rhoB alphaF", "no beta for rhoB 2 or alphaF 1");
               return new HHTGeneralizedExplicit(in.v[0], in.v[1], in.updateDomain);
           }},
          {4, "alphaI alphaF beta gamma", false, [](const Input &in) -> TransientIntegrator * {
               // beta is typed by the user in this layout, so the derivation from rhoB and its
               // finiteness test do not apply.
               return new HHTGeneralizedExplicit(in.v[0], in.v[1], in.v[2], in.v[3], in.updateDomain);
           }},
          {6, "rhoB alphaF", true, [](const Input &in) -> TransientIntegrator * {
               if (!std::isfinite(HHTGeneralizedExplicit::betaFromRhoB(in.v[0], in.v[1])))
                   return refuse("HHTGeneralizedExplicit", "rhoB alphaF", "no beta for rhoB 2 or alphaF 1");
               return new HHTGeneralizedExplicit(in.v[0], in.v[1], in.R[0], in.R[1], in.R[2], in.R[3],
                                                 in.updateDomain);
           }},
          {8, "alphaI alphaF beta gamma", true, [](const Input &in) -> TransientIntegrator * {
               return new HHTGeneralizedExplicit(in.v[0], in.v[1], in.v[2], in.v[3], in.R[0], in.R[1], in.R[2],
                                                 in.R[3], in.updateDomain);
           }}}},
        {"HHTHSIncrReduct",
         {"WARNING integrator HHTHSIncrReduct rhoInf reduct <alphaM betaK betaKi betaKc>",
          "     or integrator HHTHSIncrReduct alphaI alphaF beta gamma reduct <alphaM betaK betaKi betaKc>"},
         2, 9, 0, nullptr, 0, RAYLEIGH,
         {{2, "rhoInf reduct", false, [](const Input &in) -> TransientIntegrator * {
               // The position of reduct depends on the layout: v[1] after rhoInf, v[4] after the
               // four parameters of the longer layout. The index in the check and the one in the
               // constructor call must move together.
               if (!positive("HHTHSIncrReduct", "rhoInf reduct", "reduct", in.v[1]))
                   return nullptr;
               return new HHTHSIncrReduct(in.v[0], in.v[1]);
           }},
          {5, "alphaI alphaF beta gamma reduct", false, [](const Input &in) -> TransientIntegrator * {
               if (!positive("HHTHSIncrReduct", "alphaI alphaF beta gamma reduct", "reduct", in.v[4]))
                   return nullptr;
               return new HHTHSIncrReduct(in.v[0], in.v[1], in.v[2], in.v[3], in.v[4]);
           }},
          {6, "rhoInf reduct", true, [](const Input &in) -> TransientIntegrator * {
               if (!positive("HHTHSIncrReduct", "rhoInf reduct", "reduct", in.v[1]))
                   return nullptr;
               return new HHTHSIncrReduct(in.v[0], in.v[1], in.R[0], in.R[1], in.R[2], in.R[3]);
           }},
          {9, "alphaI alphaF beta gamma reduct", true, [](const Input &in) -> TransientIntegrator * {
               if (!positive("HHTHSIncrReduct", "alphaI alphaF beta gamma reduct", "reduct", in.v[4]))
                   return nullptr;
               return new HHTHSIncrReduct(in.v[0], in.v[1], in.v[2], in.v[3], in.v[4], in.R[0], in.R[1], in.R[2],
                                          in.R[3]);
           }}}},
        {"HHTHSIncrLimit",
         {"WARNING integrator HHTHSIncrLimit rhoInf limit <alphaM betaK betaKi betaKc> <-normType T>",
          "     or integrator HHTHSIncrLimit alphaI alphaF beta gamma limit <alphaM betaK betaKi betaKc> "
          "<-normType T>"},
         2, 11, 0, "-normType", 2, RAYLEIGH,
         {{2, "rhoInf limit", false, [](const Input &in) -> TransientIntegrator * {
               if (!positive("HHTHSIncrLimit", "rhoInf limit", "limit", in.v[1]))
                   return nullptr;
               // Three arguments: rhoInf, the limit and the integer norm type.
               return new HHTHSIncrLimit(in.v[0], in.v[1], in.option);
           }},
          {6, "rhoInf limit", true, [](const Input &in) -> TransientIntegrator * {
               if (!positive("HHTHSIncrLimit", "rhoInf limit", "limit", in.v[1]))
                   return nullptr;
               return new HHTHSIncrLimit(in.v[0], in.v[1], in.option, in.R[0], in.R[1], in.R[2], in.R[3]);
           }},
          {5, "alphaI alphaF beta gamma limit", false, [](const Input &in) -> TransientIntegrator * {
               if (!positive("HHTHSIncrLimit", "alphaI alphaF beta gamma limit", "limit", in.v[4]))
                   return nullptr;
               // Five remaining words are the four parameters and the limit. In the keywords
               // without a limit or reduct, such as HHTGeneralized, five means one value plus
               // factors, so counts cannot be carried from one row to another.
               return new HHTHSIncrLimit(in.v[0], in.v[1], in.v[2], in.v[3], in.v[4], in.option);
           }},
          {9, "alphaI alphaF beta gamma limit", true, [](const Input &in) -> TransientIntegrator * {
               if (!positive("HHTHSIncrLimit", "alphaI alphaF beta gamma limit", "limit", in.v[4]))
                   return nullptr;
               return new HHTHSIncrLimit(in.v[0], in.v[1], in.v[2], in.v[3], in.v[4], in.option, in.R[0], in.R[1],
                                         in.R[2], in.R[3]);
           }}}},
        {"HHTHSFixedNumIter",
         {"WARNING integrator HHTHSFixedNumIter rhoInf <alphaM betaK betaKi betaKc> <-polyOrder O>",
          "     or integrator HHTHSFixedNumIter alphaI alphaF beta gamma <alphaM betaK betaKi betaKc> "
          "<-polyOrder O>"},
         1, 10, 0, "-polyOrder", 2, RAYLEIGH,
         {{1, "rhoInf", false, [](const Input &in) -> TransientIntegrator * {
               if (!polyOrderOk("HHTHSFixedNumIter", "rhoInf", in.option))
                   return nullptr;
               // Called with a double and an integer, while the longer layout passes four doubles
               // before the integer.
               return new HHTHSFixedNumIter(in.v[0], in.option);
           }},
          {5, "rhoInf", true, [](const Input &in) -> TransientIntegrator * {
               if (!polyOrderOk("HHTHSFixedNumIter", "rhoInf", in.option))
                   return nullptr;
               return new HHTHSFixedNumIter(in.v[0], in.option, in.R[0], in.R[1], in.R[2], in.R[3]);
           }},
          {4, "alphaI alphaF beta gamma", false, [](const Input &in) -> TransientIntegrator * {
               if (!polyOrderOk("HHTHSFixedNumIter", "alphaI alphaF beta gamma", in.option))
                   return nullptr;
               return new HHTHSFixedNumIter(in.v[0], in.v[1], in.v[2], in.v[3], in.option);
           }},
          {8, "alphaI alphaF beta gamma", true, [](const Input &in) -> TransientIntegrator * {
               if (!polyOrderOk("HHTHSFixedNumIter", "alphaI alphaF beta gamma", in.option))
                   return nullptr;
               return new HHTHSFixedNumIter(in.v[0], in.v[1], in.v[2], in.v[3], in.option, in.R[0], in.R[1],
                                            in.R[2], in.R[3]);
           }}}},
        {"AlphaOS",
         {"WARNING integrator AlphaOS alpha <alphaM betaK betaKi betaKc> <-updateDomain>",
          "     or integrator AlphaOS alpha beta gamma <alphaM betaK betaKi betaKc> <-updateDomain>"},
         1, 8, 3, nullptr, 0, RAYLEIGH,
         {{1, "alpha", false, [](const Input &in) -> TransientIntegrator * {
               return new AlphaOS(in.v[0], in.updateDomain);
           }},
          {3, "alpha beta gamma", false, [](const Input &in) -> TransientIntegrator * {
               // The values go on in the typed order, beta before gamma. The Newmark keywords take
               // gamma before beta, so the indices cannot be copied between those rows.
               return new AlphaOS(in.v[0], in.v[1], in.v[2], in.updateDomain);
           }},
          {5, "alpha", true, [](const Input &in) -> TransientIntegrator * {
               return new AlphaOS(in.v[0], in.R[0], in.R[1], in.R[2], in.R[3], in.updateDomain);
           }},
          {7, "alpha beta gamma", true, [](const Input &in) -> TransientIntegrator * {
               return new AlphaOS(in.v[0], in.v[1], in.v[2], in.R[0], in.R[1], in.R[2], in.R[3], in.updateDomain);
           }}}},
        {"AlphaOSGeneralized",
         {"WARNING integrator AlphaOSGeneralized rhoInf <alphaM betaK betaKi betaKc> <-updateDomain>",
          "     or integrator AlphaOSGeneralized alphaI alphaF beta gamma <alphaM betaK betaKi betaKc> "
          "<-updateDomain>"},
         1, 9, 3, nullptr, 0, RAYLEIGH,
         {{1, "rhoInf", false, [](const Input &in) -> TransientIntegrator * {
               return new AlphaOSGeneralized(in.v[0], in.updateDomain);
           }},
          {4, "alphaI alphaF beta gamma", false, [](const Input &in) -> TransientIntegrator * {
               return new AlphaOSGeneralized(in.v[0], in.v[1], in.v[2], in.v[3], in.updateDomain);
           }},
          {5, "rhoInf", true, [](const Input &in) -> TransientIntegrator * {
               return new AlphaOSGeneralized(in.v[0], in.R[0], in.R[1], in.R[2], in.R[3], in.updateDomain);
           }},
          {8, "alphaI alphaF beta gamma", true, [](const Input &in) -> TransientIntegrator * {
               // Reached with eight remaining words; with the flag the raw count is nine, which is
               // the upper bound of this row.
               return new AlphaOSGeneralized(in.v[0], in.v[1], in.v[2], in.v[3], in.R[0], in.R[1], in.R[2], in.R[3],
                                             in.updateDomain);
           }}}},
        {"Collocation",
         {"WARNING integrator Collocation theta <alphaM betaK betaKi betaKc>",
          "     or integrator Collocation theta beta gamma <alphaM betaK betaKi betaKc>"},
         1, 7, 0, nullptr, 0, RAYLEIGH,
         {{1, "theta", false, [](const Input &in) -> TransientIntegrator * {
               // Only theta is typed, so it has to lie in the range for which beta can be derived
               // from it. The layout with explicit beta and gamma skips this test.
               if (!thetaFitOk("Collocation", "theta", in.v[0]))
                   return nullptr;
               return new Collocation(in.v[0]);
           }},
          {3, "theta beta gamma", false, [](const Input &in) -> TransientIntegrator * {
               return new Collocation(in.v[0], in.v[1], in.v[2]);
           }},
          {5, "theta", true, [](const Input &in) -> TransientIntegrator * {
               if (!thetaFitOk("Collocation", "theta", in.v[0]))
                   return nullptr;
               return new Collocation(in.v[0], in.R[0], in.R[1], in.R[2], in.R[3]);
           }},
          {7, "theta beta gamma", true, [](const Input &in) -> TransientIntegrator * {
               return new Collocation(in.v[0], in.v[1], in.v[2], in.R[0], in.R[1], in.R[2], in.R[3]);
           }}}},
        {"CollocationHSIncrReduct",
         {"WARNING integrator CollocationHSIncrReduct theta reduct <alphaM betaK betaKi betaKc>",
          "     or integrator CollocationHSIncrReduct theta beta gamma reduct <alphaM betaK betaKi betaKc>"},
         2, 8, 0, nullptr, 0, RAYLEIGH,
         {{2, "theta reduct", false, [](const Input &in) -> TransientIntegrator * {
               // The tests are joined by a short-circuit, so a command with both a bad theta and a
               // bad reduct prints one message, the one about theta.
               if (!thetaFitOk("CollocationHSIncrReduct", "theta reduct", in.v[0]) ||
                   !positive("CollocationHSIncrReduct", "theta reduct", "reduct", in.v[1]))
                   return nullptr;
               return new CollocationHSIncrReduct(in.v[0], in.v[1]);
           }},
          {4, "theta beta gamma reduct", false, [](const Input &in) -> TransientIntegrator * {
               // With beta and gamma typed, reduct moves from v[1] to v[3] and is the only value
               // tested.
               if (!positive("CollocationHSIncrReduct", "theta beta gamma reduct", "reduct", in.v[3]))
                   return nullptr;
               return new CollocationHSIncrReduct(in.v[0], in.v[1], in.v[2], in.v[3]);
           }},
          {6, "theta reduct", true, [](const Input &in) -> TransientIntegrator * {
               if (!thetaFitOk("CollocationHSIncrReduct", "theta reduct", in.v[0]) ||
                   !positive("CollocationHSIncrReduct", "theta reduct", "reduct", in.v[1]))
                   return nullptr;
               return new CollocationHSIncrReduct(in.v[0], in.v[1], in.R[0], in.R[1], in.R[2], in.R[3]);
           }},
          {8, "theta beta gamma reduct", true, [](const Input &in) -> TransientIntegrator * {
               if (!positive("CollocationHSIncrReduct", "theta beta gamma reduct", "reduct", in.v[3]))
                   return nullptr;
               return new CollocationHSIncrReduct(in.v[0], in.v[1], in.v[2], in.v[3], in.R[0], in.R[1], in.R[2],
                                                  in.R[3]);
           }}}},
        {"CollocationHSIncrLimit",
         {"WARNING integrator CollocationHSIncrLimit theta limit <alphaM betaK betaKi betaKc> <-normType T>",
          "     or integrator CollocationHSIncrLimit theta beta gamma limit <alphaM betaK betaKi betaKc> "
          "<-normType T>"},
         2, 10, 0, "-normType", 2, RAYLEIGH,
         {{2, "theta limit", false, [](const Input &in) -> TransientIntegrator * {
               // theta is tested before the limit. The norm type is not part of this check and
               // reaches the constructor as read, or as the default 2.
               if (!thetaFitOk("CollocationHSIncrLimit", "theta limit", in.v[0]) ||
                   !positive("CollocationHSIncrLimit", "theta limit", "limit", in.v[1]))
                   return nullptr;
               return new CollocationHSIncrLimit(in.v[0], in.v[1], in.option);
           }},
          {6, "theta limit", true, [](const Input &in) -> TransientIntegrator * {
               if (!thetaFitOk("CollocationHSIncrLimit", "theta limit", in.v[0]) ||
                   !positive("CollocationHSIncrLimit", "theta limit", "limit", in.v[1]))
                   return nullptr;
               return new CollocationHSIncrLimit(in.v[0], in.v[1], in.option, in.R[0], in.R[1], in.R[2], in.R[3]);
           }},
          // The four-value forms take the words in the order of the usage line.
          {4, "theta beta gamma limit", false, [](const Input &in) -> TransientIntegrator * {
               if (!positive("CollocationHSIncrLimit", "theta beta gamma limit", "limit", in.v[3]))
                   return nullptr;
               return new CollocationHSIncrLimit(in.v[0], in.v[1], in.v[2], in.v[3], in.option);
           }},
          {8, "theta beta gamma limit", true, [](const Input &in) -> TransientIntegrator * {
               if (!positive("CollocationHSIncrLimit", "theta beta gamma limit", "limit", in.v[3]))
                   return nullptr;
               return new CollocationHSIncrLimit(in.v[0], in.v[1], in.v[2], in.v[3], in.option, in.R[0], in.R[1],
                                                 in.R[2], in.R[3]);
           }}}},
        {"CollocationHSFixedNumIter",
         {"WARNING integrator CollocationHSFixedNumIter theta <alphaM betaK betaKi betaKc> <-polyOrder O>",
          "     or integrator CollocationHSFixedNumIter theta beta gamma <alphaM betaK betaKi betaKc> "
          "<-polyOrder O>"},
         1, 9, 0, "-polyOrder", 2, RAYLEIGH,
         {{1, "theta", false, [](const Input &in) -> TransientIntegrator * {
               // Both conditions concern different inputs: theta is a typed value, while the order
               // comes from the option or its default. "CollocationHSFixedNumIter 1.4 -polyOrder
               // 4" passes the first, fails the second and is refused.
               if (!thetaFitOk("CollocationHSFixedNumIter", "theta", in.v[0]) ||
                   !polyOrderOk("CollocationHSFixedNumIter", "theta", in.option))
                   return nullptr;
               return new CollocationHSFixedNumIter(in.v[0], in.option);
           }},
          {3, "theta beta gamma", false, [](const Input &in) -> TransientIntegrator * {
               if (!polyOrderOk("CollocationHSFixedNumIter", "theta beta gamma", in.option))
                   return nullptr;
               return new CollocationHSFixedNumIter(in.v[0], in.v[1], in.v[2], in.option);
           }},
          {5, "theta", true, [](const Input &in) -> TransientIntegrator * {
               if (!thetaFitOk("CollocationHSFixedNumIter", "theta", in.v[0]) ||
                   !polyOrderOk("CollocationHSFixedNumIter", "theta", in.option))
                   return nullptr;
               return new CollocationHSFixedNumIter(in.v[0], in.option, in.R[0], in.R[1], in.R[2], in.R[3]);
           }},
          {7, "theta beta gamma", true, [](const Input &in) -> TransientIntegrator * {
               if (!polyOrderOk("CollocationHSFixedNumIter", "theta beta gamma", in.option))
                   return nullptr;
               // The order follows the values and precedes the factors, the same arrangement as in
               // the other fixed-iteration rows.
               return new CollocationHSFixedNumIter(in.v[0], in.v[1], in.v[2], in.option, in.R[0], in.R[1],
                                                    in.R[2], in.R[3]);
           }}}},
        {"Newmark1",
         {"WARNING integrator Newmark1 gamma beta <alphaM> <betaKcurrent> <betaKi> <betaKlastCommitted>"},
         2, 6, 0, nullptr, 0, RAYLEIGH,
         {{2, "gamma beta", false, [](const Input &in) -> TransientIntegrator * {
               return new Newmark1(in.v[0], in.v[1]);
           }},
          {6, "gamma beta", true, [](const Input &in) -> TransientIntegrator * {
               // The usage line brackets each factor separately, but the forms accept none or all
               // four: three to five values match nothing and print the usage.
               return new Newmark1(in.v[0], in.v[1], in.R[0], in.R[1], in.R[2], in.R[3]);
           }}}},
        {"HHT1",
         {"WARNING integrator HHT1 alpha <alphaM> <betaKcurrent> <betaKi> <betaKlastCommitted>"},
         1, 5, 0, nullptr, 0, RAYLEIGH,
         {{1, "alpha", false, [](const Input &in) -> TransientIntegrator * { return new HHT1(in.v[0]); }},
          {5, "alpha", true, [](const Input &in) -> TransientIntegrator * {
               return new HHT1(in.v[0], in.R[0], in.R[1], in.R[2], in.R[3]);
           }}}},
        {"WilsonTheta",
         {"WARNING integrator WilsonTheta theta <alphaM> <betaK> <betaK0> <betaKc>"},
         1, 5, 0, nullptr, 0, "alphaM betaK betaK0 betaKc",
         {{1, "theta", false, [](const Input &in) -> TransientIntegrator * { return new WilsonTheta(in.v[0]); }},
          {5, "theta", true, [](const Input &in) -> TransientIntegrator * {
               // This row has its own factor names, so a bad third factor is reported as betaK0
               // and not as betaKi.
               return new WilsonTheta(in.v[0], in.R[0], in.R[1], in.R[2], in.R[3]);
           }}}},
    };
    return table;
}

// NewmarkWithSensitivity gamma beta <alphaM betaK betaKi betaKc> <-assemble tag>, always in
// displacement form.
static int newmarkSensitivityKeyword(Tcl_Interp *interp, int argc, const char **argv, bool withHistory) {
    // Four counts are possible: 2 for gamma and beta, 4 with -assemble and its tag, 6 with the
    // factors, 8 with both. The count alone fixes where each word stands, so -assemble is accepted
    // only at the end.
    int k = argc - 2;
    if (k != 2 && k != 4 && k != 6 && k != 8) {
        // This message becomes the interpreter's result instead of going to errorStream.
        // TCL_STATIC tells Tcl that the text is a literal which it need neither copy nor free; the
        // cast only removes the const.
        Tcl_SetResult(interp,
                      const_cast<char *>("WARNING integrator Newmark gamma beta <alphaM?  betaKcurrent?  betaKi? "
                                         "betaKlastCommitted?> <-assemble tag?> "),
                      TCL_STATIC);
        return TCL_ERROR;
    }
    // Prints one common message and yields TCL_ERROR, so each failed read can return its result
    // directly. The message does not say which word was wrong.
    auto bad = []() {
        errorStream << "WARNING: Error in input to Newmark sensitivity integrator" << "\n";
        return TCL_ERROR;
    };
    double gamma, beta, R[4] = {0.0, 0.0, 0.0, 0.0};
    // Stays 0 when no -assemble is typed, and both scheme classes receive it as their first
    // argument.
    int assemble = 0;
    if (Tcl_GetDouble(interp, argv[2], &gamma) != TCL_OK || Tcl_GetDouble(interp, argv[3], &beta) != TCL_OK)
        return bad();
    // Factors are present at counts 6 and 8 and fill argv[4] to argv[7] in both cases.
    if (k >= 6)
        for (int i = 0; i < 4; i++)
            if (Tcl_GetDouble(interp, argv[4 + i], &R[i]) != TCL_OK)
                return bad();
    if (k == 4 || k == 8) {
        // With two values the option is argv[4] and its tag argv[5]. With the factors in between
        // it is argv[8] and the tag argv[9], the last word.
        int at = k == 4 ? 4 : 8;
        if (std::strcmp(argv[at], "-assemble") != 0 || Tcl_GetInt(interp, argv[at + 1], &assemble) != TCL_OK)
            return bad();
    }
    if (withHistory) {
        // an ordinary transient analysis runs the scheme that reads the nodes
        if (theTransientAnalysis != nullptr) {
            // Tested before the scheme is created, so this refusal has nothing to release.
            errorStream << "For the TransientAnalysis, the integrator must be " << "\n"
                        << "NewmarkSensitivityIntegrator " << "\n";
            return TCL_ERROR;
        }
        auto *scheme = k >= 6 ? new NewNewmarkSensitivityIntegrator(assemble, gamma, beta, R[0], R[1], R[2], R[3])
                              : new NewNewmarkSensitivityIntegrator(assemble, gamma, beta);
        // a reliability transient analysis takes the new scheme in place of the one it runs
        const bool linked = theReliabilityTransientAnalysis == nullptr ||
                            theReliabilityTransientAnalysis->setIntegrator(*scheme) == 0;
        installTransientIntegrator(scheme);
        return linked ? TCL_OK : TCL_ERROR;
    }
    // Reached for the plain sensitivity keyword, which does not look at the analyses that exist
    // and so reports success once the words have been read.
    if (k >= 6)
        installTransientIntegrator(new NewmarkSensitivityIntegrator(assemble, gamma, beta, R[0], R[1], R[2], R[3]));
    else
        installTransientIntegrator(new NewmarkSensitivityIntegrator(assemble, gamma, beta));
    return TCL_OK;
}

// Newmark gamma beta <-form D|A>.
int newmarkKeyword(Tcl_Interp *interp, int argc, const char **argv) {
    int k = argc - 2;
    // Three words are refused here, so argv[5] exists whenever argv[4] does. The code below reads
    // both without another bound check.
    if (k != 2 && k != 4) {
        errorStream << "WARNING - incorrect number of args want Newmark $gamma $beta <-form $typeUnknown>\n";
        return TCL_ERROR;
    }
    double gamma, beta;
    if (Tcl_GetDouble(interp, argv[2], &gamma) != TCL_OK || Tcl_GetDouble(interp, argv[3], &beta) != TCL_OK) {
        errorStream << "WARNING - invalid args want Newmark $gamma $beta <-form $typeUnknown>\n";
        return TCL_ERROR;
    }
    bool dispForm = true;
    bool formGiven = k == 4 && std::strcmp(argv[4], "-form") == 0;
    // Only the first letter of the word counts: "A", "a" or "Accel" turn the displacement form
    // off, and any other word, "D" included, leaves it on.
    if (formGiven)
        dispForm = !(argv[5][0] == 'A' || argv[5][0] == 'a');
    installTransientIntegrator(new Newmark(gamma, beta, dispForm));
    // two words that are not "-form" and its word are passed over together
    if (k == 4 && !formGiven)
        SkippedWords::warn("integrator Newmark", "", argv[4],
                           std::string("is not an option of integrator Newmark (the word ") + argv[5] +
                               " after it goes with it)");
    return TCL_OK;
}

// HHT alpha <beta gamma>; GeneralizedAlpha alphaM alphaF <beta gamma>: the optional values come in
// the order of the rest of the family (beta, then gamma).
int hhtKeyword(Tcl_Interp *interp, int argc, const char **argv, bool generalized) {
    // Both keywords are read by the same code. They differ in how many leading values are
    // required, one for HHT and two for GeneralizedAlpha, and either beta and gamma are both given
    // or both are left out.
    int k = argc - 2;
    const char *usage = generalized ? "GeneralizedAlpha $alphaM $alphaF <$beta $gamma>" : "HHT $alpha <$beta $gamma>";
    bool countOk = generalized ? (k == 2 || k == 4) : (k == 1 || k == 3);
    if (!countOk) {
        errorStream << "WARNING - incorrect number of args want " << usage << "\n";
        return TCL_ERROR;
    }
    // Room for the longest layout; the count test above keeps k at 4 or below. Only the first k
    // entries are filled, which is why the constructor is chosen by k and never handed an unread
    // entry.
    double v[4];
    for (int i = 0; i < k; i++) {
        if (Tcl_GetDouble(interp, argv[2 + i], &v[i]) != TCL_OK) {
            errorStream << "WARNING - invalid args want " << usage << "\n";
            return TCL_ERROR;
        }
    }
    TransientIntegrator *theNew;
    // "GeneralizedAlpha 1.0 0.8" has k = 2 and takes the two-argument constructor; adding beta and
    // gamma gives k = 4. For HHT the corresponding counts are 1 and 3.
    if (generalized)
        theNew = k == 2 ? new GeneralizedAlpha(v[0], v[1]) : new GeneralizedAlpha(v[0], v[1], v[2], v[3]);
    else
        theNew = k == 1 ? new HHT(v[0]) : new HHT(v[0], v[1], v[2]);
    installTransientIntegrator(theNew);
    return TCL_OK;
}

}  // namespace

// Dispatches on the word after the command name, so argv[1] must exist: the caller has to ensure
// argc is at least 2. The return code is meaningful together with handled, because an unknown
// keyword also returns TCL_OK.
int transientIntegratorKeyword(Tcl_Interp *interp, int argc, const char **argv, bool &handled) {
    // Set before any matching so that a keyword which is recognised but badly typed still counts
    // as handled and returns its own error.
    handled = true;
    const char *type = argv[1];
    // The comparisons are exact and case-sensitive, so "HHT" does not catch "HHT1" or
    // "HHTExplicit", which go on to the table.
    if (std::strcmp(type, "Newmark") == 0)
        return newmarkKeyword(interp, argc, argv);
    if (std::strcmp(type, "HHT") == 0)
        return hhtKeyword(interp, argc, argv, false);
    if (std::strcmp(type, "GeneralizedAlpha") == 0)
        return hhtKeyword(interp, argc, argv, true);
    // The words after these keywords are ignored; each hands its scheme over like the others.
    TransientIntegrator *withoutValues = nullptr;
    // Two names lead to the same class. The pointer stays null when none of these names matches,
    // and that is what lets the search continue below.
    if (std::strcmp(type, "TRBDF2") == 0 || std::strcmp(type, "Bathe") == 0)
        withoutValues = new TRBDF2();
    else if (std::strcmp(type, "CentralDifference") == 0)
        withoutValues = new CentralDifference();
    else if (std::strcmp(type, "CentralDifferenceAlternative") == 0)
        withoutValues = new CentralDifferenceAlternative();
    else if (std::strcmp(type, "CentralDifferenceNoDamping") == 0)
        withoutValues = new CentralDifferenceNoDamping();
    if (withoutValues != nullptr) {
        installTransientIntegrator(withoutValues);
        // Checks the words from argv[2] on, after the scheme is in place. Extra words therefore
        // never stop the command; it returns TCL_OK with or without them.
        SkippedWords::warnRest(SkippedWords::commandName(argv, 2), "", argc, argv, 2, "a value the scheme does not take");
        return TCL_OK;
    }
    // The name found here decides the row, and runKeyword's result is returned as it is. Names
    // must be unique in the table, since the first match ends the search.
    for (const Keyword &kw : keywordTable())
        if (std::strcmp(type, kw.name) == 0)
            return runKeyword(interp, argc, argv, kw);
    if (std::strcmp(type, "NewmarkWithSensitivity") == 0)
        return newmarkSensitivityKeyword(interp, argc, argv, false);
    if (std::strcmp(type, "NewNewmarkWithSensitivity") == 0)
        return newmarkSensitivityKeyword(interp, argc, argv, true);
    // Reached only when no name matched. Nothing has been installed or printed, and the caller
    // learns from handled, not from TCL_OK, that the keyword is still unclaimed.
    handled = false;
    return TCL_OK;
}

// Lists each name that transientIntegratorKeyword recognises, in the order it tries them. Table
// names are picked up by themselves, but the ones written out here must be edited by hand whenever
// a comparison is added to or removed from that function.
std::vector<std::string> transientIntegratorKeywords() {
    // the chain of transientIntegratorKeyword before and after its table
    std::vector<std::string> names = {"Newmark",           "HHT",
                                      "GeneralizedAlpha",  "TRBDF2",
                                      "Bathe",             "CentralDifference",
                                      "CentralDifferenceAlternative", "CentralDifferenceNoDamping"};
    for (const Keyword &kw : keywordTable())
        names.push_back(kw.name);
    names.push_back("NewmarkWithSensitivity");
    names.push_back("NewNewmarkWithSensitivity");
    return names;
}

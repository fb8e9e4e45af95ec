/*
 * Reads the words of a soil-spring uniaxialMaterial command and builds the matching material. A
 * static table gives each keyword its family, form, smallest word count and usage text; a switch
 * on the family then reads the words by position, runs the parameter checks of the material
 * classes and creates the object. A type word outside the table is handed back so that another
 * parser can try it, while a known keyword with bad words is refused after a message. The material
 * pointer stays null unless one was built.
 */
#include "interpreter/material/uniaxial/soil/TclSoilSpringMaterialCommand.h"
#include "interpreter/ModelTags.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "domain/pattern/TimeSeries.h"
#include "material/uniaxial/soil/PyLiq1.h"
#include "material/uniaxial/soil/PySimple1.h"
#include "material/uniaxial/soil/PySimple2.h"
#include "material/uniaxial/soil/QzSimple1.h"
#include "material/uniaxial/soil/QzSimple2.h"
#include "material/uniaxial/soil/TzSimple1.h"
#include "material/uniaxial/soil/TzLiq1.h"
#include "material/uniaxial/soil/TzSimple2.h"

namespace {

// Keywords of one family share a word layout and one case of the switch. The liquefaction springs
// stand apart because they end in two element tags or a time series.
enum class Family { Py, Qz, Tz, PyLiq, TzLiq };

// minWords counts every word, the command name and type word included. PySimple1 has 7, which
// covers words 0 to 6 up to drag, so dashpot may be left out although the usage text lists it. The
// flag second picks the second class of a family.
struct SpringKeyword {
    const char *keyword;
    Family family;
    bool second;
    int minWords;
    const char *usage;
};

// The lookup and the keyword list both read this table, so a new row reaches both; a new family
// also needs its own case in the switch. The liquefaction counts, 11 and 9, hold for both endings,
// since two element tags and -timeSeries with its tag each take two words.
const SpringKeyword springKeywords[] = {
    {"PySimple1", Family::Py, false, 7, "Want: uniaxialMaterial PySimple1 tag? soilType? pult? y50? drag? dashpot? \n"},
    {"PyLiq1", Family::PyLiq, false, 11,
     "Want: uniaxialMaterial PyLiq1 tag? soilType? pult? y50? drag? dashpot? pRes? solidElem1? solidElem2?\n"
     "or: uniaxialMaterial PyLiq1 tag? soilType? pult? y50? drag? dashpot? -timeSeries seriesTag?\n"},
    {"QzSimple1", Family::Qz, false, 6, "Want: uniaxialMaterial QzSimple1 tag? QzType? Qult? z50? suction? dashpot? \n"},
    {"TzSimple1", Family::Tz, false, 6, "Want: uniaxialMaterial TzSimple1 tag? tzType? tult? z50? dashpot? \n"},
    {"TzLiq1", Family::TzLiq, false, 9,
     "Want: uniaxialMaterial TzLiq1 tag? tzType? tult? z50? dashpot? solidElem1? solidElem2?\n"
     "or: uniaxialMaterial TzLiq1 tag? tzType? tult? z50? dashpot? -timeSeries seriesTag?\n"},
    {"PySimple2", Family::Py, true, 7, "Want: uniaxialMaterial PySimple2 tag? soilType? pult? y50? drag? dashpot? \n"},
    {"QzSimple2", Family::Qz, true, 6, "Want: uniaxialMaterial QzSimple2 tag? QzType? Qult? z50? suction? dashpot? \n"},
    {"TzSimple2", Family::Tz, true, 6, "Want: uniaxialMaterial TzSimple2 tag? tzType? tult? z50? dashpot? \n"},
};

// Reads word i as the value named by `message`; on failure writes the message, the keyword line
// and the tag.
class WordReader {
  public:
    WordReader(Tcl_Interp *interp, const char **argv, int tag) : interp(interp), argv(argv), tag(tag) {}

    // Does not compare i with the word count: the caller must already know that argv[i] exists,
    // from minWords or a test of argc.
    bool integer(int i, int &value, const char *message) {
        if (Tcl_GetInt(interp, argv[i], &value) == TCL_OK)
            return true;
        fail(message);
        return false;
    }
    bool real(int i, double &value, const char *message) {
        if (Tcl_GetDouble(interp, argv[i], &value) == TCL_OK)
            return true;
        fail(message);
        return false;
    }

  private:
    // The message must bring its own newline, because the keyword and tag follow it directly.
    void fail(const char *message) {
        errorStream << message << "uniaxialMaterial " << argv[1] << ": " << tag << "\n";
    }
    Tcl_Interp *interp;
    const char **argv;
    int tag;
};

// An empty string from a parameter check means that the values fit. Other text is printed as it
// stands, and true tells the caller to stop.
bool refuse(const std::string &message) {
    if (message.empty())
        return false;
    errorStream << message.c_str();
    return true;
}

}  // namespace

std::vector<std::string> soilSpringMaterialKeywords() {
    std::vector<std::string> names;
    for (const SpringKeyword &k : springKeywords)
        names.push_back(k.keyword);
    return names;
}

// theDomain is used by PyLiq1 and TzLiq1 alone. On Built the caller receives an object made with
// new through theMaterial.
SoilSpringOutcome TclSoilSpringMaterialCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                               Domain *theDomain, UniaxialMaterial *&theMaterial) {
    theMaterial = nullptr;
    // The tag is read before the type word, whatever family the type belongs to; a command this
    // parser cannot read goes on along the chain.
    int tag;
    if (!readMaterialTagFirst(interp, argc, argv, tag))
        return SoilSpringOutcome::NotMine;
    const SpringKeyword *row = nullptr;
    for (const auto &k : springKeywords)
        if (std::strcmp(argv[1], k.keyword) == 0)
            row = &k;
    if (row == nullptr)
        return SoilSpringOutcome::NotMine;
    // Must come before the switch, whose required words are read at fixed positions without a
    // further bounds test.
    if (argc < row->minWords) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << row->usage;
        return SoilSpringOutcome::Refused;
    }

    WordReader read(interp, argv, tag);
    switch (row->family) {
    case Family::Py: {
        int soilType;
        double pult, y50, drag, dashpot = 0.0;
        if (!read.integer(3, soilType, "WARNING invalid soilType\n") || !read.real(4, pult, "WARNING invalid pult\n") ||
            !read.real(5, y50, "WARNING invalid y50\n") || !read.real(6, drag, "WARNING invalid drag\n"))
            return SoilSpringOutcome::Refused;
        // Word 7 is read only if it was typed; otherwise dashpot keeps 0.0.
        if (argc > 7 && !read.real(7, dashpot, "WARNING invalid dashpot\n"))
            return SoilSpringOutcome::Refused;
        // One check serves both PySimple1 and PySimple2. It is given neither drag nor dashpot.
        if (refuse(PySimple1::checkParameters(soilType, pult, y50)))
            return SoilSpringOutcome::Refused;
        if (row->second)
            theMaterial = new PySimple2(tag, soilType, pult, y50, drag, dashpot);
        else
            theMaterial = new PySimple1(tag, 205, soilType, pult, y50, drag, dashpot);
        // Words 2 to 7 belong to this family, so 8 is the first position left over.
        SkippedWords::warnTypedRest(argc, argv, 8);
        return SoilSpringOutcome::Built;
    }
    case Family::Qz: {
        int qzType;
        double qult, z50, suction = 0.0, dashpot = 0.0;
        if (!read.integer(3, qzType, "WARNING invalid QzType\n") || !read.real(4, qult, "WARNING invalid Qult\n") ||
            !read.real(5, z50, "WARNING invalid z50\n"))
            return SoilSpringOutcome::Refused;
        // suction and dashpot are both optional but go by position, so a dashpot can be given only
        // after a suction.
        if (argc > 6 && !read.real(6, suction, "WARNING invalid suction\n"))
            return SoilSpringOutcome::Refused;
        if (argc > 7 && !read.real(7, dashpot, "WARNING invalid dashpot\n"))
            return SoilSpringOutcome::Refused;
        // Unlike the other two checks, this one is handed the keyword, so it must match the form
        // being built.
        if (refuse(QzSimple1::checkParameters(qzType, qult, z50, row->second ? "QzSimple2" : "QzSimple1")))
            return SoilSpringOutcome::Refused;
        if (row->second)
            theMaterial = new QzSimple2(tag, qzType, qult, z50, suction, dashpot);
        else
            theMaterial = new QzSimple1(tag, qzType, qult, z50, suction, dashpot);
        SkippedWords::warnTypedRest(argc, argv, 8);
        return SoilSpringOutcome::Built;
    }
    case Family::Tz: {
        int tzType;
        double tult, z50, dashpot = 0.0;
        if (!read.integer(3, tzType, "WARNING invalid tzType\n") || !read.real(4, tult, "WARNING invalid tult\n") ||
            !read.real(5, z50, "WARNING invalid z50\n"))
            return SoilSpringOutcome::Refused;
        if (argc > 6 && !read.real(6, dashpot, "WARNING invalid dashpot\n"))
            return SoilSpringOutcome::Refused;
        if (refuse(TzSimple1::checkParameters(tzType, tult, z50)))
            return SoilSpringOutcome::Refused;
        if (row->second)
            theMaterial = new TzSimple2(tag, tzType, tult, z50, dashpot);
        else
            theMaterial = new TzSimple1(tag, 206, tzType, tult, z50, dashpot);
        // This layout has no word between z50 and dashpot, so it ends one word earlier than the Py
        // and Qz ones.
        SkippedWords::warnTypedRest(argc, argv, 7);
        return SoilSpringOutcome::Built;
    }
    case Family::PyLiq:
    // A running index serves both layouts, as PyLiq1 has drag and pRes where TzLiq1 has neither.
    // After the fixed words i is 9 for PyLiq1 and 7 for TzLiq1, the position where the ending
    // starts.
    case Family::TzLiq: {
        const bool py = row->family == Family::PyLiq;
        int type;
        double capacity, reference, drag = 0.0, dashpot, pRes = 0.0;
        int i = 3;
        // The || operator finishes its left side first, so each i++ takes effect before the next
        // word is read.
        if (!read.integer(i++, type, py ? "WARNING invalid soilType\n" : "WARNING invalid tzType\n") ||
            !read.real(i++, capacity, py ? "WARNING invalid pult\n" : "WARNING invalid tult\n") ||
            !read.real(i++, reference, py ? "WARNING invalid y50\n" : "WARNING invalid z50\n"))
            return SoilSpringOutcome::Refused;
        if (py && !read.real(i++, drag, "WARNING invalid drag\n"))
            return SoilSpringOutcome::Refused;
        if (!read.real(i++, dashpot, "WARNING invalid dashpot\n"))
            return SoilSpringOutcome::Refused;
        if (py && !read.real(i++, pRes, "WARNING invalid pRes\n"))
            return SoilSpringOutcome::Refused;

        std::shared_ptr<TimeSeries> series;
        int seriesTag = 0, e1 = 0, e2 = 0;
        // The word count check guarantees argv[i] and argv[i + 1]: 9 and 10 of at least 11 words,
        // or 7 and 8 of at least 9. The ending leaves i unchanged, which the leftover-word
        // position i + 2 below relies on.
        const bool seriesForm = std::strcmp(argv[i], "-timeSeries") == 0;
        if (seriesForm) {
            if (!read.integer(i + 1, seriesTag, "WARNING time Series\n"))
                return SoilSpringOutcome::Refused;
        } else if (!read.integer(i, e1, "WARNING invalid solidElem\n") ||
                   !read.integer(i + 1, e2, "WARNING invalid solidElem\n")) {
            return SoilSpringOutcome::Refused;
        }
        // Runs before the series lookup, so a bad capacity is reported ahead of a missing series.
        if (py ? refuse(PySimple1::checkParameters(type, capacity, reference))
               : refuse(TzSimple1::checkParameters(type, capacity, reference)))
            return SoilSpringOutcome::Refused;
        if (seriesForm) {
            // a tag that names no series is refused: the spring would have nothing to read
            if (!hasTimeSeries(seriesTag)) {
                ModelTags::reportMissing("time series", seriesTag);
                return SoilSpringOutcome::Refused;
            }
            // The shared pointer becomes an owner here and deletes the object when its last holder
            // goes, so getTimeSeries must return one that nothing else deletes.
            series.reset(getTimeSeries(seriesTag));
        }
        if (py) {
            // The two constructor forms take the domain in different places: before the series,
            // but after the element tags.
            theMaterial = seriesForm ? new PyLiq1(tag, type, capacity, reference, drag, dashpot, pRes, theDomain,
                                                  series, seriesTag)
                                     : new PyLiq1(tag, type, capacity, reference, drag, dashpot, pRes, e1, e2,
                                                  theDomain);
        } else {
            theMaterial = seriesForm ? new TzLiq1(tag, type, capacity, reference, dashpot, theDomain, series, seriesTag)
                                     : new TzLiq1(tag, type, capacity, reference, dashpot, e1, e2, theDomain);
        }
        SkippedWords::warnTypedRest(argc, argv, i + 2);
        return SoilSpringOutcome::Built;
    }
    }
    return SoilSpringOutcome::Refused;  // not reached: every family returns above
}

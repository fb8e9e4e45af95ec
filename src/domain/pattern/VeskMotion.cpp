/*
 * Builds a ground motion series from a record fetched by event and station, and holds the word and
 * name checks that VeskHVTMotion uses too. The type word picks the directory and file extension,
 * then the reply is searched for its point count and time step by their labels. The values start
 * after the word that follows the step. dT is stored only once readValues has succeeded, so a
 * refused record never sets it.
 */
#include "domain/pattern/VeskMotion.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/pattern/PathFileReader.h"

namespace {
bool isOneOf(const char *word, const char *const *words, int n) {
    for (int i = 0; i < n; i++)
        if (strcmp(word, words[i]) == 0)
            return true;
    return false;
}
}  // namespace

// Matching is exact and case-sensitive, so "Accel" is refused, as is null. The number passed must
// equal the length of the list.
bool VeskMotion::isAccelerationWord(const char *type) {
    static const char *const words[] = {"ACCEL", "-accel", "-ACCEL", "accel", "ATH", "-ATH"};
    return type != nullptr && isOneOf(type, words, 6);
}

bool VeskMotion::isDisplacementWord(const char *type) {
    static const char *const words[] = {"DISP", "-disp", "-DISP", "adisp", "DTH", "-DTH"};
    return type != nullptr && isOneOf(type, words, 6);
}

bool VeskMotion::isPlainName(const char *name) {
    if (name == nullptr)
        return false;
    size_t n = strlen(name);
    // Single dots pass but a pair does not: "A.B" is accepted, while "A..B" is refused here and
    // "A/B" by the loop below.
    if (n == 0 || n > static_cast<size_t>(maxNameLength) || strstr(name, "..") != nullptr)
        return false;
    for (size_t i = 0; i < n; i++) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // may hold.
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (!isalnum(c) && c != '.' && c != '_' && c != '-')
            return false;
    }
    return true;
}

VeskMotion::VeskMotion(int tag, const Vector *values, double step, double factor)
    : RecordDatabaseSeries(tag, values, step, factor, "VeskMotion") {}

TimeSeries *VeskMotion::getCopy() { return new VeskMotion(getTag(), path, dT, cFactor); }

VeskMotion::VeskMotion(int tag, const char *eqMotion, const char *station, const char *type, double factor)
    : RecordDatabaseSeries(tag, factor, "VeskMotion") {
    if (eqMotion == nullptr || station == nullptr || type == nullptr)
        return;
    std::string page;
    if (isAccelerationWord(type)) {
        page = std::string("/smcat/data/ath/") + eqMotion + "/" + station + ".AT2";
    } else if (isDisplacementWord(type)) {
        page = std::string("/smcat/data/dth/") + eqMotion + "/" + station + ".DT2";
    } else {
        errorStream << "VeskMotion::VeskMotion() - not a valid type:" << type << " (-DISP or -ACCEL requiured)\n";
        return;
    }
    // The path already contains both names but has not been used yet; this check must stay ahead
    // of the fetch.
    if (!isPlainName(eqMotion) || !isPlainName(station)) {
        errorStream << "VeskMotion::VeskMotion() - event " << eqMotion << " and station " << station
                    << " must be plain names of at most 99 characters (letters, digits, '.', '_', '-')\n";
        return;
    }
    char *reply = nullptr;
    if (fetch(page, &reply) != 0) {
        errorStream << "VeskMotion::VeskMotion() - could not connect to VESK Database, " << "page " << page.c_str()
                    << "\n";
        return;
    }
    std::string text(reply);
    delete[] reply;
    if (text.find("Page Not Found") != std::string::npos) {
        errorStream << "VeskMotion::VeskMotion() - could not get Data for record from Database, " << "page: "
                    << page.c_str() << " missing \n";
        return;
    }
    size_t npts = text.find("NPTS");
    // Five characters skip "NPTS=". If the text ends right there, strtol reads an empty string,
    // gives 0, and the range check below refuses the record.
    if (npts == std::string::npos || npts + 5 > text.size()) {
        errorStream << "VeskMotion::VeskMotion() - could not find nPts in record, send email "
                    << "to the record host's administrator\n";
        return;
    }
    char *end = nullptr;
    long n = strtol(text.c_str() + npts + 5, &end, 10);
    size_t dt = text.find("DT");
    if (dt == std::string::npos)
        dt = text.find("dt");
    // Four characters skip "DT= " with its blank, and the size test keeps the pointer inside the
    // text.
    if (dt == std::string::npos || dt + 4 > text.size()) {
        errorStream << "VeskMotion::VeskMotion() - could not find dt in record, send email "
                    << "to the record host's administrator\n";
        return;
    }
    // end now marks the character after the step, replacing the position left by the count; the
    // search for the values starts from it.
    double step = strtod(text.c_str() + dt + 4, &end);
    if (n < 1 || n > (1L << 24)) {
        errorStream << "VeskMotion - record " << page.c_str() << ": " << static_cast<int>(n)
                    << " points is not a record size from 1 to 2^24\n";
        return;
    }
    if (!PathFileReader::isTimeStep(step)) {
        errorStream << "VeskMotion - record " << page.c_str() << ": the time step " << step
                    << (step > 0.0 ? " is not a finite step of normal size\n" : " is not positive\n");
        return;
    }
    // the unit word after the step, then the values
    const char *p = end;
    // In "DT= 0.01 SEC" the first loop passes the blank and the second passes SEC. The second loop
    // drops whatever word follows the step, so a header without a unit would lose its first value.
    while (*p != '\0' && isspace(static_cast<unsigned char>(*p)))
        p++;
    while (*p != '\0' && !isspace(static_cast<unsigned char>(*p)))
        p++;
    if (readValues(p, static_cast<int>(n), page))
        dT = step;
}

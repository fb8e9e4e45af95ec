/*
 * Builds an acceleration series from a text record fetched by name, or directly from values
 * already in memory. The fetching constructor checks its arguments, requests the page, reads the
 * count and step from the fourth line and hands the rest to readValues. The step is stored last,
 * only after the values were read, so an earlier return never stores the record's step.
 */
#include "domain/pattern/VeskHVTMotion.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/pattern/PathFileReader.h"
#include "domain/pattern/VeskMotion.h"

VeskHVTMotion::VeskHVTMotion(int tag, const Vector *values, double step, double factor)
    : RecordDatabaseSeries(tag, values, step, factor, "VeskHVTMotion") {}

TimeSeries *VeskHVTMotion::getCopy() { return new VeskHVTMotion(getTag(), path, dT, cFactor); }

VeskHVTMotion::VeskHVTMotion(int tag, const char *eqMotion, const char *type, double factor)
    : RecordDatabaseSeries(tag, factor, "VeskHVTMotion") {
    if (eqMotion == nullptr || type == nullptr)
        return;
    if (!VeskMotion::isAccelerationWord(type)) {
        errorStream << "VeskHVTMotion::VeskHVTMotion() - not a valid type:" << type << " (-ACCEL requiured)\n";
        return;
    }
    // The name becomes part of the request path, so a slash or a double dot has to be refused
    // before the page is built.
    if (!VeskMotion::isPlainName(eqMotion)) {
        errorStream << "VeskHVTMotion::VeskHVTMotion() - record name " << eqMotion
                    << " must be a plain name of at most 99 characters (letters, digits, '.', '_', '-')\n";
        return;
    }
    std::string page = std::string("/hvt_files/ath/") + eqMotion + ".AT2";
    char *reply = nullptr;
    if (fetch(page, &reply) != 0) {
        errorStream << "VeskHVTMotion::VeskHVTMotion() - could not connect to VESK Database, " << "page "
                    << page.c_str() << "\n";
        return;
    }
    // The reply is copied and freed here, so the returns below have no buffer to release.
    std::string text(reply);
    delete[] reply;
    if (text.find("Page Not Found") != std::string::npos) {
        errorStream << "VeskHVTMotion::VeskHVTMotion() - could not get Data for record from Database, " << "page: "
                    << page.c_str() << " missing \n";
        return;
    }
    // three heading lines, then "n dT"
    size_t line = 0;
    for (int i = 0; i < 3 && line != std::string::npos; i++) {
        line = text.find('\n', line);
        if (line != std::string::npos)
            line++;
    }
    // For "a\nb\nc\n100 0.01\n" line is 6, blank is 9 and lineEnd is 14: the count is read from 6,
    // the step from 9 and the values from 15.
    size_t lineEnd = line == std::string::npos ? std::string::npos : text.find('\n', line);
    size_t blank = line == std::string::npos ? std::string::npos : text.find(' ', line);
    // A blank beyond the line end belongs to the values, and one of them would be taken for the
    // step.
    if (line == std::string::npos || blank == std::string::npos || (lineEnd != std::string::npos && blank > lineEnd)) {
        errorStream << "VeskHVTMotion - record " << page.c_str()
                    << ": no line \"n dT\" after the three heading lines\n";
        return;
    }
    long n = strtol(text.c_str() + line, nullptr, 10);
    double step = strtod(text.c_str() + blank, nullptr);
    // strtol gives 0 when it finds no digits, which this range refuses. The upper limit of
    // 16777216 also keeps the later cast to int exact.
    if (n < 1 || n > (1L << 24)) {
        errorStream << "VeskHVTMotion - nodata for record from url: " << page.c_str() << "\n";
        return;
    }
    if (!PathFileReader::isTimeStep(step)) {
        errorStream << "VeskHVTMotion - record " << page.c_str() << ": the time step " << step
                    << (step > 0.0 ? " is not a finite step of normal size\n" : " is not positive\n");
        return;
    }
    const char *values = lineEnd == std::string::npos ? "" : text.c_str() + lineEnd + 1;
    if (readValues(values, static_cast<int>(n), page))
        dT = step;
}

/*
 * Supplies the frame lines and padded number fields from which the reliability reports are built.
 */
#include "reliability/analysis/ReportFormat.h"

#include <cmath>
#include <iomanip>

const char *ReportFormat::rule() {
    return "#######################################################################";
}

const char *ReportFormat::boxLine() {
    return "#                                                                     #";
}

// Uses the stream's current fixed or scientific setting, so the caller chooses it first.
void ReportFormat::valueLine(std::ostream &out, const char *label, double value) {
    out << label << std::left << std::setw(12) << std::setprecision(5) << value << "  #" << "\n";
}

void ReportFormat::countLine(std::ostream &out, const char *label, int value) {
    out << label << std::left << std::setw(12) << value << "  #" << "\n";
}

// The sign has its own column so that digits line up: -2.5 with width 11 and precision 7, fixed,
// gives "-2.5000000" and two blanks. The notation and precision stay set on the stream afterwards.
void ReportFormat::signedField(std::ostream &out, double value, int width, int precision, bool scientific) {
    out << (value < 0.0 ? "-" : " ");
    if (scientific)
        out << std::scientific;
    else
        out << std::fixed;
    out << std::left << std::setw(width) << std::setprecision(precision) << std::fabs(value);
}

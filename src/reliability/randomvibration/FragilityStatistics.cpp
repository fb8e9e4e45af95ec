/*
 * Accumulates sums and squared sums per cell, turns them into a mean and a coefficient of
 * variation on request, and prints the results. Callers add outcomes first and then call update
 * with the sample count, because the printed and returned estimates change only in update. The
 * first estimate that meets the target is frozen beside the running one, which goes on changing.
 */
#include "reliability/randomvibration/FragilityStatistics.h"

#include <cmath>
#include <iomanip>

// Negative sizes become 0. The matrices are sized from numRows and numColumns, which works because
// those two members are declared ahead of them.
FragilityStatistics::FragilityStatistics(int tag, int rows, int columns, double target)
    : lsfTag(tag), numRows(rows > 0 ? rows : 0), numColumns(columns > 0 ? columns : 0),
      sum(numRows, numColumns), sumSquares(numRows, numColumns), mean(numRows, numColumns),
      covMatrix(numRows, numColumns), convergedMean(numRows, numColumns),
      converged(static_cast<size_t>(numRows) * numColumns, 0),
      numSimAtConvergence(static_cast<size_t>(numRows) * numColumns, 0), targetCov(target) {}

int FragilityStatistics::add(int row, int column, double value) {
    sum(row, column) += value;
    sumSquares(row, column) += value * value;
    return 0;
}

// n is the number of samples behind the sums, including those that contributed zero. For 10
// outcomes of 1 in 100 samples, m = 0.1, v = (0.1 - 0.01) / 100 = 0.0009 and c = 0.03 / 0.1 = 0.3.
int FragilityStatistics::update(int row, int column, int n) {
    double s = sum(row, column);
    double m = 0.0, c = 0.0;
    if (s > 0.0 && n > 0) {
        m = s / n;
        // When all outcomes are equal the difference is zero in theory, and rounding can push it
        // slightly below; without the clamp sqrt would give NaN.
        double v = (sumSquares(row, column) / n - m * m) / n;
        if (v < 0.0)
            v = 0.0;
        c = std::sqrt(v) / m;
    }
    mean(row, column) = m;
    covMatrix(row, column) = c;
    int k = cell(row, column);
    // Runs before the flag is set below, so the update that meets the target still stores its own
    // mean and n, and later ones leave them alone.
    if (converged[k] == 0) {
        convergedMean(row, column) = m;
        numSimAtConvergence[k] = n;
    }
    // c = 0 is excluded because it also stands for a cell without any positive sum yet. The flag
    // is never cleared here, yet the return value can fall back to 0 when c later rises above the
    // target.
    if (c > 0.0 && c < targetCov) {
        converged[k] = 1;
        return 1;
    }
    return 0;
}

// Leaves the stream right-aligned and in scientific format for the rows that follow; both callers
// save the flags and precision beforehand and restore them at the end.
void FragilityStatistics::printHeader(std::ostream &s, const char *fragility, const char *tail, const char *covLabel) {
    s << std::right << std::scientific;
    s << "\n" << " ===== LSF " << lsfTag << " =====\n" << "\n" << " time";
    for (int k = 0; k < numColumns; k++)
        s << fragility << std::setw(10) << k << tail;
    s << "\n" << "     ";
    for (int k = 0; k < numColumns; k++)
        s << "    probability" << covLabel;
}

void FragilityStatistics::printTable(std::ostream &s) {
    std::ios::fmtflags flags = s.flags();
    std::streamsize precision = s.precision();
    printHeader(s, " ---Fragility ", "  ----", "          c.o.v");
    for (int j = 0; j < numRows; j++) {
        s << "\n" << std::setw(5) << j;
        for (int k = 0; k < numColumns; k++)
            s << std::setw(15) << std::setprecision(5) << mean(j, k) << std::setw(15) << std::setprecision(5)
              << covMatrix(j, k);
    }
    s << "\n";
    s.flags(flags);
    s.precision(precision);
}

void FragilityStatistics::printConvergedTable(std::ostream &s) {
    std::ios::fmtflags flags = s.flags();
    std::streamsize precision = s.precision();
    printHeader(s, "  --Fragility ", "  --  ", "      nim/c.o.v");
    for (int j = 0; j < numRows; j++) {
        s << "\n" << std::setw(5) << j;
        for (int k = 0; k < numColumns; k++) {
            // A converged cell shows its frozen mean and sample count; any other shows its current
            // mean and c.o.v., so the second column mixes integers and ratios.
            if (converged[cell(j, k)] != 0)
                s << std::setw(15) << std::setprecision(5) << convergedMean(j, k) << std::setw(15)
                  << numSimAtConvergence[cell(j, k)];
            else
                s << std::setw(15) << std::setprecision(5) << mean(j, k) << std::setw(15) << std::setprecision(5)
                  << covMatrix(j, k);
        }
    }
    s << "\n";
    s.flush();
    s.flags(flags);
    s.precision(precision);
}

// Zeroing the dimensions along with the storage keeps the print loops from touching the emptied
// tables. Cell access is invalid afterwards.
void FragilityStatistics::release() {
    for (Matrix *m : {&sum, &sumSquares, &mean, &covMatrix, &convergedMean})
        *m = Matrix();
    converged.clear();
    numSimAtConvergence.clear();
    numRows = numColumns = 0;
}

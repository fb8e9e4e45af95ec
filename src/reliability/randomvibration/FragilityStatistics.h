#ifndef FragilityStatistics_h
#define FragilityStatistics_h

#include <ostream>
#include <vector>

#include "core/Matrix.h"

// Running estimate of a table of probabilities (rows: time points, columns: thresholds) from
// per-sample outcomes: for n samples
//   m = S1 / n,  v = (S2 / n - m^2) / n (>= 0),  c.o.v. = sqrt(v) / m   (m = c = 0 when S1 <= 0).
// A cell converges the first time 0 < c.o.v. < target; its estimate and sample count at that
// moment are kept for the converged table.
class FragilityStatistics {
  public:
    FragilityStatistics(int lsfTag, int numRows, int numColumns, double targetCov);

    int add(int row, int column, double value);
    // 1 when the cell is within the target now, else 0.
    int update(int row, int column, int n);
    void printTable(std::ostream &s);
    void printConvergedTable(std::ostream &s);
    void release();

    int getLsfTag() const { return lsfTag; }
    int getNumRows() const { return numRows; }
    int getNumColumns() const { return numColumns; }
    double getMean(int row, int column) const { return mean(row, column); }
    double getCov(int row, int column) const { return covMatrix(row, column); }
    double getConvergedMean(int row, int column) const { return convergedMean(row, column); }
    bool isConverged(int row, int column) const { return converged[cell(row, column)] != 0; }
    int getNumSimAtConvergence(int row, int column) const { return numSimAtConvergence[cell(row, column)]; }

  private:
    int cell(int row, int column) const { return row * numColumns + column; }
    void printHeader(std::ostream &s, const char *fragility, const char *tail, const char *covLabel);

    int lsfTag, numRows, numColumns;
    Matrix sum, sumSquares, mean, covMatrix, convergedMean;
    std::vector<int> converged, numSimAtConvergence;
    double targetCov;
};

#endif

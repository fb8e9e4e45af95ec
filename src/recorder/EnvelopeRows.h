#ifndef EnvelopeRows_h
#define EnvelopeRows_h

// The three rows kept by the envelope recorders: row 0 the minimum, row 1 the maximum and row 2
// the largest absolute value of every recorded value; with time, each value column is preceded
// by a column holding the time at which that row's extreme was reached.

class Matrix;
class Vector;
class TVL_Stream;

// Takes values(0 .. numValues-1) into the rows; the first sample sets every row.
void updateEnvelope(Matrix &rows, const Vector &values, int numValues, bool withTime, bool firstSample,
                    double timeStamp);

// Writes the rows, one record each, as the "Data" element of output; row is the work record,
// sized to the columns.
void writeEnvelope(TVL_Stream &output, const Matrix &rows, Vector &row);

#endif

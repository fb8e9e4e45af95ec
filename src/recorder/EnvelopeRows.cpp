/*
 * Folds samples into running minimum, maximum and absolute-maximum rows in place, then copies each
 * row into a work record and writes it out. The first sample must be flagged, because later ones
 * are compared with what the rows already hold.
 */
#include "recorder/EnvelopeRows.h"

#include <cmath>

#include "core/Matrix.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"

void updateEnvelope(Matrix &e, const Vector &v, int numValues, bool withTime, bool firstSample,
                    double timeStamp) {
    for (int k = 0; k < numValues; k++) {
        double value = v(k);
        // With time, value k = 1 goes to column 3 and its time to column 2; without time, tc is
        // never used as an index.
        int tc = withTime ? 2 * k : -1, vc = withTime ? 2 * k + 1 : k;
        if (firstSample) {
            e(0, vc) = value;
            e(1, vc) = value;
            e(2, vc) = std::fabs(value);
            if (withTime)
                for (int row = 0; row < 3; row++) e(row, tc) = timeStamp;
            continue;
        }
        if (value < e(0, vc)) {
            e(0, vc) = value;
            if (withTime) e(0, tc) = timeStamp;
        } else if (value > e(1, vc)) {
            e(1, vc) = value;
            if (withTime) e(1, tc) = timeStamp;
        }
        if (std::fabs(value) > e(2, vc)) {
            e(2, vc) = std::fabs(value);
            if (withTime) e(2, tc) = timeStamp;
        }
    }
}

void writeEnvelope(TVL_Stream &output, const Matrix &rows, Vector &row) {
    output.tag("Data");
    for (int r = 0; r < 3; r++) {
        for (int c = 0; c < row.Size(); c++) row(c) = rows(r, c);
        output.write(row);
    }
    output.endTag();
}

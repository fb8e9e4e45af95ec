#ifndef DenseAssembly_h
#define DenseAssembly_h

#include <cstddef>

#include "core/ID.h"
#include "core/Matrix.h"

// dest += fact m at the equations id, dest a full size x size matrix stored by columns; equations
// outside 0..size-1 are skipped.
inline int addDense(double *dest, int size, const Matrix &m, const ID &id, double fact)
{
    int idSize = id.Size();
    for (int i = 0; i < idSize; i++) {
        int col = id(i);
        if (col < size && col >= 0) {
            double *startColiPtr = dest + (std::size_t)col * size;
            for (int j = 0; j < idSize; j++) {
                int row = id(j);
                if (row < size && row >= 0) {
                    if (fact == 1.0)
                        startColiPtr[row] += m(j, i);
                    else
                        startColiPtr[row] += fact * m(j, i);
                }
            }
        }
    }
    return 0;
}

#endif

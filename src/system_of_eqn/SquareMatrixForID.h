#ifndef SquareMatrixForID_h
#define SquareMatrixForID_h

#include <algorithm>

#include "core/Matrix.h"

// Assembly takes an element matrix whose row count or column count alone matches its ID: the
// square matrix of the ID's order that holds the entries of m the ID reaches, zero where m has no
// row or column, so nothing outside m is read. Square matrices, the case of every element, never
// come here.
inline Matrix squareMatrixForID(const Matrix &m, int order)
{
    Matrix square(order, order);
    const int rows = std::min(order, m.noRows()), cols = std::min(order, m.noCols());
    for (int j = 0; j < cols; j++)
        for (int i = 0; i < rows; i++)
            square(i, j) = m(i, j);
    return square;
}

#endif

#include "core/Matrix.h"

#include <cstdlib>
#include <new>
#include <string>

#include "core/AlignedDoubles.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

extern "C" {
void dgesv_(int *n, int *nrhs, double *a, int *lda, int *ipiv, double *b, int *ldb, int *info);
void dgetrf_(int *m, int *n, double *a, int *lda, int *ipiv, int *info);
void dgetri_(int *n, double *a, int *lda, int *ipiv, double *work, int *lwork, int *info);
}

namespace {

double *allocDoubles(int n) { return new (std::nothrow) double[n]; }

// Value given to every entry by a division by zero.
const double DIVIDE_BY_ZERO_VALUE = 1e213;

// Work areas shared by every matrix of the process: LAPACK's copy of the matrix and its pivots,
// the right-hand sides LAPACK overwrites with the solution (or the matrix it inverts), and the
// scratch of the triple products. Created large enough for element matrices up to 64 x 64,
// grown on demand (never shrunk), so element loops never allocate here. The arrays LAPACK works
// on lie on the kernels' boundary (see AlignedDoubles), wherever the caller's matrix lies.
double *matrixWork = nullptr;
int sizeDoubleWork = 0;
double *solutionWork = nullptr;
int sizeSolutionWork = 0;
int *intWork = nullptr;
int sizeIntWork = 0;
const int INITIAL_DOUBLE_WORK = 64 * 64;
const int INITIAL_INT_WORK = 64;

// Makes sure an aligned work area holds at least n doubles; false on failure.
bool growAlignedWork(double *&area, int &size, int n) {
    if (area != nullptr && size >= n)
        return true;
    const int want = n > INITIAL_DOUBLE_WORK ? n : INITIAL_DOUBLE_WORK;
    deleteAlignedDoubles(area);
    area = newAlignedDoubles(want);
    size = area != nullptr ? want : 0;
    return area != nullptr;
}

// Makes sure the work areas hold at least nDoubles doubles (each of the two LAPACK areas) and
// nInts ints; false on failure.
bool prepareWork(int nDoubles, int nInts) {
    if (!growAlignedWork(matrixWork, sizeDoubleWork, nDoubles) ||
        !growAlignedWork(solutionWork, sizeSolutionWork, nDoubles))
        return false;
    if (intWork == nullptr || sizeIntWork < nInts) {
        int want = nInts > INITIAL_INT_WORK ? nInts : INITIAL_INT_WORK;
        delete[] intWork;
        intWork = new (std::nothrow) int[want];
        sizeIntWork = intWork ? want : 0;
        if (intWork == nullptr)
            return false;
    }
    return true;
}

void createWorkAreas() {
    if (matrixWork == nullptr && !prepareWork(INITIAL_DOUBLE_WORK, INITIAL_INT_WORK)) {
        errorStream << "WARNING: Matrix::Matrix() - out of memory creating work area's\n";
        exit(-1);
    }
}

}  // namespace

Matrix::Matrix() : numRows(0), numCols(0), dataSize(0), data(nullptr), fromFree(0) { createWorkAreas(); }

Matrix::Matrix(int nRows, int nCols) : numRows(nRows), numCols(nCols), dataSize(0), data(nullptr), fromFree(0) {
    createWorkAreas();
    long n = static_cast<long>(nRows) * nCols;
    if (nRows > 0 && nCols > 0) {
        data = n <= 0x7fffffffL ? allocDoubles(static_cast<int>(n)) : nullptr;
        if (data == nullptr) {
            errorStream << "WARNING:Matrix::Matrix(int,int): Ran out of memory on init " << "of size "
                        << std::to_string(n).c_str() << "\n";
            throw std::bad_alloc();
        }
        dataSize = static_cast<int>(n);
        for (int i = 0; i < dataSize; i++)
            data[i] = 0.0;
    }
}

Matrix::Matrix(double *d, int nRows, int nCols)
    : numRows(nRows), numCols(nCols), dataSize(nRows * nCols), data(d), fromFree(1) {
    createWorkAreas();
    if (dataSize < 0)
        dataSize = 0;
}

Matrix::Matrix(const Matrix &other)
    : numRows(other.numRows), numCols(other.numCols), dataSize(other.dataSize), data(nullptr), fromFree(0) {
    createWorkAreas();
    if (dataSize > 0) {
        data = allocDoubles(dataSize);
        if (data == nullptr) {
            errorStream << "WARNING:Matrix::Matrix(Matrix &): " << "Ran out of memory on init of size " << dataSize
                        << "\n";
            throw std::bad_alloc();
        }
        for (int i = 0; i < dataSize; i++)
            data[i] = other.data[i];
    }
}

Matrix::Matrix(Matrix &&other) noexcept
    : numRows(other.numRows), numCols(other.numCols), dataSize(other.dataSize), data(other.data),
      fromFree(other.fromFree) {
    other.numRows = other.numCols = other.dataSize = 0;
    other.data = nullptr;
    other.fromFree = 0;
}

Matrix::~Matrix() {
    if (fromFree == 0)
        delete[] data;
}

int Matrix::setData(double *newData, int nRows, int nCols) {
    if (fromFree == 0)
        delete[] data;
    data = newData;
    fromFree = 1;
    numRows = nRows;
    numCols = nCols;
    dataSize = nRows * nCols;
    if (dataSize < 0)
        dataSize = 0;
    return 0;
}

// Growing takes new zero-filled storage (the old entries are lost); otherwise the storage stays
// and its first rows*cols doubles are read with the new shape.
int Matrix::resize(int nRows, int nCols) {
    if (nRows <= 0 || nCols <= 0) {
        errorStream << "Matrix::resize) - rows " << nRows << " or cols " << nCols << " specified <= 0\n";
        return -1;
    }
    long n = static_cast<long>(nRows) * nCols;
    if (n > dataSize) {
        if (fromFree == 0)
            delete[] data;
        data = n <= 0x7fffffffL ? allocDoubles(static_cast<int>(n)) : nullptr;
        fromFree = 0;
        if (data == nullptr) {
            errorStream << "Matrix::resize(" << nRows << "," << nCols << ") - out of memory\n";
            numRows = numCols = dataSize = 0;
            throw std::bad_alloc();
        }
        dataSize = static_cast<int>(n);
        for (int i = 0; i < dataSize; i++)
            data[i] = 0.0;
    }
    numRows = nRows;
    numCols = nCols;
    return 0;
}

void Matrix::Zero() {
    const int n = numRows * numCols;
    for (int i = 0; i < n; i++)
        data[i] = 0.0;
}

// Assignment between matrices of different shapes: the old storage goes, new owned storage comes.
Matrix &Matrix::assignReshaped(const Matrix &other) {
    const int n = other.numRows * other.numCols;
    if (fromFree == 0)
        delete[] data;
    data = nullptr;
    fromFree = 0;
    numRows = numCols = dataSize = 0;
    if (n > 0) {
        data = allocDoubles(n);
        if (data == nullptr) {
            errorStream << "WARNING:Matrix::operator=() - ran out of memory on init of size " << n << "\n";
            throw std::bad_alloc();
        }
        dataSize = n;
    }
    numRows = other.numRows;
    numCols = other.numCols;
    for (int i = 0; i < n; i++)
        data[i] = other.data[i];
    return *this;
}

Matrix &Matrix::operator=(Matrix &&other) noexcept {
    if (this == &other)
        return *this;
    // A view keeps writing into its caller's array, and equal shapes copy, as plain assignment.
    if (fromFree != 0 || other.fromFree != 0 || (numRows == other.numRows && numCols == other.numCols))
        return *this = static_cast<const Matrix &>(other);
    delete[] data;
    numRows = other.numRows;
    numCols = other.numCols;
    dataSize = other.dataSize;
    data = other.data;
    fromFree = 0;
    other.numRows = other.numCols = other.dataSize = 0;
    other.data = nullptr;
    return *this;
}

namespace {

void reportAssemblyPair(int r, int c) {
    errorStream << "WARNING: Matrix::Assemble(const Matrix &V, const ID &l): " << " - position (" << r << "," << c
                << ") outside bounds \n";
}

}  // namespace

// Scatter of an element matrix through its equation numbers: column by column of V, then row by
// row; a pair outside either matrix (a negative number included) is reported and skipped.
int Matrix::Assemble(const Matrix &V, const ID &rows, const ID &cols, double fact) {
    int res = 0;
    const int nc = cols.Size();
    const int nr = rows.Size();
    const int nrInV = nr < V.numRows ? nr : V.numRows;
    const unsigned uRows = static_cast<unsigned>(numRows);
    const int *__restrict rowIndex = nr > 0 ? &rows(0) : nullptr;
    for (int i = 0; i < nc; i++) {
        const int c = cols(i);
        if (c < 0 || c >= numCols || i >= V.numCols) {
            for (int j = 0; j < nr; j++)
                reportAssemblyPair(rows(j), c);
            if (nr > 0)
                res = -1;
            continue;
        }
        double *__restrict dst = data + static_cast<long>(c) * numRows;
        const double *__restrict src = V.data + static_cast<long>(i) * V.numRows;
        for (int j = 0; j < nrInV; j++) {
            const int r = rowIndex[j];
            if (static_cast<unsigned>(r) < uRows) {
                dst[r] += fact * src[j];
            } else {
                reportAssemblyPair(r, c);
                res = -1;
            }
        }
        for (int j = nrInV; j < nr; j++) {
            reportAssemblyPair(rows(j), c);
            res = -1;
        }
    }
    return res;
}

int Matrix::Assemble(const Matrix &V, int init_row, int init_col, double fact) {
    if (init_row < 0 || init_row + V.numRows - 1 >= numRows || init_col < 0 ||
        init_col + V.numCols - 1 >= numCols) {
        errorStream << "WARNING: Matrix::Assemble(const Matrix &V, int init_row, int init_col, double fact): "
                    << "position outside bounds \n";
        return -1;
    }
    for (int i = 0; i < V.numCols; i++) {
        double *__restrict dst = data + (init_col + i) * numRows + init_row;
        const double *__restrict src = V.data + i * V.numRows;
        for (int j = 0; j < V.numRows; j++)
            dst[j] += fact * src[j];
    }
    return 0;
}

int Matrix::Assemble(const Vector &V, int init_row, int init_col, double fact) {
    if (init_row < 0 || init_row + V.sz - 1 >= numRows || init_col < 0 || init_col >= numCols) {
        errorStream << "WARNING: Matrix::Assemble(const Matrix &V, int init_row, int init_col, double fact): "
                    << "position outside bounds \n";
        return -1;
    }
    double *dst = data + init_col * numRows + init_row;
    for (int i = 0; i < V.sz; i++)
        dst[i] += fact * V.theData[i];
    return 0;
}

int Matrix::AssembleTranspose(const Matrix &V, int init_row, int init_col, double fact) {
    if (init_row < 0 || init_row + V.numCols - 1 >= numRows || init_col < 0 ||
        init_col + V.numRows - 1 >= numCols) {
        errorStream << "WARNING: Matrix::AssembleTranspose(const Matrix &V, int init_row, int init_col, double "
                       "fact): "
                    << "position outside bounds \n";
        return -1;
    }
    for (int i = 0; i < V.numRows; i++)
        for (int j = 0; j < V.numCols; j++)
            data[(init_col + i) * numRows + init_row + j] += fact * V.data[j * V.numRows + i];
    return 0;
}

int Matrix::AssembleTranspose(const Vector &V, int init_row, int init_col, double fact) {
    if (init_row < 0 || init_row >= numRows || init_col < 0 || init_col + V.sz - 1 >= numCols) {
        errorStream << "WARNING: Matrix::AssembleTranspose(const Matrix &V, int init_row, int init_col, double "
                       "fact): "
                    << "position outside bounds \n";
        return -1;
    }
    for (int i = 0; i < V.sz; i++)
        data[(init_col + i) * numRows + init_row] += fact * V.theData[i];
    return 0;
}

int Matrix::Extract(const Matrix &V, int init_row, int init_col, double fact) {
    if (init_row < 0 || init_row + numRows - 1 >= V.numRows || init_col < 0 ||
        init_col + numCols - 1 >= V.numCols) {
        errorStream << "WARNING: Matrix::Extract(const Matrix &V, int init_row, int init_col, double fact): "
                    << "position outside bounds \n";
        return -1;
    }
    for (int i = 0; i < numCols; i++) {
        double *__restrict dst = data + i * numRows;
        const double *__restrict src = V.data + (init_col + i) * V.numRows + init_row;
        for (int j = 0; j < numRows; j++)
            dst[j] = fact * src[j];
    }
    return 0;
}

// A x = b by LU with partial pivoting (dgesv) on a copy of A in the shared work area.
int Matrix::Solve(const Vector &b, Vector &x) const {
    const int n = numRows;
    if (n != numCols || b.Size() != n) {
        errorStream << "WARNING: Matrix::Solve(const Vector &b, Vector &x) - matrix of " << numRows << "x"
                    << numCols << " and right-hand side of size " << b.Size() << " do not match\n";
        return -1;
    }
    if (n == 0) {
        x = b;
        return 0;
    }
    if (!prepareWork(n * n, n)) {
        errorStream << "WARNING: Matrix::Solve() - out of memory creating work area's\n";
        return -3;
    }
    const int nn = n * n;
    for (int i = 0; i < nn; i++)
        matrixWork[i] = data[i];
    for (int i = 0; i < n; i++)
        solutionWork[i] = b.theData[i];
    x = b;
    if (x.Size() != n)
        return -3;
    int N = n, NRHS = 1, LDA = n, LDB = n, INFO = -1;
    dgesv_(&N, &NRHS, matrixWork, &LDA, intWork, solutionWork, &LDB, &INFO);
    for (int i = 0; i < n; i++)
        x.theData[i] = solutionWork[i];
    if (INFO > 0)
        return -2;  // exactly singular: U(INFO, INFO) is zero
    return INFO < 0 ? -1 : 0;
}

int Matrix::Solve(const Matrix &B, Matrix &X) const {
    const int n = numRows;
    if (n != numCols || B.numRows != n) {
        errorStream << "WARNING: Matrix::Solve(const Matrix &B, Matrix &X) - matrix of " << numRows << "x"
                    << numCols << " and right-hand side of " << B.numRows << " rows do not match\n";
        return -1;
    }
    if (n == 0 || B.numCols <= 0) {
        X = B;
        return 0;
    }
    const int nn = n * n, nb = n * B.numCols;
    if (!prepareWork(nn > nb ? nn : nb, n)) {
        errorStream << "WARNING: Matrix::Solve() - out of memory creating work area's\n";
        return -3;
    }
    for (int i = 0; i < nn; i++)
        matrixWork[i] = data[i];
    for (int i = 0; i < nb; i++)
        solutionWork[i] = B.data[i];
    X = B;
    if (X.numRows != n || X.numCols != B.numCols)
        return -3;
    int N = n, NRHS = X.numCols, LDA = n, LDB = n, INFO = -1;
    dgesv_(&N, &NRHS, matrixWork, &LDA, intWork, solutionWork, &LDB, &INFO);
    for (int i = 0; i < nb; i++)
        X.data[i] = solutionWork[i];
    if (INFO > 0)
        return -2;
    return INFO < 0 ? -1 : 0;
}

// A^-1 from the LU factors: dgetrf, then dgetri with the shared work area as its workspace.
int Matrix::Invert(Matrix &inv) const {
    const int n = numRows;
    if (n != numCols) {
        errorStream << "WARNING: Matrix::Invert(Matrix &inv) - matrix of " << numRows << "x" << numCols
                    << " is not square\n";
        return -1;
    }
    if (n == 0) {
        inv = *this;
        return 0;
    }
    if (!prepareWork(n * n, n)) {
        errorStream << "WARNING: Matrix::Invert() - out of memory creating work area's\n";
        return -3;
    }
    inv = *this;
    if (inv.numRows != n || inv.numCols != n)
        return -3;
    const int nn = n * n;
    for (int i = 0; i < nn; i++)
        solutionWork[i] = data[i];
    int N = n, LDA = n, INFO = -1;
    dgetrf_(&N, &N, solutionWork, &LDA, intWork, &INFO);
    if (INFO != 0)
        return INFO > 0 ? -2 : -1;
    int LWORK = sizeDoubleWork;
    dgetri_(&N, solutionWork, &LDA, intWork, matrixWork, &LWORK, &INFO);
    if (INFO != 0)
        return INFO > 0 ? -2 : -1;
    for (int i = 0; i < nn; i++)
        inv.data[i] = solutionWork[i];
    return 0;
}

// this = a this + b other, with the special factors deciding whether this is read at all.
int Matrix::addMatrix(double a, const Matrix &other, double b) {
    const int n = numRows * numCols;
    double *__restrict x = data;
    const double *__restrict y = other.data;
    if (a == 1.0) {
        if (b == 0.0)
            return 0;
        if (b == 1.0)
            for (int i = 0; i < n; i++)
                x[i] += y[i];
        else
            for (int i = 0; i < n; i++)
                x[i] += b * y[i];
    } else if (a == 0.0) {
        if (b == 1.0)
            for (int i = 0; i < n; i++)
                x[i] = y[i];
        else
            for (int i = 0; i < n; i++)
                x[i] = b * y[i];
    } else {
        if (b == 1.0)
            for (int i = 0; i < n; i++)
                x[i] = a * x[i] + y[i];
        else
            for (int i = 0; i < n; i++)
                x[i] = b * y[i] + a * x[i];
    }
    return 0;
}

namespace {

// this = a this for the products: a = 0 clears without reading, a = 1 leaves it.
inline void scaleInPlace(double *x, int n, double a) {
    if (a == 0.0) {
        for (int i = 0; i < n; i++)
            x[i] = 0.0;
    } else if (a != 1.0) {
        for (int i = 0; i < n; i++)
            x[i] *= a;
    }
}

// C += A diag-free product in axpy form: column i of C gathers the columns j of A with the
// weights b B(j, i), in increasing j. Four columns of A are taken per pass over column i of C
// (same order of additions for every entry, a quarter of the loads and stores of C).
// rows: rows of C and A; m: columns of C; k: columns of A; ldb: rows of B.
inline void gemmAxpy(double *__restrict C, int rows, int m, const double *__restrict A, int k,
                     const double *__restrict B, int ldb, double b) {
    for (int i = 0; i < m; i++) {
        double *__restrict ci = C + static_cast<long>(i) * rows;
        const double *bi = B + static_cast<long>(i) * ldb;
        int j = 0;
        for (; j + 4 <= k; j += 4) {
            const double w0 = b * bi[j], w1 = b * bi[j + 1], w2 = b * bi[j + 2], w3 = b * bi[j + 3];
            const double *__restrict a0 = A + static_cast<long>(j) * rows;
            const double *__restrict a1 = a0 + rows;
            const double *__restrict a2 = a1 + rows;
            const double *__restrict a3 = a2 + rows;
            for (int r = 0; r < rows; r++)
                ci[r] = (((ci[r] + w0 * a0[r]) + w1 * a1[r]) + w2 * a2[r]) + w3 * a3[r];
        }
        for (; j < k; j++) {
            const double w = b * bi[j];
            const double *__restrict aj = A + static_cast<long>(j) * rows;
            for (int r = 0; r < rows; r++)
                ci[r] += w * aj[r];
        }
    }
}

// The entry rule of the transpose forms: x = a x + s, where s already carries the factor.
inline void combine(double &x, double a, double s) {
    if (a == 1.0)
        x += s;
    else if (a == 0.0)
        x = s;
    else
        x = a * x + s;
}

// x(p, q) = a x(p, q) + f * dot(column p of L, column q of R) over n terms, each dot summed in
// increasing order. Blocks of 4 x 2 entries keep eight independent sums in flight.
// x has xRows rows and xCols columns; L and R have leading dimension n (their row count).
inline void transposeDots(double *__restrict x, int xRows, int xCols, const double *__restrict L,
                          const double *__restrict R, int n, double a, double f) {
    int q = 0;
    for (; q + 2 <= xCols; q += 2) {
        const double *__restrict r0 = R + static_cast<long>(q) * n;
        const double *__restrict r1 = r0 + n;
        double *__restrict x0 = x + static_cast<long>(q) * xRows;
        double *__restrict x1 = x0 + xRows;
        int p = 0;
        for (; p + 4 <= xRows; p += 4) {
            const double *__restrict l0 = L + static_cast<long>(p) * n;
            const double *__restrict l1 = l0 + n;
            const double *__restrict l2 = l1 + n;
            const double *__restrict l3 = l2 + n;
            double s00 = 0, s10 = 0, s20 = 0, s30 = 0, s01 = 0, s11 = 0, s21 = 0, s31 = 0;
            for (int l = 0; l < n; l++) {
                const double u = r0[l], v = r1[l];
                s00 += l0[l] * u;
                s10 += l1[l] * u;
                s20 += l2[l] * u;
                s30 += l3[l] * u;
                s01 += l0[l] * v;
                s11 += l1[l] * v;
                s21 += l2[l] * v;
                s31 += l3[l] * v;
            }
            combine(x0[p], a, s00 * f);
            combine(x0[p + 1], a, s10 * f);
            combine(x0[p + 2], a, s20 * f);
            combine(x0[p + 3], a, s30 * f);
            combine(x1[p], a, s01 * f);
            combine(x1[p + 1], a, s11 * f);
            combine(x1[p + 2], a, s21 * f);
            combine(x1[p + 3], a, s31 * f);
        }
        for (; p < xRows; p++) {
            const double *__restrict lp = L + static_cast<long>(p) * n;
            double s0 = 0, s1 = 0;
            for (int l = 0; l < n; l++) {
                s0 += lp[l] * r0[l];
                s1 += lp[l] * r1[l];
            }
            combine(x0[p], a, s0 * f);
            combine(x1[p], a, s1 * f);
        }
    }
    for (; q < xCols; q++) {
        const double *__restrict rq = R + static_cast<long>(q) * n;
        double *__restrict xq = x + static_cast<long>(q) * xRows;
        for (int p = 0; p < xRows; p++) {
            const double *__restrict lp = L + static_cast<long>(p) * n;
            double s = 0.0;
            for (int l = 0; l < n; l++)
                s += lp[l] * rq[l];
            combine(xq[p], a, s * f);
        }
    }
}

}  // namespace

int Matrix::addMatrixProduct(double a, const Matrix &A, const Matrix &B, double b) {
    if (a == 1.0 && b == 0.0)
        return 0;
    scaleInPlace(data, numRows * numCols, a);
    gemmAxpy(data, numRows, numCols, A.data, A.numCols, B.data, B.numRows, b);
    return 0;
}

// this(j, i) = a this(j, i) + b sum_k A(k, j) B(k, i), each sum in increasing k.
int Matrix::addMatrixTransposeProduct(double a, const Matrix &A, const Matrix &B, double b) {
    if (a == 1.0 && b == 0.0)
        return 0;
    transposeDots(data, numRows, numCols, A.data, B.data, B.numRows, a, b);
    return 0;
}

// this = a this + b T^T B T (B square): the general triple product with A = C = T.
int Matrix::addMatrixTripleProduct(double a, const Matrix &T, const Matrix &B, double b) {
    return addMatrixTripleProduct(a, T, B, T, b);
}

// this = a this + b A^T B C: W = b B C in the shared work area, then column k of A against
// column j of W.
int Matrix::addMatrixTripleProduct(double a, const Matrix &A, const Matrix &B, const Matrix &C, double b) {
    if (a == 1.0 && b == 0.0)
        return 0;
    const int n = B.numRows;
    const int m = numCols;
    if (!prepareWork(n * m, 0)) {
        Matrix P = B * C;
        Matrix Q = A.transposeTimes(P);
        return addMatrix(a, Q, b);
    }
    double *W = matrixWork;
    const int nm = n * m;
    for (int i = 0; i < nm; i++)
        W[i] = 0.0;
    gemmAxpy(W, n, m, B.data, B.numCols, C.data, C.numRows, b);
    transposeDots(data, numRows, numCols, A.data, W, n, a, 1.0);
    return 0;
}

Matrix &Matrix::operator*=(double fact) {
    if (fact == 1.0)
        return *this;
    const int n = numRows * numCols;
    for (int i = 0; i < n; i++)
        data[i] *= fact;
    return *this;
}

// Division by zero fills the matrix with 1e213 so that the fault shows in every result.
Matrix &Matrix::operator/=(double fact) {
    if (fact == 1.0)
        return *this;
    const int n = numRows * numCols;
    if (fact == 0.0) {
        errorStream << "WARNING:Matrix::operator/= - 0 factor specified all values in Matrix set to "
                    << DIVIDE_BY_ZERO_VALUE << "\n";
        for (int i = 0; i < n; i++)
            data[i] = DIVIDE_BY_ZERO_VALUE;
        return *this;
    }
    const double f = 1.0 / fact;
    for (int i = 0; i < n; i++)
        data[i] *= f;
    return *this;
}

Matrix Matrix::operator*(double fact) const {
    Matrix result(*this);
    result *= fact;
    return result;
}

// Dividing by zero is reported and gives a matrix of 1e213 (the run goes on, so the caller
// and the script see the fault instead of a silent end of the process).
Matrix Matrix::operator/(double fact) const {
    Matrix result(*this);
    if (fact == 0.0) {
        errorStream << "Matrix::operator/(const double &fact): ERROR divide-by-zero\n";
        const int n = result.numRows * result.numCols;
        for (int i = 0; i < n; i++)
            result.data[i] = DIVIDE_BY_ZERO_VALUE;
        return result;
    }
    result /= fact;
    return result;
}

Matrix Matrix::operator+(const Matrix &other) const {
    Matrix result(*this);
    result.addMatrix(1.0, other, 1.0);
    return result;
}

Matrix Matrix::operator-(const Matrix &other) const {
    Matrix result(*this);
    result.addMatrix(1.0, other, -1.0);
    return result;
}

Matrix &Matrix::operator+=(const Matrix &other) {
    const int n = numRows * numCols;
    double *__restrict x = data;
    const double *__restrict y = other.data;
    for (int i = 0; i < n; i++)
        x[i] += y[i];
    return *this;
}

Matrix &Matrix::operator-=(const Matrix &other) {
    const int n = numRows * numCols;
    double *__restrict x = data;
    const double *__restrict y = other.data;
    for (int i = 0; i < n; i++)
        x[i] -= y[i];
    return *this;
}

Vector Matrix::operator*(const Vector &v) const {
    Vector result(numRows);
    if (numCols != v.Size()) {
        errorStream << "Matrix::operator*(Vector): incompatable sizes\n";
        return result;
    }
    result.addMatrixVector(0.0, *this, v, 1.0);
    return result;
}

Vector Matrix::transposeTimes(const Vector &v) const {
    Vector result(numCols);
    if (numRows != v.Size()) {
        errorStream << "Matrix::transposeTimes(Vector): incompatable sizes\n";
        return result;
    }
    result.addMatrixTransposeVector(0.0, *this, v, 1.0);
    return result;
}

Matrix Matrix::operator*(const Matrix &B) const {
    Matrix result(numRows, B.numCols);
    if (B.numRows != numCols) {
        errorStream << "Matrix::operator*(Matrix): incompatable sizes\n";
        return result;
    }
    result.addMatrixProduct(0.0, *this, B, 1.0);
    return result;
}

Matrix Matrix::transposeTimes(const Matrix &B) const {
    Matrix result(numCols, B.numCols);
    if (numRows != B.numRows) {
        errorStream << "Matrix::transposeTimes(Matrix): incompatable sizes\n";
        return result;
    }
    result.addMatrixTransposeProduct(0.0, *this, B, 1.0);
    return result;
}

void Matrix::printRows(TVL_Stream &s) const {
    for (int r = 0; r < numRows; r++) {
        for (int c = 0; c < numCols; c++)
            s << (*this)(r, c) << " ";
        s << "\n";
    }
}

Matrix operator*(double fact, const Matrix &M) { return M * fact; }

TVL_Stream &operator<<(TVL_Stream &s, const Matrix &M) {
    s << "\n";
    M.printRows(s);
    s << "\n";
    return s;
}

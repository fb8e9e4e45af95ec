/*
 * Carries out the storage handling and arithmetic of a dense vector. The fields sz, theData and
 * fromFree change together: fromFree decides whether the old array is deleted, and a path that
 * allocates a replacement sets it back to 0. The +, - and * operators copy this vector and run the
 * in-place form on the copy, while division by a matrix goes through Matrix::Solve. The kernels
 * (addVector, the matrix products, += with a vector, dot) do not compare sizes, so callers must
 * pass operands that fit.
 */
#include "core/Vector.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"

namespace {

// Returns null instead of throwing, so that each caller can report its own message and size before
// it throws std::bad_alloc. The entries are uninitialised, and callers must fill them all.
double *allocDoubles(int n) { return new (std::nothrow) double[n]; }

// Value given to every entry by a division by zero.
const double DIVIDE_BY_ZERO_VALUE = 1e200;

}  // namespace

Vector::Vector() : sz(0), theData(nullptr), fromFree(0) {}

Vector::Vector(int n) : sz(n), theData(nullptr), fromFree(0) {
    if (n > 0) {
        theData = allocDoubles(n);
        if (theData == nullptr) {
            errorStream << "Vector::Vector(int) - out of memory creating vector of size " << n << "\n";
            throw std::bad_alloc();
        }
        for (int i = 0; i < n; i++)
            theData[i] = 0.0;
    }
}

// Nothing is copied and n is not tested, so the caller's array must hold n doubles and outlive
// this view.
Vector::Vector(double *data, int n) : sz(n), theData(data), fromFree(1) {}

// The copy owns its storage even when other is a view, so writing to the copy does not reach the
// caller's array behind other.
Vector::Vector(const Vector &other) : sz(other.sz), theData(nullptr), fromFree(0) {
    if (sz > 0) {
        theData = allocDoubles(sz);
        if (theData == nullptr) {
            errorStream << "Vector::Vector(int) - out of memory creating vector of size " << sz << "\n";
            throw std::bad_alloc();
        }
        for (int i = 0; i < sz; i++)
            theData[i] = other.theData[i];
    }
}

// Takes over the pointer together with its ownership flag, so a moved view is still a view. The
// source becomes an empty owner, whose destructor then deletes a null pointer, which does nothing.
Vector::Vector(Vector &&other) noexcept : sz(other.sz), theData(other.theData), fromFree(other.fromFree) {
    other.sz = 0;
    other.theData = nullptr;
    other.fromFree = 0;
}

Vector::~Vector() {
    if (fromFree == 0)
        delete[] theData;
}

// Growth is to exactly i + 1 entries, with no spare room, so filling a vector one index at a time
// copies all earlier entries at each step. With 3 entries, writing v[5] gives size 6 and leaves
// entries 3 and 4 at 0.0. Growing invalidates references and pointers to the old entries, and
// turns a view into an owner whose writes no longer reach the caller's array.
double &Vector::operator[](int i) {
    if (i < sz)
        return theData[i];
    // The new array is obtained before the old one is released, so running out of memory leaves
    // the vector as it was.
    double *newData = allocDoubles(i + 1);
    if (newData == nullptr) {
        errorStream << "Vector::[] - out of memory growing vector to size " << i + 1 << "\n";
        throw std::bad_alloc();
    }
    // Vector(int) stores a negative n in sz without allocating; such a vector has no old entries
    // to copy.
    int oldSize = sz > 0 ? sz : 0;
    for (int j = 0; j < oldSize; j++)
        newData[j] = theData[j];
    for (int j = oldSize; j <= i; j++)
        newData[j] = 0.0;
    if (fromFree == 0)
        delete[] theData;
    theData = newData;
    fromFree = 0;
    sz = i + 1;
    return theData[i];
}

// The old owned array is released before the size is tested, so a call that returns -1 has still
// dropped the previous contents. For the same reason data must not point into this vector's own
// array.
int Vector::setData(double *data, int n) {
    if (fromFree == 0)
        delete[] theData;
    theData = data;
    fromFree = 1;
    if (n <= 0) {
        errorStream << " Vector::Vector(double *, size) - size specified: " << n << " <= 0\n";
        sz = 0;
        return -1;
    }
    sz = n;
    return 0;
}

// Growing takes new storage, zero-filled: the old entries are not carried over.
int Vector::resize(int n) {
    if (n < 0) {
        errorStream << "Vector::resize) - size specified " << n << " <= 0\n";
        return -1;
    }
    // Only growth allocates. Shrinking or keeping the size just changes sz, so the leading entries
    // stay and a view remains a view. The room given up is not remembered: going from 6 to 4 and
    // back to 6 allocates again and zeroes everything.
    if (n > sz) {
        if (fromFree == 0)
            delete[] theData;
        // The fields describe an empty owner before the allocation, so if it throws, the
        // destructor does not delete the old array a second time.
        theData = nullptr;
        fromFree = 0;
        sz = 0;
        theData = allocDoubles(n);
        if (theData == nullptr) {
            errorStream << "Vector::resize() - out of memory for size " << n << "\n";
            throw std::bad_alloc();
        }
        for (int i = 0; i < n; i++)
            theData[i] = 0.0;
    }
    sz = n;
    return 0;
}

void Vector::Zero() {
    for (int i = 0; i < sz; i++)
        theData[i] = 0.0;
}

// Positions that repeat in l accumulate. With V = (10, 20, 30), l = (2, -1, 0) and fact 0.5, entry
// 2 gains 5, the 20 is skipped and entry 0 gains 15.
int Vector::Assemble(const Vector &V, const ID &l, double fact) {
    int result = 0;
    const int n = l.Size();
    for (int i = 0; i < n; i++) {
        int pos = l(i);
        if (pos < 0)
            continue;
        if (pos < sz && i < V.sz) {
            theData[pos] += fact * V.theData[i];
        } else {
            // The loop goes on after a bad position, so a result of -1 means that the valid
            // entries have still been added.
            result = -1;
            if (pos < sz)
                errorStream << "Vector::Assemble() " << pos << " out of range [1, " << V.sz - 1 << "]\n";
            else
                errorStream << "Vector::Assemble() " << pos << " out of range [1, " << sz - 1 << "]\n";
        }
    }
    return result;
}

int Vector::Assemble(const Vector &V, int init_pos, double fact) {
    // The whole range is tested before anything is written, so a failure leaves this vector
    // unchanged. With 6 entries here and 3 in V, init_pos 3 ends at entry 5 and fits, while 4
    // would end at 6 and is refused.
    if (init_pos < 0 || init_pos + V.sz - 1 >= sz) {
        errorStream << "WARNING: Vector::Assemble(const Vector &V, int init_pos, double fact): "
                    << "position outside bounds \n";
        return -1;
    }
    double *dst = theData + init_pos;
    for (int i = 0; i < V.sz; i++)
        dst[i] += fact * V.theData[i];
    return 0;
}

// This vector's own size sets how many entries are read from V, so size it before the call. Old
// values are overwritten, not added to, and a refused range leaves them in place.
int Vector::Extract(const Vector &V, int init_pos, double fact) {
    if (init_pos < 0 || init_pos + sz - 1 >= V.sz) {
        errorStream << "WARNING: Vector::Extract(const Vector &V, int init_pos, double fact): "
                    << "position outside bounds \n";
        return -1;
    }
    const double *src = V.theData + init_pos;
    for (int i = 0; i < sz; i++)
        theData[i] = fact * src[i];
    return 0;
}

// The result has one entry per position in l, in that order. A location out of range, negative
// ones included, is reported and its entry keeps the 0.0 from construction.
Vector Vector::operator()(const ID &l) const {
    const int n = l.Size();
    Vector result(n);
    if (result.sz != n && n > 0) {
        errorStream << "Vector::()(ID) - new Vector could not be constructed\n";
        return Vector();
    }
    for (int i = 0; i < n; i++) {
        int pos = l(i);
        if (pos >= 0 && pos < sz)
            result.theData[i] = theData[pos];
        else
            errorStream << "Vector::()(ID) - invalid location " << pos << " outside range [0, " << sz - 1
                        << "]\n";
    }
    return result;
}

// this = a this + b other, with the special factors deciding whether this(i) is read at all; the
// loops are unrolled for the long vectors of the integrators.
int Vector::addVector(double a, const Vector &other, double b) {
    // __restrict promises the compiler that the two arrays do not overlap, so other must not share
    // storage with this vector. It must also have at least Size() entries.
    double *__restrict x = theData;
    const double *__restrict y = other.theData;
    const int n = sz;
    if (a == 1.0) {
        if (b == 0.0)
            return 0;
        if (b == 1.0) {
#pragma GCC unroll 4
            for (int i = 0; i < n; i++)
                x[i] += y[i];
        } else if (b == -1.0) {
#pragma GCC unroll 4
            for (int i = 0; i < n; i++)
                x[i] -= y[i];
        } else {
#pragma GCC unroll 4
            for (int i = 0; i < n; i++)
                x[i] += b * y[i];
        }
    } else if (a == 0.0) {
        // With a = 0 the old entries are only written, never read, so a NaN left in them cannot
        // carry over as it would through 0 * x.
        if (b == 1.0) {
#pragma GCC unroll 4
            for (int i = 0; i < n; i++)
                x[i] = y[i];
        } else if (b == -1.0) {
#pragma GCC unroll 4
            for (int i = 0; i < n; i++)
                x[i] = -y[i];
        } else {
#pragma GCC unroll 4
            for (int i = 0; i < n; i++)
                x[i] = b * y[i];
        }
    } else {
        if (b == 1.0) {
#pragma GCC unroll 4
            for (int i = 0; i < n; i++)
                x[i] = a * x[i] + y[i];
        } else if (b == -1.0) {
#pragma GCC unroll 4
            for (int i = 0; i < n; i++)
                x[i] = a * x[i] - y[i];
        } else {
#pragma GCC unroll 4
            for (int i = 0; i < n; i++)
                x[i] = a * x[i] + b * y[i];
        }
    }
    return 0;
}

namespace {
// x += b M v for M of ncols columns (column-major), four columns of M per pass over x; each entry
// still adds the columns in increasing j. N > 0 fixes all sizes to N at compile time (the loops
// unroll, same arithmetic), N = 0 takes the sizes given.
// n: entries of x; rows: the column stride of M.
template <int N>
inline void addProductColumns(double *__restrict x, int nIn, int rowsIn, int ncolsIn, const double *__restrict data,
                              const double *__restrict vd, double b) {
    const int n = N > 0 ? N : nIn;
    const int rows = N > 0 ? N : rowsIn;
    const int ncols = N > 0 ? N : ncolsIn;
    int j = 0;
    // Six columns take one pass here for columns 0 to 3, then two single-column passes below. The
    // grouping of the sums matters: it adds the columns one after another, so the rounding matches
    // that of the single-column loop.
    for (; j + 4 <= ncols; j += 4) {
        // The index is widened before multiplying, so the offset into a large matrix does not
        // overflow int where long is wider.
        const double *__restrict c0 = data + static_cast<long>(j) * rows;
        const double *__restrict c1 = c0 + rows;
        const double *__restrict c2 = c1 + rows;
        const double *__restrict c3 = c2 + rows;
        if (b == 1.0) {
            const double v0 = vd[j], v1 = vd[j + 1], v2 = vd[j + 2], v3 = vd[j + 3];
            for (int i = 0; i < n; i++)
                x[i] = (((x[i] + v0 * c0[i]) + v1 * c1[i]) + v2 * c2[i]) + v3 * c3[i];
        } else if (b == -1.0) {
            const double v0 = vd[j], v1 = vd[j + 1], v2 = vd[j + 2], v3 = vd[j + 3];
            for (int i = 0; i < n; i++)
                x[i] = (((x[i] - v0 * c0[i]) - v1 * c1[i]) - v2 * c2[i]) - v3 * c3[i];
        } else {
            // b is multiplied into the entry of v once per column, outside the row loop. The
            // remainder loop forms b * v in the same order, which keeps the two loops' arithmetic
            // alike.
            const double v0 = b * vd[j], v1 = b * vd[j + 1], v2 = b * vd[j + 2], v3 = b * vd[j + 3];
            for (int i = 0; i < n; i++)
                x[i] = (((x[i] + v0 * c0[i]) + v1 * c1[i]) + v2 * c2[i]) + v3 * c3[i];
        }
    }
    for (; j < ncols; j++) {
        const double *__restrict col = data + static_cast<long>(j) * rows;
        if (b == 1.0) {
            const double vj = vd[j];
            for (int i = 0; i < n; i++)
                x[i] += vj * col[i];
        } else if (b == -1.0) {
            const double vj = vd[j];
            for (int i = 0; i < n; i++)
                x[i] -= vj * col[i];
        } else {
            const double bvj = b * vd[j];
            for (int i = 0; i < n; i++)
                x[i] += bvj * col[i];
        }
    }
}
}  // namespace

// this = a this + b M v, walking M column by column (contiguous storage); the 6 x 6 of a plane
// frame element and the 12 x 12 of a spatial one on fixed-size loops.
int Vector::addMatrixVector(double a, const Matrix &M, const Vector &v, double b) {
    // Leaves before touching M or v, so entries in them that are not finite have no effect when b
    // is 0 and a is 1.
    if (a == 1.0 && b == 0.0)
        return 0;
    double *__restrict x = theData;
    const int n = sz;
    // This vector is cleared or scaled before v is read, so v must not share its storage. Clearing
    // by assignment, not by multiplying with 0, also discards old NaN entries.
    if (a == 0.0) {
        for (int i = 0; i < n; i++)
            x[i] = 0.0;
    } else if (a != 1.0) {
        for (int i = 0; i < n; i++)
            x[i] *= a;
    }
    const int rows = M.numRows;
    const int ncols = v.sz;
    // All three sizes must match, because the fixed-size form ignores the sizes passed to it, the
    // column stride included. Six entries taken from an 8-row matrix therefore go through the
    // general form.
    if (n == 6 && rows == 6 && ncols == 6)
        addProductColumns<6>(x, 6, 6, 6, M.data, v.theData, b);
    else if (n == 12 && rows == 12 && ncols == 12)
        addProductColumns<12>(x, 12, 12, 12, M.data, v.theData, b);
    else
        addProductColumns<0>(x, n, rows, ncols, M.data, v.theData, b);
    return 0;
}

// this = a this + b M^T v: entry i takes the dot product of column i of M with v.
int Vector::addMatrixTransposeVector(double a, const Matrix &M, const Vector &v, double b) {
    if (a == 1.0 && b == 0.0)
        return 0;
    double *__restrict x = theData;
    const int n = sz;
    const int rows = M.numRows;
    const int k = v.sz;
    const double *__restrict vd = v.theData;
    // M must have at least Size() columns and at least as many rows as v has entries. Each dot
    // product is complete before x[i] is written, and b is applied to the finished sum rather than
    // to each term.
    for (int i = 0; i < n; i++) {
        const double *__restrict col = M.data + static_cast<long>(i) * rows;
        double s = 0.0;
        for (int l = 0; l < k; l++)
            s += col[l] * vd[l];
        if (a == 1.0) {
            if (b == 1.0)
                x[i] += s;
            else if (b == -1.0)
                x[i] -= s;
            else
                x[i] += b * s;
        } else if (a == 0.0) {
            if (b == 1.0)
                x[i] = s;
            else if (b == -1.0)
                x[i] = -s;
            else
                x[i] = b * s;
        } else {
            if (b == 1.0)
                x[i] = a * x[i] + s;
            else if (b == -1.0)
                x[i] = a * x[i] - s;
            else
                x[i] = a * x[i] + b * s;
        }
    }
    return 0;
}

Vector &Vector::assignLong(const Vector &other) {
    if (sz != other.sz)
        return assignResized(other);
    double *__restrict x = theData;
    const double *__restrict y = other.theData;
    const int n = sz;
    // Equal pointers mean self-assignment or a view on the same array, where there is nothing to
    // copy.
    if (x != y) {
#pragma GCC unroll 4
        for (int i = 0; i < n; i++)
            x[i] = y[i];
    }
    return *this;
}

// Assignment between vectors of different sizes: the old storage goes, new owned storage comes.
Vector &Vector::assignResized(const Vector &other) {
    // The old array is gone before the copy starts, so other must not be a view into it. A vector
    // that was a view lets go of the caller's array without changing it and becomes an owner.
    if (fromFree == 0)
        delete[] theData;
    theData = nullptr;
    fromFree = 0;
    sz = 0;
    if (other.sz > 0) {
        theData = allocDoubles(other.sz);
        if (theData == nullptr) {
            errorStream << "Vector::operator=() - out of memory creating vector of size " << other.sz << "\n";
            throw std::bad_alloc();
        }
    }
    sz = other.sz;
    for (int i = 0; i < sz; i++)
        theData[i] = other.theData[i];
    return *this;
}

Vector &Vector::operator=(Vector &&other) noexcept {
    if (this == &other)
        return *this;
    // A view keeps writing into its caller's array, and equal sizes copy, as plain assignment.
    if (fromFree != 0 || other.fromFree != 0 || sz == other.sz)
        return *this = static_cast<const Vector &>(other);
    // Here both vectors own their arrays, so the old one can be deleted without testing fromFree
    // and the other's pointer taken over without copying.
    delete[] theData;
    sz = other.sz;
    theData = other.theData;
    fromFree = 0;
    other.sz = 0;
    other.theData = nullptr;
    return *this;
}

Vector &Vector::operator+=(double fact) {
    if (fact != 0.0)
        for (int i = 0; i < sz; i++)
            theData[i] += fact;
    return *this;
}

Vector &Vector::operator-=(double fact) {
    if (fact != 0.0)
        for (int i = 0; i < sz; i++)
            theData[i] -= fact;
    return *this;
}

Vector &Vector::operator*=(double fact) {
    for (int i = 0; i < sz; i++)
        theData[i] *= fact;
    return *this;
}

// Division by zero fills the vector with 1e200 so that the fault shows in every result.
Vector &Vector::operator/=(double fact) {
    if (fact == 0.0) {
        // every entry takes the stand-in, silently: the dividing operator warns for its callers
        for (int i = 0; i < sz; i++)
            theData[i] = DIVIDE_BY_ZERO_VALUE;
    } else {
        for (int i = 0; i < sz; i++)
            theData[i] /= fact;
    }
    return *this;
}

Vector Vector::operator+(double fact) const {
    Vector result(*this);
    if (result.sz != sz)
        errorStream << "Vector::operator+(double) - ran out of memory for new Vector\n";
    result += fact;
    return result;
}

Vector Vector::operator-(double fact) const {
    Vector result(*this);
    if (result.sz != sz)
        errorStream << "Vector::operator-(double) - ran out of memory for new Vector\n";
    result -= fact;
    return result;
}

Vector Vector::operator*(double fact) const {
    Vector result(*this);
    if (result.sz != sz)
        errorStream << "Vector::operator*(double) - ran out of memory for new Vector\n";
    result *= fact;
    return result;
}

Vector Vector::operator/(double fact) const {
    if (fact == 0.0)
        errorStream << "Vector::operator/(double fact) - divide-by-zero error coming\n";
    // The division is done on a copy, so this vector keeps its values even when the divisor is
    // zero.
    Vector result(*this);
    if (result.sz != sz)
        errorStream << "Vector::operator/(double) - ran out of memory for new Vector\n";
    if (fact == 0.0) {
        for (int i = 0; i < result.sz; i++)
            result.theData[i] = DIVIDE_BY_ZERO_VALUE;
    } else {
        result /= fact;
    }
    return result;
}

Vector &Vector::operator+=(const Vector &other) {
    double *__restrict x = theData;
    const double *__restrict y = other.theData;
    for (int i = 0; i < sz; i++)
        x[i] += y[i];
    return *this;
}

Vector &Vector::operator-=(const Vector &other) {
    double *__restrict x = theData;
    const double *__restrict y = other.theData;
    for (int i = 0; i < sz; i++)
        x[i] -= y[i];
    return *this;
}

Vector Vector::operator+(const Vector &other) const {
    Vector result(*this);
    if (result.sz != sz) {
        errorStream << "Vector::operator+(Vector): new Vector not of correct size \n";
        return result;
    }
    // The sum is formed in a copy with its own storage, so v + v meets the no-overlap promise that
    // += makes.
    result += other;
    return result;
}

Vector Vector::operator-(const Vector &other) const {
    Vector result(*this);
    if (result.sz != sz) {
        errorStream << "Vector::operator-(Vector): new Vector not of correct size \n";
        return result;
    }
    result -= other;
    return result;
}

// Square M: x = M^-1 this. Otherwise the least-squares solution of M x = this (this has
// M.noRows() entries) through the normal equations M^T M x = M^T this; a right-hand side of
// M.noCols() entries is taken as already reduced, (M^T M) x = this.
Vector Vector::operator/(const Matrix &M) const {
    const int rows = M.noRows();
    const int cols = M.noCols();
    if (rows == cols) {
        // A failed solve returns zeros of the expected size, so the printed message is the only
        // sign that they are not a solution.
        Vector x(rows);
        if (M.Solve(*this, x) < 0) {
            errorStream << "Vector::operator/(Matrix) - could not solve the system\n";
            return Vector(rows);
        }
        return x;
    }
    // For a 4 x 2 matrix, M^T M is 2 x 2. A right-hand side of 4 entries is first reduced to 2 by
    // M^T, one of 2 entries is used as it is, and any other size fails without solving.
    Matrix MtM = M.transposeTimes(M);
    Vector x(cols);
    int res;
    if (sz == rows)
        res = MtM.Solve(M.transposeTimes(*this), x);
    else if (sz == cols)
        res = MtM.Solve(*this, x);
    else
        res = -1;
    if (res < 0) {
        errorStream << "Vector::operator/(Matrix) - could not solve the system\n";
        return Vector(cols);
    }
    return x;
}

// The search stops at the first entry that differs; an empty vector gives 0 for every value.
int Vector::operator!=(double value) const {
    for (int i = 0; i < sz; i++)
        if (!(theData[i] == value))
            return 1;
    return 0;
}

double Vector::dot(const Vector &other) const {
    double s = 0.0;
    for (int i = 0; i < sz; i++)
        s += theData[i] * other.theData[i];
    return s;
}

// Entries are squared without scaling, so magnitudes above about 1.3e154 overflow to infinity. A
// vector filled with 1e200 by a division by zero therefore has an infinite norm.
double Vector::Norm() const {
    double s = 0.0;
    for (int i = 0; i < sz; i++)
        s += theData[i] * theData[i];
    return std::sqrt(s);
}

// |x|^p by repeated squaring over the bits of p, then the p-th root of the sum.
double Vector::pNorm(int p) const {
    // A NaN entry fails the comparison and is passed over, and an empty vector gives 0.
    if (p <= 0) {
        double m = 0.0;
        for (int i = 0; i < sz; i++) {
            double a = std::fabs(theData[i]);
            if (a > m)
                m = a;
        }
        return m;
    }
    double sum = 0.0;
    for (int i = 0; i < sz; i++) {
        double base = std::fabs(theData[i]);
        double pw = 1.0;
        // For p = 5, binary 101, pw takes x, skips x^2 and then takes x^4, giving x^5. For entries
        // 3 and 4 with p = 2 the sum is 9 + 16 = 25 and the result 5.
        for (int e = p; e > 0; e >>= 1) {
            if (e & 1)
                pw *= base;
            base *= base;
        }
        sum += pw;
    }
    return std::pow(sum, 1.0 / p);
}

int Vector::Normalize() {
    double n = Norm();
    // A zero or empty vector has no direction: it is left unchanged and -1 is returned. Otherwise
    // (3, 4) has norm 5 and becomes about (0.6, 0.8).
    if (n == 0.0)
        return -1;
    double f = 1.0 / n;
    for (int i = 0; i < sz; i++)
        theData[i] *= f;
    return 0;
}

Vector operator*(double fact, const Vector &V) { return V * fact; }

TVL_Stream &operator<<(TVL_Stream &s, const Vector &V) { return s.write(V.theData, V.sz); }

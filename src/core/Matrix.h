#ifndef Matrix_h
#define Matrix_h

class ID;
class Vector;
class TVL_Stream;

// Dense column-major matrix of doubles: element and material tangents, mass and damping
// matrices, transformations, constraint matrices and small dense systems. A plain value type
// that owns its storage or is a view on a caller's array. Entry (r, c) is data[r + c*rows];
// operator() makes no bounds test. Storage that cannot be had is reported with the operation's
// message and thrown as std::bad_alloc, so the command that asked fails instead of going on
// with an empty matrix.
//
// Solve and Invert go to LAPACK (dgesv, dgetrf + dgetri) with copies and pivots held in work
// areas shared by every matrix of the process; so matrix work is single-threaded.
// The in-place products never allocate: the triple product uses the shared double work area
// as scratch, which is created large enough for element matrices (64 x 64) and grows once,
// never shrinking, when a larger product or system comes along.
class Matrix {
  public:
    Matrix();
    Matrix(int nRows, int nCols);
    Matrix(double *data, int nRows, int nCols);  // view on the caller's column-major array
    Matrix(const Matrix &other);
    Matrix(Matrix &&other) noexcept;
    ~Matrix();

    int noRows() const { return numRows; }
    int noCols() const { return numCols; }
    double &operator()(int row, int col) { return data[col * numRows + row]; }
    const double &operator()(int row, int col) const { return data[col * numRows + row]; }

    int setData(double *newData, int nRows, int nCols);
    int resize(int nRows, int nCols);
    void Zero();

    // Equal shapes copy into the existing storage (inline: the common case in element loops); other
    // shapes take new storage.
    Matrix &operator=(const Matrix &other) {
        if (numRows != other.numRows || numCols != other.numCols)
            return assignReshaped(other);
        const int n = numRows * numCols;
        for (int i = 0; i < n; i++)
            data[i] = other.data[i];
        return *this;
    }
    Matrix &operator=(Matrix &&other) noexcept;

    // this(rows(j), cols(i)) += fact * V(j, i); pairs outside either matrix are reported.
    int Assemble(const Matrix &V, const ID &rows, const ID &cols, double fact = 1.0);
    // this(init_row + j, init_col + i) += fact * V(j, i)
    int Assemble(const Matrix &V, int init_row, int init_col, double fact = 1.0);
    // column piece: this(init_row + i, init_col) += fact * V(i)
    int Assemble(const Vector &V, int init_row, int init_col, double fact = 1.0);
    // this(init_row + j, init_col + i) += fact * V(i, j)
    int AssembleTranspose(const Matrix &V, int init_row, int init_col, double fact = 1.0);
    // row piece: this(init_row, init_col + i) += fact * V(i)
    int AssembleTranspose(const Vector &V, int init_row, int init_col, double fact = 1.0);
    // this(j, i) = fact * V(init_row + j, init_col + i)
    int Extract(const Matrix &V, int init_row, int init_col, double fact = 1.0);

    // A x = b, A X = B and A^-1, A unchanged. 0 on success; a negative result for a system
    // that is not square or whose right-hand side does not match (-1), a singular matrix (-2),
    // or work areas that cannot be grown (-3).
    int Solve(const Vector &b, Vector &x) const;
    int Solve(const Matrix &B, Matrix &X) const;
    int Invert(Matrix &inv) const;

    // this = thisFact * this + otherFact * other
    int addMatrix(double thisFact, const Matrix &other, double otherFact);
    // this = thisFact * this + otherFact * A B
    int addMatrixProduct(double thisFact, const Matrix &A, const Matrix &B, double otherFact);
    // this = thisFact * this + otherFact * A^T B
    int addMatrixTransposeProduct(double thisFact, const Matrix &A, const Matrix &B, double otherFact);
    // this = thisFact * this + otherFact * T^T B T
    int addMatrixTripleProduct(double thisFact, const Matrix &T, const Matrix &B, double otherFact);
    // this = thisFact * this + otherFact * A^T B C
    int addMatrixTripleProduct(double thisFact, const Matrix &A, const Matrix &B, const Matrix &C,
                               double otherFact);

    Matrix &operator*=(double fact);
    Matrix &operator/=(double fact);
    Matrix operator*(double fact) const;
    Matrix operator/(double fact) const;

    Matrix operator+(const Matrix &other) const;
    Matrix operator-(const Matrix &other) const;
    Matrix &operator+=(const Matrix &other);
    Matrix &operator-=(const Matrix &other);

    Vector operator*(const Vector &v) const;
    Vector transposeTimes(const Vector &v) const;  // M^T v
    Matrix operator*(const Matrix &B) const;
    Matrix transposeTimes(const Matrix &B) const;  // M^T B

    // Row after row, each entry followed by " ", a line end after each row.
    void printRows(TVL_Stream &s) const;

    friend class Vector;
    friend TVL_Stream &operator<<(TVL_Stream &s, const Matrix &M);

  private:
    Matrix &assignReshaped(const Matrix &other);

    int numRows;
    int numCols;
    int dataSize;  // doubles the storage holds
    double *data;
    int fromFree;  // 0: owned and released here; 1: the caller's storage
};

Matrix operator*(double fact, const Matrix &M);
// "\n", the rows as printRows writes them, "\n".
TVL_Stream &operator<<(TVL_Stream &s, const Matrix &M);

#endif

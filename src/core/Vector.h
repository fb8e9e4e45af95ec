#ifndef Vector_h
#define Vector_h

class ID;
class Matrix;
class TVL_Stream;

// Dense vector of doubles: nodal coordinates, displacements, element forces, right-hand sides.
// A plain value type. It either owns its storage or is a view on a caller's array; a view is
// never released by it, and every operation that takes new storage owns what it takes.
// Entries are addressed 0 .. Size()-1; operator() makes no bounds test.
// Storage that cannot be had is reported with the operation's message and thrown as
// std::bad_alloc, so the command that asked fails instead of going on with an empty value.
//
// The in-place forms (addVector, addMatrixVector, addMatrixTransposeVector, Assemble, +=, *=,
// ...) never allocate: they are the kernels of element and analysis loops. The factors 0, 1
// and -1 are special cases that skip multiplications and the reading of overwritten entries
// (so an entry that is not a number survives a*this with a = 1, and is overwritten with a = 0).
class Vector {
  public:
    Vector();
    explicit Vector(int n);
    Vector(double *data, int n);  // view on the caller's n doubles
    Vector(const Vector &other);
    Vector(Vector &&other) noexcept;
    ~Vector();

    int Size() const { return sz; }
    double &operator()(int i) { return theData[i]; }
    const double &operator()(int i) const { return theData[i]; }
    // Entry i for writing; an index at or past the end grows the vector, new entries 0.0.
    double &operator[](int i);
    const double &operator[](int i) const { return theData[i]; }

    int setData(double *data, int n);
    int resize(int n);
    void Zero();

    // this(l(i)) += fact * V(i); negative positions are skipped silently.
    int Assemble(const Vector &V, const ID &l, double fact = 1.0);
    // this(init_pos + i) += fact * V(i)
    int Assemble(const Vector &V, int init_pos, double fact = 1.0);
    // this(i) = fact * V(init_pos + i)
    int Extract(const Vector &V, int init_pos, double fact = 1.0);
    // Gathers the entries this(l(i)) into a new vector.
    Vector operator()(const ID &l) const;

    // this = thisFact * this + otherFact * other
    int addVector(double thisFact, const Vector &other, double otherFact);
    // this = thisFact * this + otherFact * M v
    int addMatrixVector(double thisFact, const Matrix &M, const Vector &v, double otherFact);
    // this = thisFact * this + otherFact * M^T v
    int addMatrixTransposeVector(double thisFact, const Matrix &M, const Vector &v, double otherFact);

    // Equal sizes copy into the existing storage (inline: the common case in element and analysis
    // loops); other sizes take new storage.
    Vector &operator=(const Vector &other) {
        if (sz != other.sz)
            return assignResized(other);
        for (int i = 0; i < sz; i++)
            theData[i] = other.theData[i];
        return *this;
    }
    Vector &operator=(Vector &&other) noexcept;
    // operator= out of line, its copy loop unrolled: for the long vectors of the analysis side.
    Vector &assignLong(const Vector &other);

    Vector &operator+=(double fact);
    Vector &operator-=(double fact);
    Vector &operator*=(double fact);
    Vector &operator/=(double fact);
    Vector operator+(double fact) const;
    Vector operator-(double fact) const;
    Vector operator*(double fact) const;
    Vector operator/(double fact) const;

    Vector &operator+=(const Vector &other);
    Vector &operator-=(const Vector &other);
    Vector operator+(const Vector &other) const;
    Vector operator-(const Vector &other) const;
    // x with M x = this (least squares through M^T M when M is not square).
    Vector operator/(const Matrix &M) const;

    // 1 when any entry differs from value (a NaN always differs), else 0.
    int operator!=(double value) const;

    double dot(const Vector &other) const;
    double Norm() const;
    // (sum |x_i|^p)^(1/p) for p > 0; max |x_i| for p <= 0.
    double pNorm(int p) const;
    int Normalize();

    friend class Matrix;
    friend TVL_Stream &operator<<(TVL_Stream &s, const Vector &V);

  private:
    Vector &assignResized(const Vector &other);

    int sz;
    double *theData;
    int fromFree;  // 0: owned and released here; 1: the caller's storage
};

Vector operator*(double fact, const Vector &V);
// Writes the entries as one row through the stream's write(const double *, int).
TVL_Stream &operator<<(TVL_Stream &s, const Vector &V);

#endif

#ifndef Information_h
#define Information_h

#include <ostream>

class ID;
class Vector;
class Matrix;
class TVL_Stream;

// Typed value holder passed between an object and whoever asks it for a value: a response
// handle asks its owner to refill it, a parameter update carries the new value in it.
// The kind is fixed at construction; the setters store whatever they are given, while Print
// and getData go by the kind.
//   kind 0 nothing, 1 int, 2 double, 3 ID (with a Vector), 4 Vector, 5 Matrix
class Information {
  public:
    enum InfoType {
        UnknownType = 0,
        IntType = 1,
        DoubleType = 2,
        IdType = 3,
        VectorType = 4,
        MatrixType = 5
    };

    Information();
    explicit Information(double value);
    explicit Information(const Vector &value);
    explicit Information(const Matrix &value);
    Information(const ID &idValue, const Vector &vectorValue);
    Information(const Information &) = delete;
    Information &operator=(const Information &) = delete;
    virtual ~Information();

    virtual int setInt(int value);
    virtual int setDouble(double value);
    virtual int setID(const ID &value);
    virtual int setVector(const Vector &value);
    virtual int setMatrix(const Matrix &value);
    virtual int setString(const char *text);

    virtual void Print(std::ostream &s, int flag = 0);
    virtual void Print(TVL_Stream &s, int flag = 0);

    // The value as a Vector (an int or double gives one entry, an ID its entries, a Matrix its
    // entries row by row). The returned vector is held by this object; null when none exists.
    virtual const Vector &getData();

    int getType() const { return theType; }
    int getInt() const { return theInt; }
    double getDouble() const { return theDouble; }

    // The held values; read directly by the objects that fill and use them.
    int theType;
    int theInt;
    double theDouble;
    ID *theID;
    Vector *theVector;
    Matrix *theMatrix;
    char *theString;
};

#endif

#ifndef TVL_Stream_h
#define TVL_Stream_h

#include <string>

#include "core/MovableObject.h"

class Vector;
class ID;

// The one output interface of the program: diagnostics, recorder output and Print() all go
// through a TVL_Stream. Four groups of operations: file and format settings, XML-style
// structure (tags and attributes), records of numbers, and insertion of single values.
// A stream that does not support a group accepts and ignores it.
//
// Insertions of bool, short, long and size_t are deleted on purpose: such a value would
// otherwise be converted silently (or dropped), so a message that inserts one must cast it.
class TVL_Stream : public MovableObject {
  public:
    explicit TVL_Stream(int classTag) : MovableObject(classTag) {}
    ~TVL_Stream() override = default;

    // file and format settings
    virtual int setFile(const char *fileName, int appendMode = 0) { return 0; }
    virtual int setPrecision(int precision) { return 0; }
    virtual int setFloatField(int format) { return 0; }  // 0 fixed, 1 scientific
    virtual int formatOption() { return 0; }
    virtual int setFieldWidth(int width) { return 0; }

    // XML-style structure
    virtual int tag(const char *name, const char *value) = 0;
    virtual int tag(const char *name) = 0;
    virtual int endTag() = 0;
    virtual int attr(const char *name, const char *value) = 0;
    virtual int attr(const char *name, double value) = 0;
    virtual int attr(const char *name, int value) = 0;

    // records of numbers
    virtual TVL_Stream &write(const double *values, int n);
    virtual TVL_Stream &write(const void *data, int n) { return *this; }
    virtual TVL_Stream &write(const signed char *data, int n) { return *this; }
    virtual TVL_Stream &write(const unsigned char *data, int n) { return *this; }
    virtual TVL_Stream &write(const char *data, int n) { return *this; }
    virtual int write(const Vector &record) = 0;

    // insertion of single values and texts
    virtual TVL_Stream &operator<<(float f) { return *this << static_cast<double>(f); }
    virtual TVL_Stream &operator<<(double d) { return *this; }
    virtual TVL_Stream &operator<<(unsigned int n) { return *this; }
    virtual TVL_Stream &operator<<(int n) { return *this; }
    virtual TVL_Stream &operator<<(const void *p) { return *this; }
    virtual TVL_Stream &operator<<(const signed char *s) { return *this; }
    virtual TVL_Stream &operator<<(const unsigned char *s) { return *this; }
    virtual TVL_Stream &operator<<(const char *s) { return *this; }
    virtual TVL_Stream &operator<<(signed char c) { return *this; }
    virtual TVL_Stream &operator<<(unsigned char c) { return *this; }
    virtual TVL_Stream &operator<<(char c) { return *this; }
    TVL_Stream &operator<<(bool) = delete;
    TVL_Stream &operator<<(short) = delete;
    TVL_Stream &operator<<(unsigned short) = delete;
    TVL_Stream &operator<<(long) = delete;
    TVL_Stream &operator<<(unsigned long) = delete;
    TVL_Stream &operator<<(long long) = delete;
    TVL_Stream &operator<<(unsigned long long) = delete;

    // column order of this process's records when the output of several processes is gathered
    virtual int setOrder(const ID &orderData) { return 0; }

  protected:
    // Appends the text of a number as the standard formatted insertion writes it: %.*g by
    // default, %.*f with the fixed flag, %.*e with the scientific flag, %a with both. Any
    // length fits (1e300 in fixed notation is 300 digits).
    static void appendNumber(std::string &out, double d, int precision, bool fixed, bool scientific);
};

#endif

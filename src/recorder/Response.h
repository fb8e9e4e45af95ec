#ifndef Response_h
#define Response_h

#include <ostream>
#include "domain/Information.h"

class ID;
class Vector;
class Matrix;
class TVL_Stream;

// Handle through which a client fetches one response of one model object again and again:
// the owner made it in setResponse with a value of the exact shape it will deliver, and
// refills that value on every getResponse. The client owns and deletes the handle.
class Response {
  public:
    Response();
    explicit Response(double val);
    explicit Response(const Vector &val);
    explicit Response(const Matrix &val);
    Response(const Vector &vecVal, const ID &idVal);
    Response(const Response &) = delete;
    Response &operator=(const Response &) = delete;
    virtual ~Response();

    virtual int getResponse() = 0;
    virtual int getResponseSensitivity(int gradNumber);
    virtual Information &getInformation();
    virtual void Print(std::ostream &s, int flag = 0);
    virtual void Print(TVL_Stream &s, int flag = 0);

  protected:
    Information responseInfo;
};

#endif

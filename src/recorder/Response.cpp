/*
 * Each constructor fixes the shape of the value held in responseInfo; a derived getResponse
 * refills it, and getInformation and Print hand out whatever the last refill left there.
 */
#include "recorder/Response.h"

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"

Response::Response() : responseInfo() {}

Response::Response(double val) : responseInfo(val) {}

Response::Response(const Vector &val) : responseInfo(val) {}

Response::Response(const Matrix &val) : responseInfo(val) {}

Response::Response(const Vector &vecVal, const ID &idVal) : responseInfo(idVal, vecVal) {}

Response::~Response() = default;

// Default for responses without sensitivities: it leaves responseInfo untouched and reports 0.
int Response::getResponseSensitivity(int) { return 0; }

Information &Response::getInformation() { return responseInfo; }

void Response::Print(std::ostream &s, int flag) { responseInfo.Print(s, flag); }

void Response::Print(TVL_Stream &s, int flag) { responseInfo.Print(s, flag); }

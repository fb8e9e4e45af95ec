#ifndef ResponseSurfaceError_h
#define ResponseSurfaceError_h

#include <stdexcept>
#include <string>

// A condition after which a visualization or response-surface analysis cannot go on (a missing
// value, a zero direction, a wrong index). Its message has been printed; the command that ran
// the analysis catches it, closes its files and returns a script error.
class ResponseSurfaceError : public std::runtime_error {
  public:
    explicit ResponseSurfaceError(const std::string &what) : std::runtime_error(what) {}
};

#endif

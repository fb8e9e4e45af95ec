#ifndef ResponseSurfaceError_h
#define ResponseSurfaceError_h

#include <stdexcept>
#include <string>

// Raised by the response-surface classes when the analysis cannot go on (the message has
// already been written to the error stream); the command that runs the analysis catches it,
// releases what it built and answers with a script error.
class ResponseSurfaceError : public std::runtime_error {
  public:
    explicit ResponseSurfaceError(const std::string &what) : std::runtime_error(what) {}
};

#endif

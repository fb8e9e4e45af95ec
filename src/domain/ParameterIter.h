#ifndef ParameterIter_h
#define ParameterIter_h

class Parameter;

// Walk over parameters: each call returns the next one, null at the end.
class ParameterIter {
  public:
    virtual ~ParameterIter() = default;
    virtual Parameter *operator()() = 0;
};

#endif

#ifndef ReliabilityAnalysis_h
#define ReliabilityAnalysis_h

// A reliability analysis: analyze returns 0 on success, negative on failure.
class ReliabilityAnalysis {
  public:
    virtual ~ReliabilityAnalysis() = default;
    virtual int analyze() = 0;
};

#endif

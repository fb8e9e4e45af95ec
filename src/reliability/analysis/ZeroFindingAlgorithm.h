#ifndef ZeroFindingAlgorithm_h
#define ZeroFindingAlgorithm_h

#include <vector>

class SamplingAnalysis;

// One-dimensional zero finder along a line of a sampling analysis, with the two histories
// of evaluated points (x, g) that the finder and its analysis share. The histories grow as
// points are saved.
class ZeroFindingAlgorithm {
  public:
    ZeroFindingAlgorithm() = default;
    virtual ~ZeroFindingAlgorithm() = default;

    virtual int getNumberOfIterations() { return iterations; }
    // 1: a point with |F| below the function tolerance was found (the zero point);
    // 0: the search ended without one (the zero point is the last trial point);
    // -1: an error or the iteration limit (the zero point is unchanged).
    virtual int findZeroPoint(double x0) = 0;
    virtual double getFunctionValue(double x) = 0;

    void set_a(double v) { a = v; }
    void set_b(double v) { b = v; }
    void setFa(double v) { Fa = v; }
    void setFb(double v) { Fb = v; }
    void setMaxIterNum(int n) { maxIterNum = n; }
    void setHistorySelector(int s) { historySelector = s; }
    int getHistorySelector() const { return historySelector; }
    void setConverged(bool c) { converged = c; }
    bool getConverged() const { return converged; }
    void setFunctionTolerance(double t) { functionTolerance = t; }
    void setVariableTolerance(double t) { variableTolerance = t; }
    double getZeroPoint() const { return zeroPoint; }

    // Empties history 1 or 2.
    void clearHistory1() { x1.clear(), g1.clear(); }
    void clearHistory2() { x2.clear(), g2.clear(); }
    int getCount1() const { return static_cast<int>(x1.size()); }
    int getCount2() const { return static_cast<int>(x2.size()); }
    void saveXG1(double x, double g);
    void saveXG2(double x, double g);
    // Entry i of history 2; -999 with a message when i is not below the count.
    double getX2(int i);
    double getG2(int i);

  protected:
    std::vector<double> x1, g1, x2, g2;
    double Fb = 0.0, Fa = 0.0;
    int maxIterNum = 20;
    int iterations = 0;
    int historySelector = -1;
    double functionTolerance = 1.0e-14;
    double variableTolerance = 1.0e-7;
    double zeroPoint = 0.0;
    double b = 0.0, a = 0.0;
    bool converged = false;
    bool bracketValid = false;
};

#endif

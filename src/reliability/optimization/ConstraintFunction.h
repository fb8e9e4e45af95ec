/*
 * Keeps a group of constraints whose optional parts arrive together in one Data record, are copied
 * at construction and are then read through const getters.
 */
#ifndef ConstraintFunction_h
#define ConstraintFunction_h

#include <string>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "reliability/optimization/OptimizationDomainComponent.h"

// n constraints of a design optimization: values, bounds, optional multipliers and states,
// an optional gradient (n x design variables) and an optional linear part.
class ConstraintFunction : public OptimizationDomainComponent {
  public:
    // Each flag decides whether its member is used: a vector filled in without its flag is
    // ignored. Given vectors are taken as they are, without a check of their length against n.
    struct Data {
        int n = 0;
        Vector lower, upper, multipliers, states;
        bool lowerGiven = false, upperGiven = false, multipliersGiven = false, statesGiven = false;
        bool linearAddGiven = false;
        Matrix linearAdd;
    };
    ConstraintFunction(int tag, OptimizationDomain *owner, const std::string &name, const std::string &gradientName,
                       const std::string &fileName, const Data &data, int numberOfDesignVariables);
    int getNumberOfConstraints() const { return n; }
    const Vector &getLowerBounds() const { return lower; }
    const Vector &getUpperBounds() const { return upper; }
    const std::string &getName() const { return name; }
    bool hasGradient() const { return gradientFlag; }
    // Empty when no linear part was given.
    const Matrix &getLinearAdd() const { return linearAdd; }

  private:
    std::string name, gradientName, fileName;
    int n;
    Vector values, lower, upper, multipliers, states;
    // True exactly when the gradient name is not empty.
    bool gradientFlag;
    Matrix gradient, linearAdd;
};

#endif

/*
 * Registry of the design variables, positioners, objectives and constraints of one optimization
 * problem, filled through the add methods and read back by tag or by count.
 */
#ifndef OptimizationDomain_h
#define OptimizationDomain_h

#include "core/ArrayOfTaggedObjects.h"

// Forward declarations are enough because only pointers and references appear here; the
// static_casts in the .cpp need the full definitions.
class TVL_Stream;
class DesignVariable;
class DesignVariablePositioner;
class ObjectiveFunction;
class ConstraintFunction;

// The components of a design-optimization problem by tag; it owns them.
class OptimizationDomain {
  public:
    OptimizationDomain() = default;
    virtual ~OptimizationDomain();
    // The components are owned through pointers, so copying is deleted to keep a single owner for
    // each.
    OptimizationDomain(const OptimizationDomain &) = delete;
    OptimizationDomain &operator=(const OptimizationDomain &) = delete;

    // False (nothing changed) for a tag already present.
    virtual bool addDesignVariable(DesignVariable *v);
    virtual bool addDesignVariablePositioner(DesignVariablePositioner *p);
    virtual bool addObjectiveFunction(ObjectiveFunction *f);
    virtual bool addConstraintFunction(ConstraintFunction *f);
    virtual void Print(TVL_Stream &s, int flag = 0);

    DesignVariable *getDesignVariable(int tag);
    int getNumberOfDesignVariables() const { return designVariables.getNumComponents(); }
    int getNumberOfPositioners() const { return positioners.getNumComponents(); }
    int getNumberOfObjectiveFunctions() const { return objectives.getNumComponents(); }
    int getNumberOfConstraintFunctions() const { return constraints.getNumComponents(); }
    ConstraintFunction *getConstraintFunction(int tag);

  private:
    // Separate containers give each kind its own tags: design variable 1 and constraint 1 can
    // coexist.
    ArrayOfTaggedObjects designVariables{256};
    ArrayOfTaggedObjects objectives{256};
    ArrayOfTaggedObjects constraints{256};
    ArrayOfTaggedObjects positioners{256};
};

#endif

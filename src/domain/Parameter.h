#ifndef Parameter_h
#define Parameter_h

#include <string>
#include <vector>

#include "core/MovableObject.h"
#include "core/TaggedObject.h"
#include "domain/Information.h"

class DomainComponent;
class Domain;
class GradientBatchTarget;

// A handle on one property of the model (a material constant, a node's mass or coordinate, a
// load value...). Model objects that recognise the parameter's words register themselves as
// targets with a code of their own choosing; update(value) then pushes the value to every
// target through updateParameter(code, info) and activate tells them to differentiate by it.
class Parameter : public TaggedObject, public MovableObject {
  public:
    Parameter(int tag, DomainComponent *theObject, const char **argv, int argc);
    Parameter(const Parameter &param);
    Parameter(int tag, int classTag);
    Parameter();
    Parameter &operator=(const Parameter &) = delete;
    ~Parameter() override;

    const char *classTypeName() const override { return "Parameter"; }
    void Print(TVL_Stream &s, int flag = 0) override;

    virtual int update(double newValue);
    virtual int update(int newValue);
    virtual int activate(bool active);
    // The same for a batch of gradients: every target becomes active (or inactive) for this
    // parameter's gradient index alone, beside any other gradient it is active for. -1, with
    // nothing activated, when a target cannot hold per-gradient activations.
    int activateForGradient(bool active);
    virtual double getValue();
    virtual void setValue(double newValue);
    virtual int addComponent(DomainComponent *theObject, const char **argv, int argc);
    virtual int addTarget(int parameterID, MovableObject *theObject);
    virtual int clear();
    virtual bool isModelParameter();
    virtual double getSensitivity(int gradIndex);
    virtual double getPerturbationSize();
    virtual const char *getType();
    virtual int getTargetTag();
    virtual void setDomain(Domain *theDomain);

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    void setGradIndex(int gradInd) { gradIndex = gradInd; }
    int getGradIndex() const { return gradIndex; }
    int getNumComponents() const { return numComponents; }
    int getNumTargets() const { return numObjects; }
    // True when the parameter reaches model objects (components, or targets they registered): no
    // record can rebuild that reach, nor the derivatives the objects commit for it.
    bool reachesModelObjects() const { return numComponents > 0 || numObjects > 0; }
    // True when the parameter was given model objects and every one of them has since left the
    // model (forgotten as it went): an update would reach nothing.
    virtual bool lostItsObjects() const { return objectsLost && !reachesModelObjects(); }
    DomainComponent *getComponent(int i) const { return theComponents[i]; }
    // Target i (0 <= i < getNumTargets()) and the code it registered for this parameter.
    MovableObject *getTarget(int i) const { return theObjects[i]; }
    int getTargetID(int i) const { return parameterID[i]; }

    // Forget every component, and every target registered while that component was offered the
    // words, that is `theObject` (called before the object leaves the model).
    virtual void forgetComponent(DomainComponent *theObject);
    // True when the parameter refers to `theObject` (as a component, the owner of a target, or
    // the object it reads).
    virtual bool refersTo(const void *theObject) const;

    // How far the parameter reaches (components and targets), and the withdrawal of everything
    // added since such a mark, so that a refused addComponent leaves the parameter as it was.
    struct Reach {
        int components;
        int targets;
    };

    // Direct differentiation by this parameter reaches the response through every object it was
    // offered to and every object that registered with it (the walk of SensitivityAudit from each
    // component); when it does not, `why` says which object drops the derivative. A parameter that
    // reaches nothing passes (its derivatives are zero). A component that recognised none of the
    // words fails: the derivative the words ask for would be silently zero. With a mark, only what
    // was added since is walked (what came before passed already).
    virtual bool isDifferentiable(std::string &why, Reach from = Reach{0, 0});
    // The words each component was offered, after the component ("E of the ZeroLength 1"); the
    // first three, and how many more.
    virtual std::string describe() const;

    virtual Reach reachMark() const { return {numComponents, numObjects}; }
    virtual void withdrawTo(Reach mark);

  protected:
    // Offer the words to one object; targets it registers are remembered as belonging to it.
    int offer(DomainComponent *theObject, const char **argv, int argc);

    Information theInfo;

  private:
    DomainComponent **theComponents;
    int numComponents;
    int maxNumComponents;
    MovableObject **theObjects;
    int numObjects;
    int maxNumObjects;
    int *parameterID;
    DomainComponent **targetOwners;  // component through which each target came, or null
    DomainComponent *currentOffer;
    // the words offered to each component, in the order offered (for messages)
    std::vector<std::pair<DomainComponent *, std::string>> offeredWords;
    int gradIndex;
    bool objectsLost = false;  // a forgotten component took the last of its reach
    // the targets as per-gradient targets (null where one is not), found again after every change
    // of the targets
    std::vector<GradientBatchTarget *> batchTargets;
    int targetsVersion = 0;
    int batchTargetsVersion = -1;
    bool allBatchTargets = false;
};

#endif

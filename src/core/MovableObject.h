#ifndef MovableObject_h
#define MovableObject_h

class Channel;
class FEM_ObjectBroker;
class Parameter;
class Information;
class SensitivityAudit;

// Base of every object that can be sent through a Channel and re-created by the object broker
// from its class tag. Also carries the parameter hooks the sensitivity, reliability and
// parameter commands use to reach into any object.
class MovableObject {
  public:
    explicit MovableObject(int classTag);
    virtual ~MovableObject();

    virtual const char *classTypeName() const;
    virtual int sendSelf(int commitTag, Channel &theChannel) = 0;
    virtual int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) = 0;
    virtual int setParameter(const char **argv, int argc, Parameter &param);
    virtual int updateParameter(int parameterID, Information &info);
    virtual int activateParameter(int parameterID);
    // Direct differentiation: whether the object gives the derivative of its response with respect
    // to its property `parameterID` (a code it registered with a parameter); false unless the class
    // forms it.
    virtual bool givesSensitivity(int parameterID);
    // Accounts in the audit for the object's own registrations and hands the audit on to the
    // objects it holds whose derivatives it carries into its own response. The default accounts
    // for its own only: a holder that forms no derivative from what it holds leaves their
    // registrations unreached, and the parameter is refused.
    virtual void auditSensitivity(SensitivityAudit &audit);
    virtual int setNamedVariable();
    virtual int getNamedVariable(const char *name, Information &info);

    int getClassTag() const { return classTag; }
    int getDbTag() const { return dbTag; }
    void setDbTag(int newTag) { dbTag = newTag; }

  private:
    int classTag;
    int dbTag;
};

#endif

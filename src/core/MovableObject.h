#ifndef MovableObject_h
#define MovableObject_h

class Channel;
class FEM_ObjectBroker;
class Parameter;
class Information;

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

#ifndef TaggedObject_h
#define TaggedObject_h

class TVL_Stream;

// Base of everything the model, the registries and the script commands find by an integer tag.
class TaggedObject {
  public:
    explicit TaggedObject(int tag) : theTag(tag) {}
    virtual ~TaggedObject() = default;

    virtual void Print(TVL_Stream &s, int flag = 0) = 0;

    int getTag() const { return theTag; }
    void setTag(int newTag) { theTag = newTag; }

  private:
    int theTag;
};

// Writes the object through Print(s, 0).
TVL_Stream &operator<<(TVL_Stream &s, TaggedObject &obj);

#endif

#ifndef SectionRepres_h
#define SectionRepres_h

#include "core/TaggedObject.h"

// Description of a section from which a section object is built; the tag is the section tag.
class SectionRepres : public TaggedObject {
  public:
    explicit SectionRepres(int tag) : TaggedObject(tag) {}
    ~SectionRepres() override = default;
    virtual int getType() const = 0;  // 1: fiber-section representation
};

#endif

#ifndef BeamSectionRecords_h
#define BeamSectionRecords_h

class Channel;
class FEM_ObjectBroker;
class ID;
class SectionForceDeformation;

// The section list in the record of a beam-column with integration points: an ID of (class tag,
// database tag) per section, then each section's own record. On receipt a section whose class
// differs from the recorded one is re-made through the broker. Messages begin with the element's
// class name.
class BeamSectionRecords {
  public:
    // Gives each section without a database tag one from the channel, then sends the tag list and
    // the sections. work holds the tag list.
    static int send(const char *className, SectionForceDeformation *const *sections, int numSections, int dbTag,
                    int commitTag, Channel &theChannel, ID &work);

    // Receives the tag list of numSections sections into work.
    static int recvTags(const char *className, int numSections, int dbTag, int commitTag, Channel &theChannel,
                        ID &work);

    // Makes sections an array of numSections empty slots when it is absent or of another length,
    // deleting the old sections; true when it did so.
    static bool resize(SectionForceDeformation **&sections, int &numSections, int newNumSections);

    // Re-makes the sections whose class differs from the tag list in work (remade is then set) and
    // receives each section. On a failure valid is cleared.
    static int recvSections(const char *className, SectionForceDeformation **sections, int numSections,
                            const ID &work, int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker,
                            bool &valid, bool &remade);
};

#endif

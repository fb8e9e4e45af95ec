#ifndef ContactRecords_h
#define ContactRecords_h

#include "core/Vector.h"

class Channel;
class ContactFlags;
class FEM_ObjectBroker;
class ID;
class NDMaterial;

// The parts a contact element's record shares with the other contact elements.
//
// The state a contact element needs to go on where it stopped (its contact flags, the frozen contact
// point and rows, the geometry its commits have carried along) travels as one Vector after the
// record's own entries. Each element lists its state once, as a template over a cursor,
//   template <class Cursor> void stateItems(Cursor &c) { c.item(gap); c.item(Bn, 15); c.flag(b); ... }
// and the three cursors walk that list: StatePut writes the members into the Vector, StateCheck
// reads the Vector without writing anything and says whether every flag is 0 or 1, every integer
// integral and within its range and every value finite, and StateTake then reads it into the
// members. A received record is checked whole before the element changes. An item may carry the
// name its command gives it (c.item(Kn, "Kn")); a value the check refuses is named by that name, or
// else by its place in the Vector ("state(k)"), for the class and tag the check was made for.
class StatePut {
  public:
    explicit StatePut(Vector &state) : state(state) {}
    void item(double &x) { state(at++) = x; }
    void item(double &x, const char *) { item(x); }
    void item(double *x, int n) {
        for (int i = 0; i < n; i++)
            state(at++) = x[i];
    }
    void flag(bool &b) { state(at++) = b ? 1.0 : 0.0; }
    void item(ContactFlags &flags);
    void integer(int &n, int, int) { state(at++) = n; }
    int count() const { return at; }

  private:
    Vector &state;
    int at = 0;
};

class StateCheck {
  public:
    StateCheck(const Vector &state, const char *className, int tag) : state(state), className(className), tag(tag) {}
    void item(double &);
    void item(double &, const char *name);
    void item(double *, int n);
    void flag(bool &);
    void item(ContactFlags &);
    void integer(int &, int lo, int hi);
    // every entry was acceptable and the list filled the Vector exactly
    bool ok() const { return good && at == state.Size(); }

  private:
    double next() { return at < state.Size() ? state(at++) : (good = false, 0.0); }
    const Vector &state;
    const char *className;
    int tag;
    int at = 0;
    bool good = true;
};

class StateTake {
  public:
    explicit StateTake(const Vector &state) : state(state) {}
    void item(double &x) { x = state(at++); }
    void item(double &x, const char *) { item(x); }
    void item(double *x, int n) {
        for (int i = 0; i < n; i++)
            x[i] = state(at++);
    }
    void flag(bool &b) { b = state(at++) == 1.0; }
    void item(ContactFlags &flags);
    void integer(int &n, int, int) { n = static_cast<int>(state(at++)); }

  private:
    const Vector &state;
    int at = 0;
};

// The contact material in an element's record: its class tag and database tag go into the
// element's data vector (a material without a database tag first takes one from the channel when
// the channel hands tags out), and the material sends itself after the element's vector and node
// tags.
void fillContactMaterialTags(Channel &theChannel, NDMaterial &material, double &classTag, double &dbTag);

// A new material of the recorded class from the broker, given the recorded database tag and
// received; it must be of the class the element drives (isContact says). On failure it writes
// "WARNING <className>::recvSelf() - <tag> failed to get a blank Material of type <c>\n", or
// "WARNING <className>::recvSelf() - <tag> failed to receive its Material\n", deletes what it made
// and returns null.
NDMaterial *recvContactMaterial(int classTag, int dbTag, bool (*isContact)(NDMaterial *), int commitTag,
                                Channel &theChannel, FEM_ObjectBroker &theBroker, const char *className, int tag);

// Where a contact element's record travels, and the class name and tag its messages give.
struct ContactRecord {
    Channel &channel;
    int dbTag;
    int commitTag;
    const char *className;
    int tag;
};

// Sends the parts of a contact element's record in order: the data Vector, the node tags, the
// contact material's own record (an element without one passes null) and the state Vector. On a
// failure it writes "WARNING <className>::sendSelf() - <tag> failed to send Vector\n" ("ID", "its
// Material", "its contact state") and returns the part's place negated: -1 to -4, and -3 for the
// state of an element without a material.
int sendContactRecord(const ContactRecord &record, const Vector &data, const ID &nodes, NDMaterial *material,
                      const Vector &state);

// The contact material a received record names (see recvContactMaterial).
struct ContactMaterialTags {
    int classTag;
    int dbTag;
    bool (*isContact)(NDMaterial *);
};

// Receives the parts of a contact element's record after its data Vector, which the element reads
// and checks itself: the node tags, then the contact material (recvContactMaterial) when the
// element drives one, then the state Vector. On a failure it writes "WARNING
// <className>::recvSelf() - <tag> failed to receive ID\n" ("its contact state"; the material's
// failures as recvContactMaterial writes them), deletes what it made and gives the part's place
// negated, as sendContactRecord counts them. The first form returns 0 or that code; the second
// returns the new material, or null with the code in result.
int recvContactRecord(const ContactRecord &record, ID &nodes, Vector &state);
NDMaterial *recvContactRecord(const ContactRecord &record, FEM_ObjectBroker &theBroker, const ContactMaterialTags &tags,
                              ID &nodes, Vector &state, int &result);

// A received state the element's own checks refuse: writes "WARNING <className>::recvSelf() - <tag>
// the record's contact state is not that of a <className>\n", deletes made and returns -1.
int refuseContactState(const ContactRecord &record, NDMaterial *made = nullptr);

#endif

#ifndef ContactRecords_h
#define ContactRecords_h

#include "core/Vector.h"

class Channel;
class ContactFlags;
class FEM_ObjectBroker;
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
// members. A received record is checked whole before the element changes.
class StatePut {
  public:
    explicit StatePut(Vector &state) : state(state) {}
    void item(double &x) { state(at++) = x; }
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
    explicit StateCheck(const Vector &state) : state(state) {}
    void item(double &);
    void item(double *, int n);
    void flag(bool &);
    void item(ContactFlags &);
    void integer(int &, int lo, int hi);
    // every entry was acceptable and the list filled the Vector exactly
    bool ok() const { return good && at == state.Size(); }

  private:
    double next() { return at < state.Size() ? state(at++) : (good = false, 0.0); }
    const Vector &state;
    int at = 0;
    bool good = true;
};

class StateTake {
  public:
    explicit StateTake(const Vector &state) : state(state) {}
    void item(double &x) { x = state(at++); }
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
// "WARNING <className>::recvSelf() - <tag><sep>failed to receive its Material\n" (sep is the text
// each element puts between its tag and "failed"), deletes what it made and returns null.
NDMaterial *recvContactMaterial(int classTag, int dbTag, bool (*isContact)(NDMaterial *), int commitTag,
                                Channel &theChannel, FEM_ObjectBroker &theBroker, const char *className, int tag,
                                const char *sep);

#endif

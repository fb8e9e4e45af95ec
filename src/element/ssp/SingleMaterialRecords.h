#ifndef SingleMaterialRecords_h
#define SingleMaterialRecords_h

#include <initializer_list>

#include "core/RecordChecks.h"

class Channel;
class Element;
class FEM_ObjectBroker;
class ID;
class NDMaterial;

// The record of a single-point element: one Vector (the element's scalars, the material's class
// and database tags at classAt and classAt + 1, the four Rayleigh factors in its last four
// entries), the ID of the node tags, then the material's own records.

// Fills the material tags (a material without a database tag first takes one from the channel,
// when the channel has one to give) and the Rayleigh factors, then sends the three records. The
// caller has filled its scalars. Failures write "WARNING <className>::sendSelf() - <tag> failed to
// send Vector\n" (the channel's result), "... failed to send ID\n" (the sum) or "... failed to send
// its Material\n" (-3; also for an element that holds no material).
int sendSingleMaterialRecord(Element &element, const char *className, NDMaterial *material, Vector &data, int classAt,
                             const ID &nodeTags, int commitTag, Channel &theChannel);

// Receives the Vector (the caller then reads its scalars and Rayleigh factors from it), the node
// tags and the material, which always arrives in a new object from the broker. Only when all came
// whole, and the material is of the element's order (6 in space, 3 in the plane), does the element
// take the tag, node tags and material; a failure leaves it as it was. The scalars are checked
// first: each of values (the element's named scalars, their results null) within its command's
// range, the Rayleigh factors and every other entry finite, the first refused named as
// RecordChecks names it. Failures write "WARNING <className>::recvSelf() - failed to receive
// Vector\n", "... the record's tag, values or material tags are not those of a <className>\n" (a
// value refused, or a tag that is not an integer: -1), "WARNING <className>::recvSelf() - <tag>
// failed to receive ID\n", "... failed to get a blank Material of type <c>\n" (-3) or "... failed to
// receive its Material\n" (-3).
int recvSingleMaterialRecord(Element &element, const char *className, NDMaterial *&material, int order,
                             Vector &data, int classAt, ID &nodeTags, int commitTag, Channel &theChannel,
                             FEM_ObjectBroker &theBroker, std::initializer_list<RecordChecks::DoubleSlot> values);

#endif

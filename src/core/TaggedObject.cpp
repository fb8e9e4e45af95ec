/*
 * Insertion forwards to the virtual Print, so the derived class decides the text.
 */
#include "core/TaggedObject.h"
#include "core/TVL_Stream.h"

TVL_Stream &operator<<(TVL_Stream &s, TaggedObject &obj) {
    obj.Print(s, 0);
    return s;
}

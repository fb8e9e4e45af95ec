/*
 * Reads the remaining cursor words as integers into the same variable, so the last one wins: "1 0"
 * yields 0 and the 1 is reported. The cursor must already stand past the element's required words,
 * because this reads to the end.
 */
#include "interpreter/element/contact/ContactFlagWords.h"

#include <string>

#include "core/StandardStream.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/SkippedWords.h"

bool readContactFlag(const char *type, int eleTag, const char *flagName, int &flag) {
    flag = 0;
    int numData = 1;
    const int first = theParserCursor.position;
    while (TVL_GetRemainingInputCount() > 0)
        if (TVL_GetIntInput(&numData, &flag) != 0) {
            errorStream << "WARNING invalid initial contact flag: element " << type << " " << eleTag << "\n";
            return false;
        }
    // every flag word but the last is read over
    SkippedWords::warnCursorWords(first, theParserCursor.position - 1, eleTag,
                                  std::string("replaced by the last ") + flagName + " word");
    return true;
}

// nDMaterial ContactMaterial2D tag mu G c t
#include "core/StandardStream.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/material/nd/soil/SoilMaterialCommands.h"
#include "material/nd/soil/ContactMaterial2D.h"

// Reads five words from the cursor, the tag and four doubles, and refuses a shorter command before
// consuming anything. The values are checked only for being numbers, not for their range.
NDMaterial *TVL_ContactMaterial2D() {
    if (TVL_GetRemainingInputCount() <= 4) {
        errorStream << "Want: nDMaterial ContactMaterial2D tag? mu? G? c? t?\n";
        return nullptr;
    }
    int one = 1, tag;
    if (TVL_GetIntInput(&one, &tag) != 0) {
        errorStream << "WARNING invalid tag for  ContactMaterial2D material" << "\n";
        return nullptr;
    }
    // The reader takes the count by address, hence a variable; data then holds mu, G, c and t in
    // that order.
    int four = 4;
    double data[4];
    if (TVL_GetDoubleInput(&four, data) != 0) {
        errorStream << "WARNING invalid material data for nDMaterial ContactMaterial2D material  with tag: " << tag
                    << "\n";
        return nullptr;
    }
    return new ContactMaterial2D(tag, data[0], data[1], data[2], data[3]);
}

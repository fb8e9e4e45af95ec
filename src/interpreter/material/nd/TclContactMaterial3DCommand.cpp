/*
 * Builds a contact material from five words under the shared parser cursor, which the caller must
 * have placed on the tag; a failure prints a message and returns null.
 */
#include "interpreter/material/nd/TclContactMaterial3DCommand.h"

#include <cmath>

#include "core/StandardStream.h"
#include "interpreter/ParserCursor.h"
#include "material/nd/ContactMaterial3D.h"

NDMaterial *TVL_ContactMaterial3D() {
    if (TVL_GetRemainingInputCount() < 5) {
        errorStream << "Want: nDMaterial ContactMaterial3D tag? mu? G? c? t?\n";
        return nullptr;
    }
    int tag, one = 1;
    if (TVL_GetIntInput(&one, &tag) != 0) {
        errorStream << "WARNING invalid tag for  ContactMaterial3D material" << "\n";
        return nullptr;
    }
    // Filled in the order mu, G, c, t, so the d[1] tested below is G.
    double d[4];
    int four = 4;
    // the slip multiplier divides by G
    if (TVL_GetDoubleInput(&four, d) != 0 || !(d[1] > 0.0) || !std::isfinite(d[1])) {
        errorStream << "WARNING invalid material data for nDMaterial ContactMaterial3D material  with tag: " << tag
                    << "\n";
        return nullptr;
    }
    return new ContactMaterial3D(tag, d[0], d[1], d[2], d[3]);
}

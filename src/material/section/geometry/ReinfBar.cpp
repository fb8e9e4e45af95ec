/*
 * Writes a bar's stored fields to a stream as labelled lines, changing nothing in it.
 */
#include "material/section/geometry/ReinfBar.h"

#include "core/TVL_Stream.h"

void ReinfBar::Print(TVL_Stream &s, int) const {
    s << "\nReinforcing Bar area: " << area;
    s << "\nMaterial ID: " << matID;
    s << "\nDiameter: " << diameter;
    s << "\nArea: " << area;
    s << "\nPosition: " << position;
}

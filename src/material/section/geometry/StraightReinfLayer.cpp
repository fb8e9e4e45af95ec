/*
 * Places the bars of a layer by linear interpolation between its two end points and gives each the
 * layer's bar area.
 */
#include "material/section/geometry/StraightReinfLayer.h"

#include <new>

#include "core/TVL_Stream.h"
#include "material/section/geometry/ReinfBar.h"

StraightReinfLayer::StraightReinfLayer(int id, int n, double a, const Vector &p0, const Vector &p1)
    : ReinfLayer(id, n, a), initPosition(p0), finalPosition(p1) {}

ReinfLayer *StraightReinfLayer::getCopy() const {
    return new StraightReinfLayer(matID, numReinfBars, reinfBarArea, initPosition, finalPosition);
}

ReinfBar *StraightReinfLayer::getReinfBars() const {
    int n = numReinfBars;
    if (n <= 0)
        return nullptr;
    ReinfBar *bars = new (std::nothrow) ReinfBar[n];
    if (bars == nullptr)
        return nullptr;
    Vector p(2);
    for (int i = 0; i < n; i++) {
        // A single bar is handled apart because n - 1 would be zero. Multiplying by i before
        // dividing keeps the arithmetic in double: three bars from 0 to 4 land at 0, 2 and 4,
        // whereas i / (n - 1) alone would truncate to 0 for the middle one.
        for (int c = 0; c < 2; c++)
            p(c) = (n == 1) ? (initPosition(c) + finalPosition(c)) / 2.0
                            : initPosition(c) + (finalPosition(c) - initPosition(c)) * i / (n - 1);
        bars[i].setPosition(p);
        bars[i].setArea(reinfBarArea);
    }
    return bars;
}

void StraightReinfLayer::Print(TVL_Stream &s, int) const {
    s << "\nReinforcing Layer type:  Straight";
    s << "\nMaterial ID: " << matID;
    s << "\nReinf. bar diameter: " << reinfBarDiameter;
    s << "\nReinf. bar area: " << reinfBarArea;
    s << "\nInitial Position: " << initPosition;
    s << "\nFinal Position: " << finalPosition;
}

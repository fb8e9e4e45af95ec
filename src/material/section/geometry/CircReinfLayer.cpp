/*
 * Places equal bars at even angles along an arc and returns them as a new array that the caller
 * owns. Both constructors reduce to a start and an end angle, so getReinfBars needs no special
 * case for the full circle.
 */
#include "material/section/geometry/CircReinfLayer.h"

#include <cmath>
#include <new>

#include "core/TVL_Stream.h"
#include "material/section/geometry/ReinfBar.h"

CircReinfLayer::CircReinfLayer(int id, int n, double a, const Vector &c, double r, double a0, double a1)
    : ReinfLayer(id, n, a), centerPosition(c), arcRadius(r), initAng(a0), finalAng(a1) {}

// Stops one step short of 360 degrees so that the last bar does not fall on the first. Four bars
// end at 270 and stand at 0, 90, 180 and 270.
CircReinfLayer::CircReinfLayer(int id, int n, double a, const Vector &c, double r)
    : ReinfLayer(id, n, a), centerPosition(c), arcRadius(r), initAng(0.0),
      finalAng(n > 0 ? 360.0 - 360.0 / n : 0.0) {}

ReinfLayer *CircReinfLayer::getCopy() const {
    return new CircReinfLayer(matID, numReinfBars, reinfBarArea, centerPosition, arcRadius, initAng, finalAng);
}

ReinfBar *CircReinfLayer::getReinfBars() const {
    int n = numReinfBars;
    // Fewer than two bars give null, which also keeps the divisor n - 1 above zero.
    if (n <= 1)
        return nullptr;
    ReinfBar *bars = new (std::nothrow) ReinfBar[n];
    if (bars == nullptr)
        return nullptr;
    double pi = std::acos(-1.0);
    double t0 = pi * initAng / 180.0, t1 = pi * finalAng / 180.0;
    // n bars with one at each end leave n - 1 gaps.
    double dTheta = (t1 - t0) / (n - 1);
    Vector p(2);
    for (int i = 0; i < n; i++) {
        double t = t0 + i * dTheta;
        p(0) = centerPosition(0) + arcRadius * std::cos(t);
        p(1) = centerPosition(1) + arcRadius * std::sin(t);
        bars[i].setPosition(p);
        bars[i].setArea(reinfBarArea);
    }
    return bars;
}

void CircReinfLayer::Print(TVL_Stream &s, int) const {
    s << "\nReinforcing Layer type:  Circ";
    s << "\nMaterial ID: " << matID;
    s << "\nReinf. bar diameter: " << reinfBarDiameter;
    s << "\nReinf. bar area: " << reinfBarArea;
    s << "\nCenter Position: " << centerPosition;
    s << "\nArc Radius: " << arcRadius;
    s << "\nInitial angle: " << initAng;
    s << "\nFinal angle: " << finalAng;
}

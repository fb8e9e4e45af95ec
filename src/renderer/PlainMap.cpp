/*
 * Turns a scalar into a colour from a fixed 64-entry table while recording the extremes of the
 * values it is given. Colours use the range set by the last startImage, so tracking during an
 * image affects only the next one. startImage must run between images, since it turns the extremes
 * into a range and resets them.
 */
#include "renderer/PlainMap.h"

#include <cmath>

namespace {

struct JetTable {
    float rgb[64][3];
    // The branches join without a jump: blue climbs to 1 at entry 7, and entry 8 starts green at
    // 1/16.
    JetTable() {
        for (int i = 0; i < 64; i++) {
            float r, g, b;
            if (i < 8) {
                r = 0.0f; g = 0.0f; b = 0.5625f + i / 16.0f;
            } else if (i < 24) {
                r = 0.0f; g = (i - 7) / 16.0f; b = 1.0f;
            } else if (i < 40) {
                r = (i - 23) / 16.0f; g = 1.0f; b = 1.0f - (i - 24) / 16.0f;
            } else if (i < 56) {
                r = 1.0f; g = 1.0f - (i - 40) / 16.0f; b = 0.0f;
            } else {
                r = 1.0f - (i - 56) / 16.0f; g = 0.0f; b = 0.0f;
            }
            rgb[i][0] = r; rgb[i][1] = g; rgb[i][2] = b;
        }
    }
};

const JetTable theJetTable;

}  // namespace

PlainMap::PlainMap() : maxSeen(0.0f), minSeen(0.0f), rangeMax(0.0f), rangeMin(0.0f), tableSize(64) {}

const float (&PlainMap::table())[64][3] { return theJetTable.rgb; }

void PlainMap::track(float value) {
    if (!std::isfinite(value)) return;
    if (value > maxSeen)
        maxSeen = value;
    else if (value < minSeen)
        minSeen = value;
}

int PlainMap::entryFor(float value) const {
    const int middle = tableSize / 2 - 1;
    if (rangeMax == rangeMin || !std::isfinite(value)) return middle;
    if (value > rangeMax) return tableSize - 1;
    if (value < rangeMin) return 0;
    // On a range of [-3, 3], 0 gives k = 32 and entry 31, 3 gives k = 64 and entry 63, and -3
    // gives entry -1, raised to 0.
    double k = std::floor(static_cast<double>(value - rangeMin) * tableSize / (rangeMax - rangeMin));
    double entry = k - 1.0;
    // Written as a negation so that NaN is caught too.
    if (!(entry >= 0.0)) return 0;
    if (entry > tableSize - 1) return tableSize - 1;
    return static_cast<int>(entry);
}

float PlainMap::getRed(float value) {
    track(value);
    return theJetTable.rgb[entryFor(value)][0];
}

float PlainMap::getGreen(float value) {
    track(value);
    return theJetTable.rgb[entryFor(value)][1];
}

float PlainMap::getBlue(float value) {
    track(value);
    return theJetTable.rgb[entryFor(value)][2];
}

int PlainMap::getRGB(float value, float &red, float &green, float &blue) {
    red = getRed(value);
    green = getGreen(value);
    blue = getBlue(value);
    return 0;
}

float PlainMap::startImage() {
    float M = maxSeen, m = minSeen;
    maxSeen = 0.0f;
    minSeen = 0.0f;
    rangeMax = M;
    // Extremes of 5 and -3 give the range [-3, 3]; values of one sign give zero width, and
    // entryFor then returns the middle entry.
    if (M > -m) rangeMax = -m;
    rangeMin = m;
    if (m < -rangeMax) rangeMin = -rangeMax;
    return M;
}

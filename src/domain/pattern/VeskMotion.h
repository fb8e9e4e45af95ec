#ifndef VeskMotion_h
#define VeskMotion_h

#include "domain/pattern/RecordDatabaseSeries.h"

// An acceleration (/smcat/data/ath/<event>/<station>.AT2) or displacement
// (/smcat/data/dth/<event>/<station>.DT2) record fetched by event and station. The header holds
// "NPTS= n" and "DT= dT <unit>"; the n values follow the unit word.
class VeskMotion : public RecordDatabaseSeries {
  public:
    VeskMotion(int tag, const char *eqMotion, const char *station, const char *type, double cFactor);
    VeskMotion(int tag, const Vector *values, double dT, double cFactor);
    TimeSeries *getCopy() override;

    static bool isAccelerationWord(const char *type);
    static bool isDisplacementWord(const char *type);
    // A name usable in a record path: 1 to 99 of [A-Za-z0-9._-], and no "..".
    static bool isPlainName(const char *name);
};

#endif

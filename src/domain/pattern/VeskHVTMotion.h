#ifndef VeskHVTMotion_h
#define VeskHVTMotion_h

#include "domain/pattern/RecordDatabaseSeries.h"

// An acceleration record of the HVT collection, fetched by name from
// /hvt_files/ath/<name>.AT2: three heading lines, a line "n dT", then n values.
class VeskHVTMotion : public RecordDatabaseSeries {
  public:
    VeskHVTMotion(int tag, const char *eqMotion, const char *type, double cFactor);
    VeskHVTMotion(int tag, const Vector *values, double dT, double cFactor);
    TimeSeries *getCopy() override;
};

#endif

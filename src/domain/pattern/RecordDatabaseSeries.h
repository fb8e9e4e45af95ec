#ifndef RecordDatabaseSeries_h
#define RecordDatabaseSeries_h

#include <string>

#include "domain/pattern/TimeSeries.h"

class Vector;

// A record fetched once from the ground-motion record database (TREMVALE_RECORD_HOST) and then
// read as a path at a constant step: with values v_i at the times i dT (i = 0 .. n-1),
//   k = floor(t / dT),  f(t) = c (v_k + (v_{k+1} - v_k) (t/dT - k))   for 0 <= t < (n-1) dT
// and 0 elsewhere. The fetch and the parse belong to the derived classes; a series whose fetch
// failed holds no values and says why (getFailure), so the command that made it can refuse it.
class RecordDatabaseSeries : public TimeSeries {
  public:
    ~RecordDatabaseSeries() override;
    RecordDatabaseSeries(const RecordDatabaseSeries &) = delete;
    RecordDatabaseSeries &operator=(const RecordDatabaseSeries &) = delete;

    double getFactor(double pseudoTime) override;
    double getDuration() override;
    double getPeakFactor() override;
    double getTimeIncrement(double) override { return 1.0; }  // the record's step is getDt
    void Print(TVL_Stream &s, int flag = 0) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

    double getDt() const { return dT; }
    int getNPts() const;
    bool hasRecord() const { return path != nullptr; }

    // Longest record, event or station name accepted.
    static const int maxNameLength = 99;

  protected:
    RecordDatabaseSeries(int tag, double cFactor, const char *className);
    RecordDatabaseSeries(int tag, const Vector *values, double dT, double cFactor, const char *className);

    // GET page from the record host; 0 and a reply to delete[], or a message and non-zero.
    int fetch(const std::string &page, char **reply);
    // Reads n numbers from text into the path; false (with the short-record message) when fewer
    // than n are there.
    bool readValues(const char *text, int n, const std::string &page);

    Vector *path;
    double dT;
    double cFactor;
    int pathDbTag;
    int storedCommitTag;
    int lastChannel = 0;  // serial number of the channel last sent to; 0 before any send
    const char *className;
};

#endif

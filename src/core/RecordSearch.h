#ifndef RecordSearch_h
#define RecordSearch_h

#include <string>
#include <vector>

// Ground-motion record search on the record database's web service (TREMVALE_RECORD_HOST). The
// search page lists result links "http://<host>/hvt/data?doi=HVT...": each record page is
// fetched, records whose "Geomatrix 3:" site class differs from the soil asked for are skipped,
// and the names of the record files ("/hvt_files/ath/<name>.AT2", up to two a page) are
// collected, for at most a given number of results. Progress lines go to standard error.
class RecordSearch {
  public:
    // The fourteen criteria in the order of the search page; empty texts for those not given.
    struct Criteria {
        std::string soil, fault, magLo, magHi, distLo, distHi, vsLo, vsHi, pgaLo, pgaHi, latSW, latNE, lngSW, lngNE;
    };

    // GET path from the record host, once more when no reply came. 0 and *reply (delete[]) for a
    // 2xx reply; -1 no reply or a refused one, -1/-2/-3/-4 for a status 400/401/404/410, -1 for
    // any other failing status; "ERROR: veskGET ..." on standard error.
    static int veskGET(const std::string &path, char **reply);

    // The records followed by default: each is one request to the record host, and a search page
    // of thousands of links would otherwise make thousands of requests in a second.
    static const int defaultMaxRecords = 200;
    // The most a search may be allowed to follow.
    static const int largestMaxRecords = 100000;

    // The status of the last request that failed: the search request's, else that of the last record
    // page that could not be fetched (its identifier is appended to *missing when given; the other
    // pages are still followed); 0 when every request succeeded. Names found are appended; a
    // record-file link whose name is not plain (letters, digits, '.', '_', '-': the name becomes part
    // of a path) or that lacks ".AT2" is dropped, with a line on standard error that quotes it. At
    // most maxRecords results are followed; a search page listing more says so on standard error
    // ("VeskHVT - the search lists more than n records: only the first n followed") and sets *cut
    // when given.
    static int VeskHVT(const Criteria &criteria, std::vector<std::string> &names, int maxRecords = defaultMaxRecords,
                       bool *cut = nullptr, std::vector<std::string> *missing = nullptr);

    // The search page path with every value percent-encoded.
    static std::string searchPath(const Criteria &criteria);
    static std::string percentEncode(const std::string &value);
};

#endif

#ifndef RecordSearch_h
#define RecordSearch_h

#include <string>
#include <vector>

// Ground-motion record search on the record database's web service (TREMVALE_RECORD_HOST). The
// search page lists result links "http://<host>/hvt/data?doi=HVT...": each record page is
// fetched, records whose "Geomatrix 3:" site class differs from the soil asked for are skipped,
// and the names of the record files ("/hvt_files/ath/<name>.AT2", up to two a page) are
// collected. Progress lines go to standard error.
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

    // The status of the search request (0 on success); names found are appended.
    static int VeskHVT(const Criteria &criteria, std::vector<std::string> &names);

    // The search page path with every value percent-encoded.
    static std::string searchPath(const Criteria &criteria);
    static std::string percentEncode(const std::string &value);
};

#endif

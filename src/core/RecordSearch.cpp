#include "core/RecordSearch.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "channel/http/HttpClient.h"
#include "channel/socket/NetSettings.h"

namespace {
bool plainIdentifier(const std::string &id) {
    if (id.empty())
        return false;
    for (char ch : id) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (!isalnum(c) && c != '.' && c != '_' && c != '-')
            return false;
    }
    return true;
}

// Text of the server quoted on standard error: bytes outside printable ASCII become '?'.
std::string printable(const std::string &text) {
    std::string out(text);
    for (char &ch : out)
        if (static_cast<unsigned char>(ch) < 32 || static_cast<unsigned char>(ch) > 126)
            ch = '?';
    return out;
}

// The record-file names of a page: the text after "/hvt_files/ath/" up to ".AT2", at most two. A
// link that is dropped is quoted on standard error with the reason.
void appendFileNames(const std::string &id, const std::string &page, std::vector<std::string> &names) {
    const std::string prefix = "/hvt_files/ath/";
    size_t from = 0;
    for (int found = 0; found < 2; found++) {
        size_t at = page.find(prefix, from);
        if (at == std::string::npos)
            return;
        size_t start = at + prefix.size();
        size_t end = page.find(".AT2", start);
        size_t nl = page.find('\n', start);
        if (end == std::string::npos || (nl != std::string::npos && end > nl)) {
            std::string rest = page.substr(start, (nl == std::string::npos ? page.size() : nl) - start);
            if (rest.size() > 80)
                rest = rest.substr(0, 80) + "...";
            fprintf(stderr, "VeskHVT - %s: the record-file link '%s%s' is dropped: it has no .AT2 name\n", id.c_str(),
                    prefix.c_str(), printable(rest).c_str());
        } else {
            std::string name = page.substr(start, end - start);
            if (plainIdentifier(name))
                names.push_back(name);
            else
                fprintf(stderr,
                        "VeskHVT - %s: the record name '%s' is dropped: a record name may hold only letters, digits, "
                        "'.', '_' and '-' (it becomes part of the record's path)\n",
                        id.c_str(), printable(name).c_str());
        }
        from = start;
    }
}
}  // namespace

std::string RecordSearch::percentEncode(const std::string &value) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : value) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string RecordSearch::searchPath(const Criteria &c) {
    auto e = [](const std::string &v) { return percentEncode(v); };
    std::string path = "/hvt/search?qid=&fault=" + e(c.fault) + "&mag_lo=" + e(c.magLo) + "&mag_hi=" + e(c.magHi) +
                       "&dist_lo=" + e(c.distLo) + "&dist_hi=" + e(c.distHi) + "&vs30_lo=" + e(c.vsLo) +
                       "&vs30_hi=" + e(c.vsHi) + "&pga_lo=" + e(c.pgaLo) + "&pga_hi=" + e(c.pgaHi) +
                       "&loc=&format=&latSW=";
    if (c.latNE.empty())
        path += "&latNE=&lngSW=&lngNE=";
    else
        path += e(c.latSW) + "&latNE=" + e(c.latNE) + "&lngSW=" + e(c.lngSW) + "&lngNE=" + e(c.lngNE);
    return path;
}

int RecordSearch::veskGET(const std::string &path, char **reply) {
    *reply = nullptr;
    std::string host;
    int port = 80;
    if (!NetSettings::get().getRecordHost(host, port)) {
        fprintf(stderr, "ERROR: veskGET - no record database: set TREMVALE_RECORD_HOST to its host[:port]\n");
        return -1;
    }
    int status = 0;
    int result = httpRequest(host.c_str(), path.c_str(), port, reply, &status);
    if (result == -1)
        result = httpRequest(host.c_str(), path.c_str(), port, reply, &status);
    if (result == -1) {
        fprintf(stderr, "ERROR: veskGET - no data\n");
        return -1;
    }
    if (result != 0) {
        fprintf(stderr, "ERROR: veskGET\n");
        return -1;
    }
    if (status >= 200 && status <= 299)
        return 0;
    fprintf(stderr, "ERROR: veskGET\n");
    delete[] *reply;
    *reply = nullptr;
    switch (status) {
        case 401: return -2;
        case 404: return -3;
        case 410: return -4;
        default: return -1;
    }
}

int RecordSearch::VeskHVT(const Criteria &criteria, std::vector<std::string> &names, int maxRecords, bool *cut,
                          std::vector<std::string> *missing) {
    if (cut != nullptr)
        *cut = false;
    std::string path = searchPath(criteria);
    fprintf(stderr, "VeskHVT - 1\n");
    char *reply = nullptr;
    int status = veskGET(path, &reply);
    if (status != 0 || reply == nullptr) {
        fprintf(stderr, "VeskHVT - DONE\n");
        return status != 0 ? status : -1;
    }
    std::string results(reply);
    delete[] reply;
    if (results.find("No matching records were found") != std::string::npos) {
        fprintf(stderr, "VeskHVT - no records found\n");
        return 0;
    }
    std::string hostText;
    int port = 80;
    NetSettings::get().getRecordHost(hostText, port);
    if (port != 80)
        hostText += ":" + std::to_string(port);
    const std::string link = "http://" + hostText + "/hvt/data?doi=";
    size_t from = 0;
    int followed = 0;
    while (true) {
        size_t at = results.find(link, from);
        if (at == std::string::npos)
            break;
        if (followed >= maxRecords) {
            fprintf(stderr, "VeskHVT - the search lists more than %d records: only the first %d followed\n", maxRecords,
                    maxRecords);
            if (cut != nullptr)
                *cut = true;
            break;
        }
        size_t idStart = results.find("HVT", at + link.size() - 1);
        size_t idEnd = idStart == std::string::npos ? std::string::npos : results.find('\n', idStart);
        if (idEnd == std::string::npos)
            break;
        std::string id = results.substr(idStart, idEnd - idStart);
        if (!id.empty() && id.back() == '\r')
            id.pop_back();
        from = idEnd;
        if (!plainIdentifier(id)) {
            fprintf(stderr, "VeskHVT - skipped a result whose identifier is not plain\n");
            continue;
        }
        fprintf(stderr, "VeskHVT - %s\n", id.c_str());
        followed++;
        char *pageText = nullptr;
        const int pageStatus = veskGET("/hvt/data?doi=" + id, &pageText);
        if (pageStatus != 0 || pageText == nullptr) {
            fprintf(stderr, "VeskHVT - %s: the record page could not be fetched, its records are missing\n",
                    id.c_str());
            status = pageStatus != 0 ? pageStatus : -1;
            if (missing != nullptr)
                missing->push_back(id);
            continue;
        }
        std::string page(pageText);
        delete[] pageText;
        if (!criteria.soil.empty()) {
            size_t label = page.find("Geomatrix 3:");
            if (label != std::string::npos && label + 15 < page.size() && page[label + 15] != criteria.soil[0])
                continue;
        }
        appendFileNames(id, page, names);
    }
    fprintf(stderr, "VeskHVT - DONE\n");
    return status;
}

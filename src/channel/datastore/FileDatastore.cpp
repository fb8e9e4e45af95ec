#include "channel/datastore/FileDatastore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <new>

#include "channel/Message.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

struct FileDatastore::Texts {
    const char *resizeNew;
    const char *resizeReopen;
    const char *outOfMemory;
    const char *couldNotOpen;
    const char *notFound;  // receives only
};

namespace {
// The store's format, the number on the first line of its manifest: the layout of the files and of
// the records in them, which are this program's (they carry more than the documented records).
// Raise it with every change of a record's layout, so that a store of other records is refused
// rather than misread. Format 3 names every record file by its own name, whose records are there
// (or in its .new file while a save brings its new generation to the names), and gives the store's
// identity and largest database tag. Formats 1 and 2 were written by earlier builds, whose records
// differ.
constexpr int storeFormat = 3;
const char *const infix[3] = {".IDs.", ".VECs.", ".MATs."};
constexpr int initialDoubles = 1024;

// For each store (by identity), the database tag up to which the records of the process's model are
// that store's own: those a restore from it read, or a save to it wrote (a save leaves every tag
// handed out so far in the store, or on objects that are no longer in the model). A restore that
// builds the model anew leaves only its own store's.
std::map<std::string, int> &ownTagsOfStores() {
    static std::map<std::string, int> tags;
    return tags;
}

// A new store's identity: 64 random bits in hexadecimal, from the system's random source (with the
// time and the process as a fallback).
std::string newStoreId() {
    uint64_t bits = 0;
    const int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    const bool got = fd >= 0 && read(fd, &bits, sizeof bits) == static_cast<ssize_t>(sizeof bits);
    if (fd >= 0)
        close(fd);
    if (!got) {
        struct timespec now;
        clock_gettime(CLOCK_REALTIME, &now);
        bits = (static_cast<uint64_t>(now.tv_sec) << 32) ^ static_cast<uint64_t>(now.tv_nsec) ^
               (static_cast<uint64_t>(getpid()) << 16);
    }
    char text[17];
    snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}
}  // namespace

const char *const FileDatastore::replacementSuffix = ".new";

// A file of the store that cannot be opened fails the transfer or the save, and the run goes on.
void FileDatastore::cannotOpen(const std::string &name, int error) const {
    errorStream << "FileDatastore - " << dataBase.c_str() << ": could not open file " << name.c_str() << ": "
                << strerror(error) << "\n";
}

void FileDatastore::refuseForeignTag(Family family, int n, int dbTag, int commitTag) const {
    errorStream << "FileDatastore - " << dataBase.c_str() << ": a record of the model (database tag " << dbTag
                << ", " << fileName(family, n, commitTag).c_str()
                << ") was numbered for another store, under a tag this store has given to a record of its own: "
                   "save the model into a store of its own, or restore it from this one first\n";
}

void FileDatastore::claimTags(int upTo, bool only) const {
    std::map<std::string, int> &tags = ownTagsOfStores();
    if (only)
        tags.clear();
    int &own = tags[storeId];
    own = std::max(own, upTo);
}

FileDatastore::FileDatastore(const char *name, Domain &theDomain, FEM_ObjectBroker &theBroker)
    : FE_Datastore(theDomain, theBroker), storeLastTag(0), manifestRead(false), namesSettled(false),
      inRestore(false), lockFd(-1),
      dataBase(name != nullptr ? name : ""), currentCommitTag(-1), inSave(false), saveOwnTags(0),
      bufferBytes(0) {
    growBuffer(4 + 8 * static_cast<int64_t>(initialDoubles));
}

FileDatastore::~FileDatastore() {
    // Every path that writes ends with a successful commitState, which wrote the headers.
    for (auto &family : theFiles)
        for (auto &kv : family)
        {
            if (kv.second.file != nullptr)
                fclose(kv.second.file);
            if (kv.second.fd >= 0)
                close(kv.second.fd);
        }
    unlockStore();
}

size_t FileDatastore::recordBytes(Family family, int n) {
    return 4 + (family == IDs ? 4 : 8) * static_cast<size_t>(n);
}

std::string FileDatastore::recordName(Family family, int n, int commitTag) const {
    char name[48];
    const int length = snprintf(name, sizeof name, "%s%d.%d", infix[family] + 1, n, commitTag);
    return std::string(name, static_cast<size_t>(length));
}

const std::string &FileDatastore::pathOf(std::string_view shortName, bool side) {
    pathScratch.assign(dataBase);
    pathScratch += '.';
    pathScratch += shortName;
    if (side)
        pathScratch += replacementSuffix;
    return pathScratch;
}

std::string FileDatastore::fileName(Family family, int n, int commitTag) const {
    char numbers[32];
    const int digits = snprintf(numbers, sizeof numbers, "%d.%d", n, commitTag);
    std::string name;
    name.reserve(dataBase.size() + strlen(infix[family]) + static_cast<size_t>(digits) + strlen(replacementSuffix));
    name += dataBase;
    name += infix[family];
    name += numbers;
    return name;
}

int FileDatastore::growBuffer(int64_t bytes) {
    if (bytes <= 0) {
        errorStream << "FileDatastore::resizeInt(int newSize) - invalidSize " << static_cast<double>(bytes) << "\n";
        return -1;
    }
    char *fresh = new (std::nothrow) char[static_cast<size_t>(bytes)];
    if (fresh == nullptr) {
        errorStream << "FileDatastore::resizeInt(int newSize) - out of memory for size: "
                    << static_cast<double>(bytes) << "\n";
        return -1;
    }
    buffer.reset(fresh);
    bufferBytes = bytes;
    return 0;
}

int FileDatastore::resizeInt(int n) {
    int64_t need = 4 + 4 * static_cast<int64_t>(n);
    return bufferBytes < need ? growBuffer(need) : 0;
}

int FileDatastore::resizeDouble(int n) {
    int64_t need = 4 + 8 * static_cast<int64_t>(n);
    return bufferBytes < need ? growBuffer(need) : 0;
}

int FileDatastore::openFile(Family family, int n, int commitTag, FileEntry &entry) {
    const std::string name = fileName(family, n, commitTag);
    if (inRestore) {
        // only files the manifest lists, unchanged since the save that wrote them
        const std::string source = verifiedFile(name);
        if (source.empty()) {
            entry.file = nullptr;
            return -1;
        }
        FILE *f = fopen(source.c_str(), "rb");
        int header = 0;
        if (f == nullptr || fread(&header, 4, 1, f) != 1) {
            if (f != nullptr)
                fclose(f);
            errorStream << "FileDatastore - " << dataBase.c_str() << ": file " << name.c_str() << " is damaged\n";
            entry.file = nullptr;
            return -1;
        }
        entry.maxDbTag = header;
        entry.fileEnd = storedFiles.find(shortName(name))->second.length;  // verified: listed
        entry.position = 4;
        entry.lastWasWrite = false;
        entry.readOnly = true;
        entry.file = f;
        entry.nextIndex = 0;
        entry.tagsKnown = false;
        return 0;
    }
    const std::string &path = name;  // outside a save and a restore: the file itself
    FILE *f = fopen(path.c_str(), "r+b");
    if (f == nullptr)
        f = fopen(path.c_str(), "w+b");
    if (f == nullptr) {
        cannotOpen(path, errno);
        entry.file = nullptr;
        return -1;
    }
    int64_t length = (fseeko(f, 0, SEEK_END) == 0) ? static_cast<int64_t>(ftello(f)) : -1;
    if (length != 0 && length != -1) {
        int header = 0;
        if (length < 4 || fseeko(f, 0, SEEK_SET) != 0 || fread(&header, 4, 1, f) != 1) {
            errorStream << "FileDatastore - " << dataBase.c_str() << ": file " << path.c_str() << " is damaged\n";
            fclose(f);
            entry.file = nullptr;
            return -1;
        }
        entry.maxDbTag = header;
        entry.fileEnd = length;
    } else {
        int header = 0;
        if (fseeko(f, 0, SEEK_SET) != 0 || fwrite(&header, 4, 1, f) != 1) {
            errorStream << "FileDatastore - " << dataBase.c_str() << ": could not write file " << path.c_str() << "\n";
            fclose(f);
            entry.file = nullptr;
            return -1;
        }
        entry.maxDbTag = -1;
        entry.fileEnd = 4;
    }
    fseeko(f, 4, SEEK_SET);
    entry.position = 4;
    entry.lastWasWrite = false;
    entry.readOnly = false;
    entry.file = f;
    entry.nextIndex = 0;
    if (entry.tagsKnown && static_cast<int64_t>(4 + entry.tags.size() * entry.recordSize) != entry.fileEnd)
        entry.tagsKnown = false;
    return 0;
}

namespace {
constexpr size_t chunkBytes = 64 * 1024;  // a save file's buffer, at most (or one record)

bool writeAll(int fd, const char *data, size_t bytes) {
    while (bytes > 0) {
        const ssize_t done = write(fd, data, bytes);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        data += done;
        bytes -= static_cast<size_t>(done);
    }
    return true;
}
}  // namespace

// A save writes a file the manifest does not list under its own name and a listed one beside it
// (its .new file), from the start: bytes a stopped save left there are overwritten, not cut first,
// and the file is cut to its new length when it closes. The file is opened when its first bytes go
// out.
int FileDatastore::beginSaveFile(Family family, int n, int commitTag, FileEntry &entry) {
    const size_t recordSize = recordBytes(family, n);
    const std::string name = recordName(family, n, commitTag);
    auto listed = storedFiles.find(name);
    const bool replacing = listed != storedFiles.end();
    entry.side = replacing;
    entry.readOnly = false;
    entry.fileEnd = 4;
    entry.maxDbTag = -1;
    entry.position = -1;
    entry.lastWasWrite = true;
    if (replacing) {
        // what this datastore knows of the listed file holds only for the version it knew
        entry.listedTagsKnown = entry.tagsKnown && entry.recordSize == recordSize && entry.known == listed->second;
        entry.listedTags.swap(entry.tags);
        entry.tags.reserve(entry.listedTags.size());
    }
    entry.tags.clear();
    entry.tagsKnown = true;
    entry.tagsRising = true;
    entry.recordSize = recordSize;
    entry.nextIndex = 0;
    entry.writtenTags.clear();
    entry.fd = -1;
    entry.flushed = 0;
    entry.priorLength = 0;
    entry.bodyCrc = 0;
    if (!spareBuffers.empty()) {
        // the smallest spare as large as the file's last buffer, else the largest one
        size_t pick = 0;
        for (size_t i = 1; i < spareBuffers.size(); i++) {
            const size_t have = spareBuffers[i].second, best = spareBuffers[pick].second;
            if (best < entry.lastCapacity ? have > best : (have >= entry.lastCapacity && have < best))
                pick = i;
        }
        entry.out = std::move(spareBuffers[pick].first);
        entry.outCapacity = spareBuffers[pick].second;
        spareBuffers[pick] = std::move(spareBuffers.back());
        spareBuffers.pop_back();
    } else {
        char *fresh = new (std::nothrow) char[4096];
        if (fresh == nullptr)
            return -1;
        entry.out.reset(fresh);
        entry.outCapacity = 4096;
    }
    entry.outUsed = 4;  // the header, written when the file closes
    entry.saveFamily = family;
    entry.saveSize = n;
    entry.saveCommit = commitTag;
    entry.role = replacing ? Replacing : NewFile;
    saveFiles.emplace_back(family, EntryKey(n, commitTag));
    return 0;
}

FileDatastore::FileEntry *FileDatastore::findSaveEntry(Family family, int n, int commitTag, const Texts &texts) {
    auto &files = theFiles[family];
    auto it = files.find(EntryKey(n, commitTag));
    if (it == files.end())
        it = files.emplace(EntryKey(n, commitTag), FileEntry()).first;
    FileEntry &entry = it->second;
    if (entry.role == NotInSave && beginSaveFile(family, n, commitTag, entry) < 0) {
        errorStream << texts.outOfMemory;
        return nullptr;
    }
    lastEntry[family] = LastEntry{n, commitTag, &entry};
    return &entry;
}

// A full buffer goes to the file; one too small for the record grows (up to the chunk size, or
// to the record).
bool FileDatastore::makeRoom(FileEntry &entry, size_t recordSize, const char *writeError) {
    if (entry.outCapacity >= chunkBytes && !flushSaveFile(entry)) {
        errorStream << writeError;
        return false;
    }
    if (entry.outUsed + recordSize > entry.outCapacity) {
        const size_t capacity = std::max(entry.outUsed + recordSize, std::min(2 * entry.outCapacity, chunkBytes));
        char *fresh = new (std::nothrow) char[capacity];
        if (fresh == nullptr) {
            errorStream << writeError;
            return false;
        }
        memcpy(fresh, entry.out.get(), entry.outUsed);
        entry.out.reset(fresh);
        entry.outCapacity = capacity;
    }
    return true;
}

// The buffer to the file (opened on the first call), its bytes added to the file's sum.
bool FileDatastore::flushSaveFile(FileEntry &entry) {
    if (entry.fd < 0) {
        const std::string &path =
            pathOf(recordName(static_cast<Family>(entry.saveFamily), entry.saveSize, entry.saveCommit), entry.side);
        entry.fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        struct stat st;
        if (entry.fd < 0 || fstat(entry.fd, &st) != 0) {
            cannotOpen(path, errno);
            return false;
        }
        entry.priorLength = static_cast<int64_t>(st.st_size);
    }
    const size_t body = entry.flushed == 0 ? 4 : 0;  // the header is summed when it is known
    if (entry.outUsed > body)
        entry.bodyCrc = libdeflate_crc32(entry.bodyCrc, entry.out.get() + body, entry.outUsed - body);
    if (!writeAll(entry.fd, entry.out.get(), entry.outUsed))
        return false;
    entry.flushed += static_cast<int64_t>(entry.outUsed);
    entry.outUsed = 0;
    return true;
}

// The rest of the buffer and the header out, the file cut to its length and closed; its length
// and CRC-32 in entry.written. Without keep the file is only closed (the save failed).
bool FileDatastore::closeSaveFile(FileEntry &entry, bool keep) {
    bool ok = keep;
    if (ok) {
        const int header = entry.maxDbTag;
        if (entry.flushed == 0) {
            memcpy(entry.out.get(), &header, 4);
            ok = flushSaveFile(entry);
        } else {
            ok = flushSaveFile(entry) && pwrite(entry.fd, &header, 4, 0) == 4;
        }
        if (ok && entry.priorLength > entry.flushed)
            ok = ftruncate(entry.fd, static_cast<off_t>(entry.flushed)) == 0;
        if (ok) {
            // the header goes first in the file: its sum is joined to the one of the bytes after it
            const uint32_t crc = static_cast<uint32_t>(crc32_combine64(
                libdeflate_crc32(0, &header, 4), entry.bodyCrc, static_cast<z_off64_t>(entry.flushed - 4)));
            entry.written = StoredFile{entry.flushed, crc};
        }
    }
    if (entry.fd >= 0 && close(entry.fd) != 0)
        ok = false;
    entry.fd = -1;
    entry.outUsed = 0;
    return ok;
}

// Writes each open file's header and closes it; -1 when any file could not be written out
// (the stream buffer reaches the disk only here, so a full disk shows up now).
int FileDatastore::closeFiles() {
    int result = 0;
    const Family order[3] = {IDs, MATs, VECs};
    for (Family family : order) {
        for (auto &kv : theFiles[family]) {
            FileEntry &entry = kv.second;
            if (entry.file == nullptr)
                continue;
            if (entry.readOnly) {
                fclose(entry.file);
                entry.file = nullptr;
                entry.position = -1;
                continue;
            }
            bool written = !ferror(entry.file) && fseeko(entry.file, 0, SEEK_SET) == 0 &&
                           fwrite(&entry.maxDbTag, 4, 1, entry.file) == 1;
            if (fclose(entry.file) != 0 || !written) {
                std::string name = fileName(family, kv.first.first, kv.first.second);
                if (entry.role == Replacing)
                    name += replacementSuffix;
                errorStream << "FileDatastore - " << dataBase.c_str() << ": could not write file " << name.c_str()
                            << "\n";
                result = -1;
            }
            entry.file = nullptr;
            entry.position = -1;
        }
    }
    currentCommitTag = -1;
    return result;
}

FileDatastore::FileEntry *FileDatastore::findEntry(Family family, int n, int commitTag, const Texts &texts) {
    if (inSave) {
        // a save only writes: its files are not yet what they will hold
        errorStream << texts.couldNotOpen;
        return nullptr;
    }
    if (commitTag != currentCommitTag) {
        int closed = closeFiles();
        currentCommitTag = commitTag;
        if (closed < 0)
            return nullptr;  // records of the previous commit tag were lost
    }

    int sized = (family == IDs) ? resizeInt(n) : resizeDouble(n);
    auto &files = theFiles[family];
    auto it = files.find(EntryKey(n, commitTag));
    if (it == files.end()) {
        if (sized < 0) {
            errorStream << texts.resizeNew;
            return nullptr;
        }
        it = files.emplace(EntryKey(n, commitTag), FileEntry()).first;
    } else if (it->second.file != nullptr) {
        return &it->second;
    } else if (sized < 0) {
        errorStream << texts.resizeReopen;
        return nullptr;
    }
    if (openFile(family, n, commitTag, it->second) < 0) {
        errorStream << texts.couldNotOpen;
        return nullptr;
    }
    return &it->second;
}

bool FileDatastore::readAt(FileEntry &entry, int64_t offset, size_t recordSize) {
    if (entry.position != offset || entry.lastWasWrite) {
        if (fseeko(entry.file, offset, SEEK_SET) != 0) {
            entry.position = -1;
            return false;
        }
    }
    entry.lastWasWrite = false;
    if (fread(buffer.get(), recordSize, 1, entry.file) != 1) {
        clearerr(entry.file);
        entry.position = -1;
        return false;
    }
    entry.position = offset + static_cast<int64_t>(recordSize);
    return true;
}

bool FileDatastore::writeAt(FileEntry &entry, int64_t offset, size_t recordSize) {
    if (entry.position != offset || !entry.lastWasWrite) {
        if (fseeko(entry.file, offset, SEEK_SET) != 0) {
            entry.position = -1;
            return false;
        }
    }
    entry.lastWasWrite = true;
    if (fwrite(buffer.get(), recordSize, 1, entry.file) != 1 || ferror(entry.file)) {
        entry.position = -1;
        return false;
    }
    entry.position = offset + static_cast<int64_t>(recordSize);
    return true;
}

// Reads the tag of every record once (for a file this datastore has not written itself).
bool FileDatastore::learnTags(FileEntry &entry, size_t recordSize) {
    entry.tags.clear();
    entry.recordSize = recordSize;
    for (int64_t offset = 4; offset + static_cast<int64_t>(recordSize) <= entry.fileEnd;
         offset += static_cast<int64_t>(recordSize)) {
        if (!readAt(entry, offset, recordSize))
            return false;
        int tag;
        memcpy(&tag, buffer.get(), 4);
        entry.tags.push_back(tag);
    }
    entry.tagsKnown = true;
    return true;
}

// Offset of the record with this tag, from the tags known by position: the record after the
// last one touched first, then the others, without reading the file. -1 when the file holds
// none. With load the record is read into the buffer.
int64_t FileDatastore::findRecord(FileEntry &entry, int dbTag, size_t recordSize, bool load) {
    if (!entry.readOnly && (entry.tagsKnown || learnTags(entry, recordSize)) && entry.recordSize == recordSize) {
        const size_t n = entry.tags.size();
        size_t index = n;
        if (entry.nextIndex < n && entry.tags[entry.nextIndex] == dbTag)
            index = entry.nextIndex;
        else
            for (size_t i = 0; i < n; i++)
                if (entry.tags[i] == dbTag) {
                    index = i;
                    break;
                }
        if (index == n)
            return -1;
        entry.nextIndex = index + 1;
        int64_t offset = 4 + static_cast<int64_t>(index * recordSize);
        if (load && !readAt(entry, offset, recordSize))
            return -1;
        return offset;
    }
    return scanRecord(entry, dbTag, recordSize);
}

// The search of a file read-only: the record at the stream position first, then a scan.
int64_t FileDatastore::scanRecord(FileEntry &entry, int dbTag, size_t recordSize) {
    int tag;
    int64_t pos = entry.position;
    if (pos >= 4 && pos < entry.fileEnd && readAt(entry, pos, recordSize)) {
        memcpy(&tag, buffer.get(), 4);
        if (tag == dbTag)
            return pos;
    }
    for (int64_t offset = 4; offset < entry.fileEnd; offset += static_cast<int64_t>(recordSize)) {
        if (!readAt(entry, offset, recordSize))
            return -1;
        memcpy(&tag, buffer.get(), 4);
        if (tag == dbTag)
            return offset;
    }
    return -1;
}

// Where a record with this tag goes: at the end for a tag above the file's largest, else
// where the tag already lies, else at the end. Call before the payload is put in the buffer.
int64_t FileDatastore::placeRecord(FileEntry &entry, int dbTag, size_t recordSize) {
    int64_t offset = -1;
    if (entry.maxDbTag < dbTag)
        entry.maxDbTag = dbTag;
    else
        offset = findRecord(entry, dbTag, recordSize, false);
    if (offset >= 0)
        return offset;
    // a new record at the end
    if (entry.tagsKnown && entry.recordSize == recordSize) {
        entry.tags.push_back(dbTag);
        entry.nextIndex = entry.tags.size();
    } else if (entry.fileEnd == 4) {
        entry.tags.assign(1, dbTag);
        entry.recordSize = recordSize;
        entry.tagsKnown = true;
        entry.nextIndex = 1;
    }
    return entry.fileEnd;
}

int FileDatastore::putRecord(FileEntry &entry, int dbTag, int64_t offset, size_t recordSize, const char *writeError) {
    memcpy(buffer.get(), &dbTag, 4);
    if (!writeAt(entry, offset, recordSize)) {
        errorStream << writeError;
        return -1;
    }
    if (offset >= entry.fileEnd)
        entry.fileEnd = offset + static_cast<int64_t>(recordSize);
    return 0;
}

namespace {
const FileDatastore::Texts sendIDTexts = {"FileDatastore::sendID() - failed in resizeInt()\n",
                           "FileDatastore::sendID() - failed in resizeInt()\n",
                           "FileDatastore::sendID() - out of memory\n",
                           "FileDatastore::sendID() - could not open file\n", nullptr};
const FileDatastore::Texts recvIDTexts = {"FileDatastore::recvID() - failed in resizeInt()\n",
                           "FileDatastore::recvID() - failed in resizeInt()\n",
                           "FileDatastore::recvID() - out of memory\n",
                           "FileDatastore::recvID() - could not open file\n", "FileDatastore::recvID() - failed\n"};
const FileDatastore::Texts sendVectorTexts = {"FileDatastore::sendVector() - failed in resizeInt()\n",
                               "FileDatastore::sendVector() - failed in resizeInt()\n",
                               "FileDatastore::sendVector() - out of memory\n",
                               "FileDatastore::sendVector() - could not open file\n", nullptr};
const FileDatastore::Texts recvVectorTexts = {"FileDatastore::recvVectrix() - failed in resizeDouble()\n",
                               "FileDatastore::recvVectrix() - failed in resizeInt()\n",
                               "FileDatastore::recvVectrix() - out of memory\n",
                               "FileDatastore::recvVectrix() - could not open file\n",
                               "FileDatastore::recvVector() - failed\n"};
const FileDatastore::Texts sendMatrixTexts = {"FileDatastore::sendMatrix() - failed in resizeInt()\n",
                               "FileDatastore::sendMatrix() - failed in resizeInt()\n",
                               "FileDatastore::sendMatrix() - out of memory\n",
                               "FileDatastore::sendMatrix() - could not open file\n", nullptr};
const FileDatastore::Texts recvMatrixTexts = {"FileDatastore::recvMatrix() - failed in resizeDouble()\n",
                               "FileDatastore::recvMatrix() - failed in resizeInt()\n",
                               "FileDatastore::recvMatrix() - out of memory\n",
                               "FileDatastore::recvMatrix() - could not open file\n",
                               "FileDatastore::recvMatrix() - failed\n"};
}  // namespace

// One record of the family's n entries under dbTag: appended to the file being saved, or written
// in its place in the record file; fill(payload) writes the entries after the tag.
template <class Fill>
int FileDatastore::sendRecord(Family family, int n, int dbTag, int commitTag, const Texts &texts,
                              const char *writeError, Fill fill) {
    size_t recordSize = recordBytes(family, n);
    if (inSave) {
        // storeLastTag is still the store's largest tag as the save began: finishSave raises it
        if (dbTag > saveOwnTags && dbTag <= storeLastTag) {
            refuseForeignTag(family, n, dbTag, commitTag);
            return -1;
        }
        FileEntry *entry = saveEntry(family, n, commitTag, texts);
        if (entry == nullptr || !firstWriteInSave(*entry, family, n, dbTag))
            return -1;
        char *payload = appendRecord(*entry, dbTag, recordSize, writeError);
        if (payload == nullptr)
            return -1;
        fill(payload);
        return 0;
    }
    FileEntry *entry = findEntry(family, n, commitTag, texts);
    if (entry == nullptr)
        return -1;
    int64_t offset = placeRecord(*entry, dbTag, recordSize);
    fill(buffer.get() + 4);
    return putRecord(*entry, dbTag, offset, recordSize, writeError);
}

int FileDatastore::sendID(int dbTag, int commitTag, const ID &theID, ChannelAddress *) {
    int n = theID.Size();
    return sendRecord(IDs, n, dbTag, commitTag, sendIDTexts, "FileDatastore::sendID() - error writing to file\n",
                      [&theID, n](char *payload) {
                          if (n > 0)
                              memcpy(payload, &theID(0), 4 * static_cast<size_t>(n));
                      });
}

int FileDatastore::recvID(int dbTag, int commitTag, ID &theID, ChannelAddress *) {
    int n = theID.Size();
    FileEntry *entry = findEntry(IDs, n, commitTag, recvIDTexts);
    if (entry == nullptr)
        return -1;
    size_t recordSize = 4 + 4 * static_cast<size_t>(n);
    if (findRecord(*entry, dbTag, recordSize, true) < 0) {
        errorStream << recvIDTexts.notFound;
        return -1;
    }
    const int *payload = reinterpret_cast<const int *>(buffer.get() + 4);
    for (int i = 0; i < n; i++)
        theID(i) = payload[i];
    return 0;
}

// Doubles follow a 4-byte tag, so they are copied bytewise rather than through a double*.
int FileDatastore::sendVector(int dbTag, int commitTag, const Vector &theVector, ChannelAddress *) {
    int n = theVector.Size();
    return sendRecord(VECs, n, dbTag, commitTag, sendVectorTexts,
                      "FileDatastore::sendVector() - error writing to file\n", [&theVector, n](char *payload) {
                          if (n > 0)
                              memcpy(payload, &theVector(0), 8 * static_cast<size_t>(n));
                      });
}

int FileDatastore::recvVector(int dbTag, int commitTag, Vector &theVector, ChannelAddress *) {
    int n = theVector.Size();
    FileEntry *entry = findEntry(VECs, n, commitTag, recvVectorTexts);
    if (entry == nullptr)
        return -1;
    size_t recordSize = 4 + 8 * static_cast<size_t>(n);
    if (findRecord(*entry, dbTag, recordSize, true) < 0) {
        errorStream << recvVectorTexts.notFound;
        return -1;
    }
    if (n > 0)
        memcpy(&theVector(0), buffer.get() + 4, 8 * static_cast<size_t>(n));
    return 0;
}

// Entries column by column, the order in which a Matrix stores them.
int FileDatastore::sendMatrix(int dbTag, int commitTag, const Matrix &theMatrix, ChannelAddress *) {
    int rows = theMatrix.noRows(), cols = theMatrix.noCols();
    return sendRecord(MATs, rows * cols, dbTag, commitTag, sendMatrixTexts,
                      "FileDatastore::sendMatrix() - error writing to file\n",
                      [&theMatrix, rows, cols](char *payload) {
                          for (int j = 0; j < cols; j++)
                              for (int i = 0; i < rows; i++, payload += 8)
                                  memcpy(payload, &theMatrix(i, j), 8);
                      });
}

int FileDatastore::recvMatrix(int dbTag, int commitTag, Matrix &theMatrix, ChannelAddress *) {
    int rows = theMatrix.noRows(), cols = theMatrix.noCols();
    int n = rows * cols;
    FileEntry *entry = findEntry(MATs, n, commitTag, recvMatrixTexts);
    if (entry == nullptr)
        return -1;
    size_t recordSize = 4 + 8 * static_cast<size_t>(n);
    if (findRecord(*entry, dbTag, recordSize, true) < 0) {
        errorStream << recvMatrixTexts.notFound;
        return -1;
    }
    const char *payload = buffer.get() + 4;
    for (int j = 0; j < cols; j++)
        for (int i = 0; i < rows; i++, payload += 8)
            memcpy(&theMatrix(i, j), payload, 8);
    return 0;
}

int FileDatastore::sendMsg(int, int, const Message &, ChannelAddress *) {
    errorStream << "FileDatastore::sendMsg() - not yet implemented\n";
    return -1;
}

int FileDatastore::recvMsg(int, int, Message &, ChannelAddress *) {
    errorStream << "FileDatastore::recvMsg() - not yet implemented\n";
    return -1;
}

int FileDatastore::recvMsgUnknownSize(int, int, Message &, ChannelAddress *) {
    errorStream << "FileDatastore::recvMsgUnknownSize() - not yet implemented\n";
    return -1;
}

// A tag at or below the largest, or any tag once they did not rise: against a sorted copy of the
// tags written.
bool FileDatastore::checkWriteInSave(FileEntry &entry, Family family, int n, int dbTag) {
    if (entry.maxDbTag < dbTag) {
        entry.writtenTags.push_back(dbTag);
        return true;
    }
    std::vector<int> &keys = entry.writtenTags;
    if (entry.tagsRising) {
        keys.assign(entry.tags.begin(), entry.tags.end());
        entry.tagsRising = false;
    }
    auto it = std::lower_bound(keys.begin(), keys.end(), dbTag);
    if (it != keys.end() && *it == dbTag) {
        errorStream << "FileDatastore - " << dataBase.c_str() << ": record written twice in one save: "
                    << fileName(family, n, entry.saveCommit).c_str() << " database tag " << dbTag << "\n";
        return false;
    }
    keys.insert(it, dbTag);
    return true;
}

// The records of the listed file that this save did not write (those of objects saved under
// another commit tag into a shared file, or of a part the save left unchanged) follow this
// save's own, in the order they had.
int FileDatastore::copyUnwritten(Family family, const EntryKey &key, FileEntry &entry) {
    const int n = key.first;
    const size_t recordSize = recordBytes(family, n);
    // the tags this save wrote, sorted
    const size_t numWritten = entry.tags.size();
    const int *writtenBegin = entry.tagsRising ? entry.tags.data() : entry.writtenTags.data();
    const int *writtenEnd = writtenBegin + (entry.tagsRising ? numWritten : entry.writtenTags.size());
    auto unwritten = [&](int tag) { return !std::binary_search(writtenBegin, writtenEnd, tag); };
    if (entry.listedTagsKnown) {
        // the usual re-save: every record written again, in the same order
        if (entry.listedTags.size() == numWritten &&
            std::equal(entry.listedTags.begin(), entry.listedTags.end(), entry.tags.begin()))
            return 0;
        if (std::find_if(entry.listedTags.begin(), entry.listedTags.end(), unwritten) == entry.listedTags.end())
            return 0;
    }
    // the copies go on the list of tags: the tags written are kept apart from it
    if (entry.tagsRising) {
        entry.writtenTags.assign(entry.tags.begin(), entry.tags.end());
        entry.tagsRising = false;
    }
    writtenBegin = entry.writtenTags.data();
    writtenEnd = writtenBegin + entry.writtenTags.size();
    const std::string name = recordName(family, n, key.second);
    if (((family == IDs) ? resizeInt(n) : resizeDouble(n)) < 0)
        return -1;
    auto listed = storedFiles.find(name);
    const std::string path = listed != storedFiles.end() ? pathOf(name, false) : std::string();
    FILE *from = path.empty() ? nullptr : fopen(path.c_str(), "rb");
    bool ok = from != nullptr;
    const int64_t length = ok ? listed->second.length : 0;
    const size_t count = ok ? static_cast<size_t>((length - 4) / static_cast<int64_t>(recordSize)) : 0;
    // with the tags known only the records to copy are read, else the file is read through once
    bool sequential = false;
    for (size_t i = 0; ok && i < count; i++) {
        if (entry.listedTagsKnown && (i >= entry.listedTags.size() || !unwritten(entry.listedTags[i]))) {
            sequential = false;
            continue;
        }
        if (!sequential && fseeko(from, 4 + static_cast<int64_t>(i * recordSize), SEEK_SET) != 0) {
            ok = false;
            break;
        }
        sequential = true;
        int tag = 0;
        ok = fread(buffer.get(), recordSize, 1, from) == 1;
        if (!ok)
            break;
        memcpy(&tag, buffer.get(), 4);
        if (!unwritten(tag))
            continue;
        char *payload = appendRecord(entry, tag, recordSize, "");
        if (payload == nullptr) {
            ok = false;
            break;
        }
        memcpy(payload, buffer.get() + 4, recordSize - 4);
    }
    if (from != nullptr)
        fclose(from);
    if (!ok) {
        errorStream << "FileDatastore - " << dataBase.c_str() << ": could not copy the records of file "
                    << fileName(family, n, key.second).c_str() << "\n";
        return -1;
    }
    return 0;
}

// A save that completed its records becomes the store's by one rename of the manifest, which
// names every file by its own name with its length and CRC-32; the files the save wrote beside
// their names then take them (bringToNames). A save that did not complete leaves the store as it
// was: every file it wrote is removed, and every object that sent less because it had sent
// before sends all again, to what is now a new channel.
int FileDatastore::finishSave(int result, int commitTag) {
    bool ok = result == commitTag;
    std::vector<std::string> &toRename = renameScratch;
    toRename.clear();
    for (auto &file : saveFiles) {
        if (!ok)
            break;
        FileEntry &entry = theFiles[file.first][file.second];
        if (entry.role == Replacing && copyUnwritten(file.first, file.second, entry) < 0)
            ok = false;
    }
    for (auto &file : saveFiles) {
        FileEntry &entry = theFiles[file.first][file.second];
        if (!closeSaveFile(entry, ok) && ok) {
            errorStream << "FileDatastore - " << dataBase.c_str() << ": could not write file "
                        << pathOf(recordName(file.first, file.second.first, file.second.second), entry.side).c_str()
                        << "\n";
            ok = false;
        }
    }
    bool manifestChanged = false;
    if (ok) {
        manifestChanged = true;
        for (auto &file : saveFiles) {
            FileEntry &entry = theFiles[file.first][file.second];
            std::string name = recordName(file.first, file.second.first, file.second.second);
            auto listed = storedFiles.find(name);
            if (listed != storedFiles.end())
                listed->second = entry.written;
            else
                storedFiles.emplace(name, entry.written);
            if (entry.side)
                toRename.push_back(std::move(name));
        }
        storedCommits.insert(commitTag);
        storeLastTag = std::max(storeLastTag, getLastDbTag());
        if (writeManifest() < 0)
            ok = false;
    }
    for (auto &file : saveFiles) {
        FileEntry &entry = theFiles[file.first][file.second];
        if (ok) {
            entry.known = entry.written;
        } else {
            remove(pathOf(recordName(file.first, file.second.first, file.second.second), entry.side).c_str());
            if (entry.role == Replacing) {
                entry.tags.swap(entry.listedTags);
                entry.tagsKnown = entry.listedTagsKnown;
            } else {
                entry.tagsKnown = false;
            }
        }
        entry.listedTags.clear();
        entry.listedTagsKnown = false;
        entry.role = NotInSave;
        entry.lastCapacity = entry.outCapacity;
        spareBuffers.emplace_back(std::move(entry.out), entry.outCapacity);
        entry.outCapacity = 0;
    }
    saveFiles.clear();
    for (LastEntry &last : lastEntry)
        last = LastEntry();
    if (ok)
        bringToNames(toRename);
    if (!ok) {
        if (manifestChanged) {
            manifestRead = false;
            manifestText.clear();
            readManifest(false);  // the manifest on disk is still the last completed save's
        }
        renewSerialNumber();
        if (result >= 0)
            result = -1;
    }
    return result;
}

// After the manifest's switch, each file the save wrote beside its name (<file>.new) is renamed
// over the file of that name, which held the earlier save. A kill between these steps leaves files
// of both saves under the names, and the manifest's sums tell which: a restore reads a file whose
// own sum is not the manifest's from its .new file, and the next save settles them. A rename that fails leaves the save complete, with the same state.
void FileDatastore::bringToNames(const std::vector<std::string> &toRename) {
    bool settled = true;
    std::string name;
    for (const std::string &file : toRename) {
        name = pathOf(file, false);
        if (!replaceFile(pathOf(file, true), name)) {
            errorStream << "FileDatastore - " << dataBase.c_str() << ": could not rename file " << name.c_str()
                        << replacementSuffix << " to " << name.c_str() << "; the next save completes it\n";
            settled = false;
        }
    }
    namesSettled = settled;
}

// The file of the earlier save is removed first: a rename over an existing file makes some file
// systems write the new one out at once (ext4), which would cost a save far more than its own
// writes. A kill between the two leaves the name empty and the new records beside it, which the
// manifest's sums find.
bool FileDatastore::replaceFile(const std::string &from, const std::string &to) {
    if (unlink(to.c_str()) != 0 && errno != ENOENT)
        return false;
    return rename(from.c_str(), to.c_str()) == 0;
}

// A save interrupted after its manifest was written but before a rebuilt file took its name left
// that file as <name>.new: it is renamed now. A .new file that does not match the manifest is what
// a save interrupted before its manifest left, and is removed. Every listed file then holds its
// records under its own name.
int FileDatastore::settleReplacements() {
    std::string side;
    for (const auto &kv : storedFiles) {
        side = dataBase;
        side += '.';
        side += kv.first;
        side += replacementSuffix;
        if (access(side.c_str(), F_OK) != 0)
            continue;
        const std::string name = side.substr(0, side.size() - strlen(replacementSuffix));
        StoredFile sum{0, 0};
        const bool current = checksumFile(side, sum) && sum == kv.second;
        if (current ? !replaceFile(side, name) : remove(side.c_str()) != 0) {
            errorStream << "FileDatastore - " << dataBase.c_str() << ": could not replace file " << name.c_str()
                        << " by " << side.c_str() << "\n";
            return -1;
        }
    }
    namesSettled = true;
    return 0;
}

int FileDatastore::commitState(int commitTag) {
    if (lockStore(true) < 0)
        return -1;
    // another process may have saved since: start from the store as it is now
    if (closeFiles() < 0 || readManifest(false) < 0 ||
        (!namesSettled && settleReplacements() < 0)) {
        unlockStore();
        return -1;
    }
    saveFiles.clear();
    for (LastEntry &last : lastEntry)
        last = LastEntry();
    if (storeId.empty())
        storeId = newStoreId();  // a new store
    // every tag this save hands out is above those of the store's other saves
    auto own = ownTagsOfStores().find(storeId);
    saveOwnTags = own != ownTagsOfStores().end() ? own->second : 0;
    raiseLastDbTag(storeLastTag);
    inSave = true;
    int result = FE_Datastore::commitState(commitTag);
    inSave = false;
    result = finishSave(result, commitTag);
    if (result == commitTag)
        claimTags(getLastDbTag(), false);
    unlockStore();
    return result;
}

int FileDatastore::restoreState(int commitTag) {
    if (lockStore(false) < 0)
        return -1;
    int result = 0;
    if (closeFiles() < 0 || readManifest(true) < 0) {
        result = -1;
    } else if (storedCommits.count(commitTag) == 0) {
        errorStream << "FileDatastore - " << dataBase.c_str() << ": commit tag " << commitTag
                    << " is not in the store\n";
        result = -1;
    } else {
        verifiedFiles.clear();
        inRestore = true;
        result = FE_Datastore::restoreState(commitTag);
        inRestore = false;
        if (result >= 0)
            claimTags(storeLastTag, lastRestoreRebuilt());
        closeFiles();
        // the entries describe the store as read; a later save reopens and rereads them
        for (auto &family : theFiles)
            family.clear();
    }
    unlockStore();
    return result;
}

std::string_view FileDatastore::shortName(const std::string &name) const {
    std::string_view view(name);
    return name.size() > dataBase.size() ? view.substr(dataBase.size() + 1) : view;
}

namespace {
const char *const manifestMagic = "tremvale-file-datastore";

// A name the manifest may list: IDs., VECs. or MATs., a size and a commit tag, nothing else (a
// save renames and removes files by these names, so none may lead out of the store).
bool isRecordFileName(const char *name) {
    const char *rest = nullptr;
    for (const char *family : {"IDs.", "VECs.", "MATs."})
        if (strncmp(name, family, strlen(family)) == 0)
            rest = name + strlen(family);
    if (rest == nullptr)
        return false;
    for (int field = 0; field < 2; field++) {
        if (*rest == '-')
            rest++;
        if (!isdigit(static_cast<unsigned char>(*rest)))
            return false;
        while (isdigit(static_cast<unsigned char>(*rest)))
            rest++;
        if (field == 0 && *rest++ != '.')
            return false;
    }
    return *rest == '\0';
}

const char *hostByteOrder() {
    const uint32_t one = 1;
    unsigned char first;
    memcpy(&first, &one, 1);
    return first == 1 ? "little-endian" : "big-endian";
}
}  // namespace

namespace {
// The manifest's words and numbers, read as the C library's scanf reads them: blanks skipped,
// a word up to the next blank (at most max characters), a literal word matched.
struct ManifestReader {
    const char *at;
    const char *end;
    void skipSpace() {
        while (at < end && isspace(static_cast<unsigned char>(*at)))
            at++;
    }
    bool word(std::string &w, size_t max) {
        skipSpace();
        const char *begin = at;
        while (at < end && !isspace(static_cast<unsigned char>(*at)) && static_cast<size_t>(at - begin) < max)
            at++;
        w.assign(begin, at);
        return at > begin;
    }
    bool literal(const char *text) {
        skipSpace();
        const size_t n = strlen(text);
        if (static_cast<size_t>(end - at) < n || memcmp(at, text, n) != 0)
            return false;
        at += n;
        return true;
    }
    bool integer(long long &value) {
        skipSpace();
        const char *p = at;
        const bool negative = p < end && *p == '-';
        if (p < end && (*p == '-' || *p == '+'))
            p++;
        if (p == end || !isdigit(static_cast<unsigned char>(*p)))
            return false;
        unsigned long long v = 0;
        for (; p < end && isdigit(static_cast<unsigned char>(*p)); p++) {
            if (v > (static_cast<unsigned long long>(LLONG_MAX) - (*p - '0')) / 10)
                return false;
            v = 10 * v + static_cast<unsigned long long>(*p - '0');
        }
        at = p;
        value = negative ? -static_cast<long long>(v) : static_cast<long long>(v);
        return true;
    }
};

void appendNumber(std::string &text, long long value) {
    char digits[24];
    const auto done = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, done.ptr);
}
}  // namespace

// -1 (with its message) for a manifest of another format or byte order, or one that cannot
// be read; no manifest at all is an empty store, which a restore refuses. A manifest whose
// bytes are the ones this datastore last read or wrote is not parsed again. Quiet leaves the
// messages out.
int FileDatastore::readManifest(bool mustExist, bool quiet) {
    const std::string name = dataBase + ".MANIFEST";
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const bool absent = errno == ENOENT;
        storedFiles.clear();
        storedCommits.clear();
        storeId.clear();
        storeLastTag = 0;
        manifestRead = false;
        if (absent && !mustExist)
            return 0;
        if (!quiet) {
            if (absent)
                errorStream << "FileDatastore - " << dataBase.c_str() << ": nothing has been saved here (no file "
                            << name.c_str() << ")\n";
            else
                errorStream << "FileDatastore - " << dataBase.c_str() << ": file " << name.c_str() << " is damaged\n";
        }
        return -1;
    }
    std::string &text = manifestScratch;
    text.clear();
    bool readable = true;
    for (;;) {
        const size_t at = text.size();
        text.resize(at + 4096);
        const ssize_t got = read(fd, &text[at], 4096);
        if (got < 0 && errno == EINTR) {
            text.resize(at);
            continue;
        }
        text.resize(at + static_cast<size_t>(got > 0 ? got : 0));
        if (got <= 0) {
            readable = got == 0;
            break;
        }
    }
    close(fd);
    if (readable && manifestRead && text == manifestText)
        return 0;
    const int result = readable ? parseManifest(text, quiet) : -1;
    if (!readable && !quiet)
        errorStream << "FileDatastore - " << dataBase.c_str() << ": file " << name.c_str() << " is damaged\n";
    manifestRead = result == 0;
    if (manifestRead)
        manifestText.swap(text);
    else
        manifestText.clear();
    return result;
}

int FileDatastore::parseManifest(const std::string &text, bool quiet) {
    storedFiles.clear();
    storedCommits.clear();
    storeId.clear();
    storeLastTag = 0;
    ManifestReader in{text.data(), text.data() + text.size()};
    std::string magic, order;
    long long version = 0, intSize = 0, doubleSize = 0;
    int got = 0;
    if (in.word(magic, 63)) {
        got = 1;
        if (in.integer(version)) {
            got = 2;
            if (in.literal("byte-order") && in.word(order, 31)) {
                got = 3;
                if (in.literal("int") && in.integer(intSize)) {
                    got = 4;
                    if (in.literal("double") && in.integer(doubleSize))
                        got = 5;
                }
            }
        }
    }
    if (got != 5 || magic != manifestMagic || version != storeFormat || order != hostByteOrder() || intSize != 4 ||
        doubleSize != 8) {
        if (!quiet) {
            if (got < 1 || magic != manifestMagic)
                errorStream << "FileDatastore - " << dataBase.c_str() << ": store format "
                            << (got >= 1 ? magic.c_str() : "?") << " ("
                            << (got >= 3 ? order.c_str() : "unknown byte order") << ") cannot be read by this program\n";
            else
                errorStream << "FileDatastore - " << dataBase.c_str() << ": store format "
                            << static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, version)))
                            << " (" << (got >= 3 ? order.c_str() : "unknown byte order")
                            << ") cannot be read by this program"
                            << (got >= 2 && version >= 1 && version < storeFormat
                                    ? ": an earlier build wrote it, whose records differ from those of format "
                                    : ", which reads format ")
                            << storeFormat << "\n";
        }
        return -1;
    }
    namesSettled = false;  // a manifest this datastore did not write: a save may have stopped after it
    std::string word, file;
    bool damaged = false, ended = false, identified = false;
    long long lastTag = -1;
    while (!damaged && in.word(word, 15)) {
        if (word == "commit") {
            long long tag;
            if (!in.integer(tag) || tag < INT_MIN || tag > INT_MAX)
                damaged = true;
            else
                storedCommits.insert(static_cast<int>(tag));
        } else if (word == "file") {
            long long length, crc;
            if (!in.word(file, 4095) || !in.integer(length) || !in.integer(crc) || length < 4 || crc < 0 ||
                crc > 0xffffffffLL) {
                damaged = true;
                break;
            }
            if (!isRecordFileName(file.c_str())) {
                damaged = true;
                break;
            }
            storedFiles[file] = StoredFile{static_cast<int64_t>(length), static_cast<uint32_t>(crc)};
        } else if (word == "store") {
            identified = in.word(storeId, 64);
            damaged = !identified;
        } else if (word == "last-tag") {
            damaged = !in.integer(lastTag) || lastTag < 0 || lastTag > INT_MAX;
        } else if (word == "end") {
            ended = true;
            break;
        } else {
            damaged = true;
        }
    }
    if (damaged || !ended || !identified || lastTag < 0) {
        storedFiles.clear();
        storedCommits.clear();
        storeId.clear();
        storeLastTag = 0;
        if (!quiet)
            errorStream << "FileDatastore - " << dataBase.c_str() << ": file " << dataBase.c_str()
                        << ".MANIFEST is damaged\n";
        return -1;
    }
    storeLastTag = static_cast<int>(lastTag);
    return 0;
}

int FileDatastore::writeManifest() {
    std::string &text = manifestScratch;
    text.clear();
    text += manifestMagic;
    text += ' ';
    appendNumber(text, storeFormat);
    text += "\nbyte-order ";
    text += hostByteOrder();
    text += " int 4 double 8\nstore ";
    text += storeId;
    text += "\nlast-tag ";
    appendNumber(text, storeLastTag);
    text += '\n';
    for (int tag : storedCommits) {
        text += "commit ";
        appendNumber(text, tag);
        text += '\n';
    }
    for (const auto &kv : storedFiles) {
        text += "file ";
        text += kv.first;
        text += ' ';
        appendNumber(text, kv.second.length);
        text += ' ';
        appendNumber(text, kv.second.crc);
        text += '\n';
    }
    text += "end\n";
    const std::string name = dataBase + ".MANIFEST";
    const std::string temporary = name + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        errorStream << "FileDatastore - " << dataBase.c_str() << ": could not write file " << temporary.c_str()
                    << "\n";
        return -1;
    }
    bool ok = writeAll(fd, text.data(), text.size()) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (!ok || rename(temporary.c_str(), name.c_str()) != 0) {
        remove(temporary.c_str());
        errorStream << "FileDatastore - " << dataBase.c_str() << ": could not write file " << name.c_str() << "\n";
        return -1;
    }
    manifestText.swap(text);
    manifestRead = true;
    return 0;
}

bool FileDatastore::checksumFile(const std::string &name, StoredFile &sum) {
    FILE *f = fopen(name.c_str(), "rb");
    if (f == nullptr)
        return false;
    uint32_t crc = 0;
    int64_t length = 0;
    bool ok = true;
    for (;;) {
        size_t got = fread(buffer.get(), 1, static_cast<size_t>(bufferBytes), f);
        if (got > 0) {
            crc = libdeflate_crc32(crc, buffer.get(), got);
            length += static_cast<int64_t>(got);
        }
        if (got < static_cast<size_t>(bufferBytes)) {
            ok = ferror(f) == 0;
            break;
        }
    }
    fclose(f);
    sum = StoredFile{length, static_cast<uint32_t>(crc)};
    return ok;
}

// The file's length and CRC-32 against the manifest, once per restore: the file, or else its .new
// file (a save stopped among its renames).
std::string FileDatastore::verifiedFile(const std::string &name) {
    auto known = verifiedFiles.find(name);
    if (known != verifiedFiles.end())
        return known->second;
    auto it = storedFiles.find(shortName(name));
    std::string source;
    StoredFile sum{0, 0};
    if (it != storedFiles.end()) {
        if (checksumFile(name, sum) && sum == it->second) {
            source = name;
        } else if (checksumFile(name + replacementSuffix, sum) && sum == it->second) {
            source = name + replacementSuffix;
        }
    }
    if (source.empty()) {
        errorStream << "FileDatastore - " << dataBase.c_str() << ": file " << name.c_str() << " is damaged\n";
        return source;
    }
    verifiedFiles.emplace(name, source);
    return source;
}

// A save locks the store exclusively, a restore shares it. A store whose lock file cannot be
// made (a read-only copy) is read without a lock.
int FileDatastore::lockStore(bool exclusive) {
    unlockStore();
    std::string name = dataBase + ".LOCK";
    lockFd = exclusive ? open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644) : open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (lockFd < 0) {
        if (!exclusive)
            return 0;
        cannotOpen(name, errno);
        return -1;
    }
    int rc;
    do
        rc = flock(lockFd, exclusive ? LOCK_EX : LOCK_SH);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        close(lockFd);
        lockFd = -1;
        if (!exclusive)
            return 0;
        cannotOpen(name, error);
        return -1;
    }
    return 0;
}

void FileDatastore::unlockStore() {
    if (lockFd >= 0) {
        flock(lockFd, LOCK_UN);
        close(lockFd);
        lockFd = -1;
    }
}

// A table name may not leave the data base's directory nor name one of its record files.
bool FileDatastore::isTableName(const char *tableName) {
    return !(tableName == nullptr || tableName[0] == '\0' || strchr(tableName, '/') != nullptr ||
             strstr(tableName, "..") != nullptr || strcmp(tableName, "MANIFEST") == 0 ||
             strcmp(tableName, "LOCK") == 0 || strncmp(tableName, "MANIFEST.", 9) == 0 ||
             strncmp(tableName, "IDs.", 4) == 0 || strncmp(tableName, "VECs.", 5) == 0 ||
             strncmp(tableName, "MATs.", 5) == 0);
}

std::string FileDatastore::tablePath(const char *tableName) const {
    if (!isTableName(tableName))
        return std::string();
    return dataBase + "." + tableName;
}

int FileDatastore::createTable(const char *tableName, int numColumns, char *columns[]) {
    std::string name = tablePath(tableName);
    FILE *f = name.empty() ? nullptr : fopen(name.c_str(), "w");
    if (f == nullptr) {
        errorStream << "FileDatastore::insertData - failed to open file: "
                    << (name.empty() ? (tableName != nullptr ? tableName : "") : name.c_str()) << "\n";
        return -1;
    }
    for (int i = 0; i < numColumns; i++)
        fprintf(f, "%s\t", columns[i]);
    fputs("\n", f);
    return fclose(f) == 0 ? 0 : -1;
}

int FileDatastore::insertData(const char *tableName, char *[], int, const Vector &data) {
    std::string name = tablePath(tableName);
    FILE *f = name.empty() ? nullptr : fopen(name.c_str(), "a");
    if (f == nullptr) {
        errorStream << "FileDatastore::insertData - failed to open file: "
                    << (name.empty() ? (tableName != nullptr ? tableName : "") : name.c_str()) << "\n";
        return -1;
    }
    for (int i = 0; i < data.Size(); i++)
        fprintf(f, "%.16e\t", data(i));
    fputs("\n", f);
    return fclose(f) == 0 ? 0 : -1;
}

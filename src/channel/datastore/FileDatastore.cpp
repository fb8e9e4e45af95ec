#include "channel/datastore/FileDatastore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/types.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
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
const char *const infix[3] = {".IDs.", ".VECs.", ".MATs."};
constexpr int initialDoubles = 1024;
}

const char *const FileDatastore::replacementSuffix = ".new";

FileDatastore::FileDatastore(const char *name, Domain &theDomain, FEM_ObjectBroker &theBroker)
    : FE_Datastore(theDomain, theBroker), inRestore(false), lockFd(-1), dataBase(name != nullptr ? name : ""),
      currentCommitTag(-1), inSave(false), bufferBytes(0) {
    growBuffer(4 + 8 * static_cast<int64_t>(initialDoubles));
}

FileDatastore::~FileDatastore() {
    // Every path that writes ends with a successful commitState, which wrote the headers.
    for (auto &family : theFiles)
        for (auto &kv : family)
            if (kv.second.file != nullptr)
                fclose(kv.second.file);
    unlockStore();
}

size_t FileDatastore::recordBytes(Family family, int n) {
    return 4 + (family == IDs ? 4 : 8) * static_cast<size_t>(n);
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
    if (inSave) {
        const bool first = entry.role == NotInSave;
        if (openForSave(name, entry, recordBytes(family, n)) < 0)
            return -1;
        if (first)
            saveFiles.emplace_back(family, EntryKey(n, commitTag));
        return 0;
    }
    FILE *f = fopen(name.c_str(), "r+b");
    if (f == nullptr)
        f = fopen(name.c_str(), "w+b");
    if (f == nullptr) {
        errorStream << "FATAL - FileDatastore::openFile() - could not open file " << name.c_str() << "\n";
        entry.file = nullptr;
        return -1;
    }
    int64_t length = (fseeko(f, 0, SEEK_END) == 0) ? static_cast<int64_t>(ftello(f)) : -1;
    if (length != 0 && length != -1) {
        int header = 0;
        if (length < 4 || fseeko(f, 0, SEEK_SET) != 0 || fread(&header, 4, 1, f) != 1) {
            errorStream << "FATAL - FileDatastore::openFile() - could not open file " << name.c_str() << "\n";
            fclose(f);
            entry.file = nullptr;
            return -1;
        }
        entry.maxDbTag = header;
        entry.fileEnd = length;
    } else {
        int header = 0;
        if (fseeko(f, 0, SEEK_SET) != 0 || fwrite(&header, 4, 1, f) != 1) {
            errorStream << "FATAL - FileDatastore::openFile() - could not open file " << name.c_str() << "\n";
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

// A save begins every file it writes empty: a file the manifest does not list under its own
// name, a listed one as <name>.new beside it. A file reopened within the save (the commit tag
// changed in between) is the one the save began, as long as the save left it.
int FileDatastore::openForSave(const std::string &name, FileEntry &entry, size_t recordSize) {
    if (entry.role != NotInSave) {
        const std::string target = entry.role == Replacing ? name + replacementSuffix : name;
        FILE *f = fopen(target.c_str(), "r+b");
        if (f == nullptr || fseeko(f, 0, SEEK_END) != 0 || static_cast<int64_t>(ftello(f)) != entry.fileEnd) {
            if (f != nullptr)
                fclose(f);
            errorStream << "FATAL - FileDatastore::openFile() - could not open file " << target.c_str() << "\n";
            entry.file = nullptr;
            return -1;
        }
        entry.file = f;
        entry.position = -1;
        entry.lastWasWrite = true;
        return 0;
    }
    auto listed = storedFiles.find(shortName(name));
    const bool replacing = listed != storedFiles.end();
    const std::string target = replacing ? name + replacementSuffix : name;
    FILE *f = fopen(target.c_str(), "w+b");
    const int header = 0;
    if (f == nullptr || fwrite(&header, 4, 1, f) != 1) {
        if (f != nullptr) {
            fclose(f);
            remove(target.c_str());
        }
        errorStream << "FATAL - FileDatastore::openFile() - could not open file " << target.c_str() << "\n";
        entry.file = nullptr;
        return -1;
    }
    entry.file = f;
    entry.readOnly = false;
    entry.fileEnd = 4;
    entry.maxDbTag = -1;
    entry.position = 4;
    entry.lastWasWrite = true;
    if (replacing) {
        // what this datastore knows of the listed file holds only for the version it knew
        entry.listedTagsKnown = entry.tagsKnown && entry.recordSize == recordSize && entry.known == listed->second;
        entry.listedTags.swap(entry.tags);
        entry.tags.reserve(entry.listedTags.size());
    }
    entry.tags.clear();
    entry.tagsKnown = true;
    entry.recordSize = recordSize;
    entry.nextIndex = 0;
    entry.writtenTags.clear();
    entry.role = replacing ? Replacing : NewFile;
    return 0;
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
    if (entry.role != NotInSave) {
        // a save writes each record once, into a file it began empty
        if (entry.maxDbTag < dbTag)
            entry.maxDbTag = dbTag;
        entry.tags.push_back(dbTag);
        entry.nextIndex = entry.tags.size();
        return entry.fileEnd;
    }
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

int FileDatastore::sendID(int dbTag, int commitTag, const ID &theID, ChannelAddress *) {
    int n = theID.Size();
    FileEntry *entry = findEntry(IDs, n, commitTag, sendIDTexts);
    if (entry == nullptr)
        return -1;
    size_t recordSize = 4 + 4 * static_cast<size_t>(n);
    if (!firstWriteInSave(*entry, IDs, n, dbTag))
        return -1;
    int64_t offset = placeRecord(*entry, dbTag, recordSize);
    int *payload = reinterpret_cast<int *>(buffer.get() + 4);
    for (int i = 0; i < n; i++)
        payload[i] = theID(i);
    return putRecord(*entry, dbTag, offset, recordSize, "FileDatastore::sendID() - error writing to file\n");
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
    FileEntry *entry = findEntry(VECs, n, commitTag, sendVectorTexts);
    if (entry == nullptr)
        return -1;
    size_t recordSize = 4 + 8 * static_cast<size_t>(n);
    if (!firstWriteInSave(*entry, VECs, n, dbTag))
        return -1;
    int64_t offset = placeRecord(*entry, dbTag, recordSize);
    if (n > 0)
        memcpy(buffer.get() + 4, &theVector(0), 8 * static_cast<size_t>(n));
    return putRecord(*entry, dbTag, offset, recordSize, "FileDatastore::sendVector() - error writing to file\n");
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
    int n = rows * cols;
    FileEntry *entry = findEntry(MATs, n, commitTag, sendMatrixTexts);
    if (entry == nullptr)
        return -1;
    size_t recordSize = 4 + 8 * static_cast<size_t>(n);
    if (!firstWriteInSave(*entry, MATs, n, dbTag))
        return -1;
    int64_t offset = placeRecord(*entry, dbTag, recordSize);
    char *payload = buffer.get() + 4;
    for (int j = 0; j < cols; j++)
        for (int i = 0; i < rows; i++, payload += 8)
            memcpy(payload, &theMatrix(i, j), 8);
    return putRecord(*entry, dbTag, offset, recordSize, "FileDatastore::sendMatrix() - error writing to file\n");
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

bool FileDatastore::firstWriteInSave(FileEntry &entry, Family family, int n, int dbTag) {
    if (!inSave)
        return true;
    std::vector<int> &keys = entry.writtenTags;
    if (keys.empty() || keys.back() < dbTag) {
        keys.push_back(dbTag);  // the usual case: tags are written in rising order
        return true;
    }
    auto it = std::lower_bound(keys.begin(), keys.end(), dbTag);
    if (it != keys.end() && *it == dbTag) {
        errorStream << "FileDatastore - " << dataBase.c_str() << ": record written twice in one save: "
                    << fileName(family, n, currentCommitTag).c_str() << " database tag " << dbTag << "\n";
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
    const std::vector<int> &written = entry.writtenTags;
    auto unwritten = [&](int tag) { return !std::binary_search(written.begin(), written.end(), tag); };
    if (entry.listedTagsKnown &&
        std::find_if(entry.listedTags.begin(), entry.listedTags.end(), unwritten) == entry.listedTags.end())
        return 0;  // the usual re-save: every record written again
    const std::string name = fileName(family, n, key.second);
    if (((family == IDs) ? resizeInt(n) : resizeDouble(n)) < 0)
        return -1;
    if (entry.file == nullptr && openForSave(name, entry, recordSize) < 0)
        return -1;
    auto listed = storedFiles.find(shortName(name));
    FILE *from = fopen(name.c_str(), "rb");
    bool ok = from != nullptr && listed != storedFiles.end();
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
        const int64_t at = placeRecord(entry, tag, recordSize);
        ok = putRecord(entry, tag, at, recordSize, "") == 0;
    }
    if (from != nullptr)
        fclose(from);
    if (!ok) {
        errorStream << "FileDatastore - " << dataBase.c_str() << ": could not copy the records of file "
                    << name.c_str() << "\n";
        return -1;
    }
    return 0;
}

// A save that completed its records becomes the store's by one rename of the manifest; each
// rebuilt file then takes its listed file's name. A save that did not leaves the store as it
// was: every file it wrote is removed, and every object that sent less because it had sent
// before sends all again, to what is now a new channel.
int FileDatastore::finishSave(int result, int commitTag) {
    bool ok = result == commitTag;
    for (auto &file : saveFiles) {
        if (!ok)
            break;
        FileEntry &entry = theFiles[file.first][file.second];
        if (entry.role == Replacing && copyUnwritten(file.first, file.second, entry) < 0)
            ok = false;
    }
    if (closeFiles() < 0)
        ok = false;
    bool manifestChanged = false;
    std::string name, target;
    if (ok) {
        manifestChanged = true;
        for (auto &file : saveFiles) {
            FileEntry &entry = theFiles[file.first][file.second];
            name = fileName(file.first, file.second.first, file.second.second);
            target = name;
            if (entry.role == Replacing)
                target += replacementSuffix;
            // the sum of what the files hold, read back in large blocks
            if (!checksumFile(target, entry.written)) {
                errorStream << "FileDatastore - " << dataBase.c_str() << ": could not write file " << target.c_str()
                            << "\n";
                ok = false;
                break;
            }
            auto listed = storedFiles.find(shortName(name));
            if (listed != storedFiles.end())
                listed->second = entry.written;
            else
                storedFiles.emplace(std::string(shortName(name)), entry.written);
        }
    }
    if (ok) {
        storedCommits.insert(commitTag);
        if (writeManifest() < 0)
            ok = false;
    }
    for (auto &file : saveFiles) {
        FileEntry &entry = theFiles[file.first][file.second];
        name = fileName(file.first, file.second.first, file.second.second);
        target = name;
        if (entry.role == Replacing)
            target += replacementSuffix;
        if (ok) {
            // The manifest already holds the new contents: until this rename, a restore reads
            // the .new file and the next save completes the rename.
            if (entry.role == Replacing && rename(target.c_str(), name.c_str()) != 0)
                errorStream << "FileDatastore - " << dataBase.c_str() << ": could not replace file " << name.c_str()
                            << " by " << target.c_str() << "\n";
            entry.known = entry.written;
        } else {
            remove(target.c_str());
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
    }
    saveFiles.clear();
    if (!ok) {
        if (manifestChanged)
            readManifest(false);  // the manifest on disk is still the last completed save's
        renewSerialNumber();
        if (result >= 0)
            result = -1;
    }
    return result;
}

// A save interrupted after its manifest was written but before a rebuilt file took its
// listed name left that file as <name>.new: it is renamed now. A .new file that does not
// match the manifest is what a save interrupted before its manifest left, and is removed.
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
        if (current ? rename(side.c_str(), name.c_str()) != 0 : remove(side.c_str()) != 0) {
            errorStream << "FileDatastore - " << dataBase.c_str() << ": could not replace file " << name.c_str()
                        << " by " << side.c_str() << "\n";
            return -1;
        }
    }
    return 0;
}

int FileDatastore::commitState(int commitTag) {
    if (lockStore(true) < 0)
        return -1;
    // another process may have saved since: start from the store as it is now
    if (closeFiles() < 0 || readManifest(false) < 0 || settleReplacements() < 0) {
        unlockStore();
        return -1;
    }
    saveFiles.clear();
    inSave = true;
    int result = FE_Datastore::commitState(commitTag);
    inSave = false;
    result = finishSave(result, commitTag);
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
constexpr int manifestVersion = 1;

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

// -1 (with its message) for a manifest of another format or byte order, or one that cannot
// be read; no manifest at all is an empty store, which a restore refuses.
int FileDatastore::readManifest(bool mustExist) {
    storedFiles.clear();
    storedCommits.clear();
    std::string name = dataBase + ".MANIFEST";
    FILE *f = fopen(name.c_str(), "r");
    if (f == nullptr) {
        if (errno == ENOENT && !mustExist)
            return 0;
        errorStream << "FileDatastore - " << dataBase.c_str() << ": file " << name.c_str() << " is damaged\n";
        return -1;
    }
    char magic[64] = "", order[32] = "";
    int version = 0, intSize = 0, doubleSize = 0;
    int got = fscanf(f, "%63s %d byte-order %31s int %d double %d", magic, &version, order, &intSize, &doubleSize);
    if (got != 5 || strcmp(magic, manifestMagic) != 0 || version != manifestVersion ||
        strcmp(order, hostByteOrder()) != 0 || intSize != 4 || doubleSize != 8) {
        if (got < 1 || strcmp(magic, manifestMagic) != 0)
            errorStream << "FileDatastore - " << dataBase.c_str() << ": store format " << (got >= 1 ? magic : "?")
                        << " (" << (got >= 3 ? order : "unknown byte order") << ") cannot be read by this program\n";
        else
            errorStream << "FileDatastore - " << dataBase.c_str() << ": store format " << version << " ("
                        << (got >= 3 ? order : "unknown byte order") << ") cannot be read by this program\n";
        fclose(f);
        return -1;
    }
    char word[16] = "", file[4096];
    bool damaged = false;
    while (fscanf(f, "%15s", word) == 1) {
        if (strcmp(word, "commit") == 0) {
            int tag;
            if (fscanf(f, "%d", &tag) != 1) {
                damaged = true;
                break;
            }
            storedCommits.insert(tag);
        } else if (strcmp(word, "file") == 0) {
            long long length;
            unsigned long crc;
            if (fscanf(f, "%4095s %lld %lu", file, &length, &crc) != 3 || length < 4 || !isRecordFileName(file)) {
                damaged = true;
                break;
            }
            storedFiles[file] = StoredFile{static_cast<int64_t>(length), static_cast<uint32_t>(crc)};
        } else if (strcmp(word, "end") == 0) {
            break;
        } else {
            damaged = true;
            break;
        }
    }
    if (strcmp(word, "end") != 0)
        damaged = true;
    fclose(f);
    if (damaged) {
        storedFiles.clear();
        storedCommits.clear();
        errorStream << "FileDatastore - " << dataBase.c_str() << ": file " << name.c_str() << " is damaged\n";
        return -1;
    }
    return 0;
}

int FileDatastore::writeManifest() {
    std::string name = dataBase + ".MANIFEST";
    std::string temporary = name + ".tmp";
    FILE *f = fopen(temporary.c_str(), "w");
    if (f == nullptr) {
        errorStream << "FileDatastore - " << dataBase.c_str() << ": could not write file " << temporary.c_str()
                    << "\n";
        return -1;
    }
    fprintf(f, "%s %d\nbyte-order %s int 4 double 8\n", manifestMagic, manifestVersion, hostByteOrder());
    for (int tag : storedCommits)
        fprintf(f, "commit %d\n", tag);
    for (const auto &kv : storedFiles)
        fprintf(f, "file %s %lld %lu\n", kv.first.c_str(), static_cast<long long>(kv.second.length),
                static_cast<unsigned long>(kv.second.crc));
    fprintf(f, "end\n");
    bool ok = fflush(f) == 0 && fsync(fileno(f)) == 0 && !ferror(f);
    ok = fclose(f) == 0 && ok;
    if (!ok || rename(temporary.c_str(), name.c_str()) != 0) {
        remove(temporary.c_str());
        errorStream << "FileDatastore - " << dataBase.c_str() << ": could not write file " << name.c_str() << "\n";
        return -1;
    }
    return 0;
}

bool FileDatastore::checksumFile(const std::string &name, StoredFile &sum) {
    FILE *f = fopen(name.c_str(), "rb");
    if (f == nullptr)
        return false;
    uLong crc = crc32_z(0L, Z_NULL, 0);
    int64_t length = 0;
    bool ok = true;
    for (;;) {
        size_t got = fread(buffer.get(), 1, static_cast<size_t>(bufferBytes), f);
        if (got > 0) {
            crc = crc32_z(crc, reinterpret_cast<const Bytef *>(buffer.get()), got);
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

// The file's length and CRC-32 against the manifest, once per restore.
std::string FileDatastore::verifiedFile(const std::string &name) {
    auto known = verifiedFiles.find(name);
    if (known != verifiedFiles.end())
        return known->second;
    auto it = storedFiles.find(shortName(name));
    std::string source;
    StoredFile sum{0, 0};
    if (it != storedFiles.end()) {
        if (checksumFile(name, sum) && sum == it->second)
            source = name;
        else if (checksumFile(name + replacementSuffix, sum) && sum == it->second)
            source = name + replacementSuffix;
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
        errorStream << "FATAL - FileDatastore::openFile() - could not open file " << name.c_str() << "\n";
        return -1;
    }
    int rc;
    do
        rc = flock(lockFd, exclusive ? LOCK_EX : LOCK_SH);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        close(lockFd);
        lockFd = -1;
        if (!exclusive)
            return 0;
        errorStream << "FATAL - FileDatastore::openFile() - could not open file " << name.c_str() << "\n";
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

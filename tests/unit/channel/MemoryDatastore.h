#ifndef MemoryDatastore_h
#define MemoryDatastore_h

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "channel/Message.h"
#include "channel/datastore/FE_Datastore.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"

// A datastore whose records live in memory, keyed as the file database keys them (kind, size,
// commit tag, database tag), so that a test can forge any entry of a saved record and restore
// it. Several datastores may share one set of records: the second is another channel to the
// same store (a restore from it rebuilds the model).
class MemoryDatastore : public FE_Datastore {
  public:
    enum Kind { IDs, Vectors, Matrices };
    using Key = std::tuple<int, int, int, int>;  // kind, size, commit tag, database tag
    struct Records {
        std::map<Key, std::vector<int>> ints;
        std::map<Key, std::vector<double>> doubles;
    };

    MemoryDatastore(Domain &d, FEM_ObjectBroker &b, std::shared_ptr<Records> shared = nullptr)
        : FE_Datastore(d, b), records(shared != nullptr ? shared : std::make_shared<Records>()) {}
    std::shared_ptr<Records> records;

    // The stored entries of a record (null when there is none): forge them in place.
    int *ids(int dbTag, int commitTag, int size) { return data(records->ints, Key(IDs, size, commitTag, dbTag)); }
    double *vector(int dbTag, int commitTag, int size) {
        return data(records->doubles, Key(Vectors, size, commitTag, dbTag));
    }
    double *matrix(int dbTag, int commitTag, int size) {
        return data(records->doubles, Key(Matrices, size, commitTag, dbTag));
    }

    // A record moved to another size, cut or padded with zeros: what a forger who changes a
    // count does to the records that count sizes. False when there is no such record.
    bool reshape(Kind kind, int dbTag, int commitTag, int size, int newSize) {
        if (kind == IDs) {
            auto it = records->ints.find(Key(IDs, size, commitTag, dbTag));
            if (it == records->ints.end())
                return false;
            std::vector<int> r = it->second;
            records->ints.erase(it);
            r.resize(static_cast<size_t>(newSize));
            records->ints[Key(IDs, newSize, commitTag, dbTag)] = r;
            return true;
        }
        auto it = records->doubles.find(Key(kind, size, commitTag, dbTag));
        if (it == records->doubles.end())
            return false;
        std::vector<double> r = it->second;
        records->doubles.erase(it);
        r.resize(static_cast<size_t>(newSize));
        records->doubles[Key(kind, newSize, commitTag, dbTag)] = r;
        return true;
    }

    int sendMsg(int, int, const Message &, ChannelAddress * = nullptr) override { return -1; }
    int recvMsg(int, int, Message &, ChannelAddress * = nullptr) override { return -1; }
    int recvMsgUnknownSize(int, int, Message &, ChannelAddress * = nullptr) override { return -1; }
    int sendID(int dbTag, int commitTag, const ID &id, ChannelAddress * = nullptr) override {
        std::vector<int> &r = records->ints[Key(IDs, id.Size(), commitTag, dbTag)];
        r.resize(static_cast<size_t>(id.Size()));
        for (int i = 0; i < id.Size(); i++)
            r[i] = id(i);
        return 0;
    }
    int recvID(int dbTag, int commitTag, ID &id, ChannelAddress * = nullptr) override {
        const std::vector<int> *r = find(records->ints, Key(IDs, id.Size(), commitTag, dbTag));
        if (r == nullptr)
            return -1;
        for (int i = 0; i < id.Size(); i++)
            id(i) = (*r)[i];
        return 0;
    }
    int sendVector(int dbTag, int commitTag, const Vector &v, ChannelAddress * = nullptr) override {
        std::vector<double> &r = records->doubles[Key(Vectors, v.Size(), commitTag, dbTag)];
        r.resize(static_cast<size_t>(v.Size()));
        for (int i = 0; i < v.Size(); i++)
            r[i] = v(i);
        return 0;
    }
    int recvVector(int dbTag, int commitTag, Vector &v, ChannelAddress * = nullptr) override {
        const std::vector<double> *r = find(records->doubles, Key(Vectors, v.Size(), commitTag, dbTag));
        if (r == nullptr)
            return -1;
        for (int i = 0; i < v.Size(); i++)
            v(i) = (*r)[i];
        return 0;
    }
    int sendMatrix(int dbTag, int commitTag, const Matrix &m, ChannelAddress * = nullptr) override {
        const int rows = m.noRows(), cols = m.noCols();
        std::vector<double> &r = records->doubles[Key(Matrices, rows * cols, commitTag, dbTag)];
        r.resize(static_cast<size_t>(rows * cols));
        for (int j = 0; j < cols; j++)
            for (int i = 0; i < rows; i++)
                r[i + j * rows] = m(i, j);
        return 0;
    }
    int recvMatrix(int dbTag, int commitTag, Matrix &m, ChannelAddress * = nullptr) override {
        const int rows = m.noRows(), cols = m.noCols();
        const std::vector<double> *r = find(records->doubles, Key(Matrices, rows * cols, commitTag, dbTag));
        if (r == nullptr)
            return -1;
        for (int j = 0; j < cols; j++)
            for (int i = 0; i < rows; i++)
                m(i, j) = (*r)[i + j * rows];
        return 0;
    }

  private:
    template <class T>
    static std::vector<T> *find(std::map<Key, std::vector<T>> &m, const Key &k) {
        auto it = m.find(k);
        return it == m.end() ? nullptr : &it->second;
    }
    template <class T>
    static T *data(std::map<Key, std::vector<T>> &m, const Key &k) {
        std::vector<T> *r = find(m, k);
        return r == nullptr || r->empty() ? nullptr : r->data();
    }
};

#endif

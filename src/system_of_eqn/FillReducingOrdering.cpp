#include "system_of_eqn/FillReducingOrdering.h"

#include <algorithm>
#include <atomic>
#include <climits>

#include <metis.h>


FillReducingOrdering::FillReducingOrdering(int numVertex, const std::vector<int> &xadjacency,
                                           const std::vector<int> &adjacency)
    : n(numVertex), xadj(xadjacency), adj(adjacency), mask(numVertex, 0), work(numVertex, 0)
{
}

int FillReducingOrdering::degree(int v) const
{
    int d = 0;
    for (int k = xadj[v]; k < xadj[v + 1]; k++)
        if (mask[adj[k]] >= 0)
            d++;
    return d;
}

int FillReducingOrdering::rootedLevelStructure(int root, std::vector<int> &xls, std::vector<int> &ls)
{
    if ((int)xls.size() < n + 2)
        xls.resize(n + 2);
    if ((int)ls.size() < n)
        ls.resize(n);
    mask[root] = -1;
    ls[0] = root;
    int lvlend = 0, ccsize = 1, nlvl = 0;
    int lbegin;
    while (true) {
        lbegin = lvlend;
        lvlend = ccsize;
        xls[nlvl] = lbegin;
        for (int i = lbegin; i < lvlend; i++) {
            int node = ls[i];
            for (int k = xadj[node]; k < xadj[node + 1]; k++) {
                int nbr = adj[k];
                if (mask[nbr] >= 0) {
                    ls[ccsize++] = nbr;
                    mask[nbr] = -1;
                }
            }
        }
        if (ccsize - lvlend <= 0)
            break;
        nlvl++;
    }
    xls[nlvl + 1] = lvlend;
    for (int i = 0; i < ccsize; i++)
        mask[ls[i]] = 0;
    return nlvl;
}

int FillReducingOrdering::findPseudoPeripheralNode(int root, int &nlvl, std::vector<int> &xls,
                                                   std::vector<int> &ls)
{
    nlvl = rootedLevelStructure(root, xls, ls);
    int ccsize = xls[nlvl + 1];
    if (nlvl == 0 || nlvl == ccsize - 1)
        return root;
    while (true) {
        int jstrt = xls[nlvl];
        int mindeg = ccsize;
        int candidate = root;
        for (int j = jstrt; j < ccsize; j++) {
            int node = ls[j];
            int d = degree(node);
            if (d < mindeg) {
                candidate = node;
                mindeg = d;
            }
        }
        int newLevels = rootedLevelStructure(candidate, xls, ls);
        if (newLevels < nlvl) {
            nlvl = rootedLevelStructure(root, xls, ls);
            return root;
        }
        if (newLevels == nlvl)
            return candidate;
        nlvl = newLevels;
        root = candidate;
        if (nlvl >= ccsize - 1)
            return root;
    }
}

int FillReducingOrdering::findSeparator(int root, int *sep)
{
    std::vector<int> &xls = xlsWork, &ls = lsWork;
    int nlvl = 0;
    root = findPseudoPeripheralNode(root, nlvl, xls, ls);
    int ccsize = xls[nlvl + 1];
    if (nlvl <= 5) {
        for (int i = 0; i < ccsize; i++) {
            sep[i] = ls[i];
            mask[ls[i]] = -1;
        }
        return ccsize;
    }
    // middle level: the running size passes half of the vertices in levels 0..nlvl-1
    int half = xls[nlvl] / 2;
    int mid = 0;
    int sum = 0;
    while (mid < nlvl) {
        sum += xls[mid + 1] - xls[mid];
        if (sum >= half)
            break;
        mid++;
    }
    std::vector<char> &nextLevel = work;
    for (int i = xls[mid + 1]; i < xls[mid + 2]; i++)
        nextLevel[ls[i]] = 1;
    int count = 0;
    for (int i = xls[mid]; i < xls[mid + 1]; i++) {
        int node = ls[i];
        for (int k = xadj[node]; k < xadj[node + 1]; k++)
            if (nextLevel[adj[k]]) {
                sep[count++] = node;
                mask[node] = -1;
                break;
            }
    }
    for (int i = xls[mid + 1]; i < xls[mid + 2]; i++)
        nextLevel[ls[i]] = 0;
    return count;
}

void FillReducingOrdering::nestedDissectionOrder(std::vector<int> &perm)
{
    perm.assign(n, 0);
    std::fill(mask.begin(), mask.end(), 0);
    int count = 0;
    for (int i = 0; i < n; i++) {
        while (mask[i] >= 0 && count < n)
            count += findSeparator(i, perm.data() + count);
        if (count >= n)
            break;  // every equation has its place
    }
    std::reverse(perm.begin(), perm.end());
}

int FillReducingOrdering::rcmComponent(int root, int *perm)
{
    // breadth-first from the root, each new level sorted by increasing degree (stable)
    mask[root] = -1;
    perm[0] = root;
    int ccsize = 1;
    for (int i = 0; i < ccsize; i++) {
        int node = perm[i];
        int first = ccsize;
        for (int k = xadj[node]; k < xadj[node + 1]; k++) {
            int nbr = adj[k];
            if (mask[nbr] >= 0) {
                mask[nbr] = -1;
                perm[ccsize++] = nbr;
            }
        }
        std::stable_sort(perm + first, perm + ccsize,
                         [this](int a, int b) { return xadj[a + 1] - xadj[a] < xadj[b + 1] - xadj[b]; });
    }
    std::reverse(perm, perm + ccsize);
    return ccsize;
}

void FillReducingOrdering::rcmOrder(std::vector<int> &perm)
{
    perm.assign(n, 0);
    std::fill(mask.begin(), mask.end(), 0);
    std::vector<int> xls, ls;
    int count = 0;
    for (int i = 0; i < n; i++) {
        if (mask[i] < 0)
            continue;
        int nlvl = 0;
        int root = findPseudoPeripheralNode(i, nlvl, xls, ls);
        count += rcmComponent(root, perm.data() + count);
    }
}

bool FillReducingOrdering::metisNestedDissectionOrder(std::vector<int> &perm)
{
    if (n == 0) {
        perm.clear();
        return true;
    }
    static_assert(sizeof(idx_t) == sizeof(int), "METIS built with 32-bit indices");
    idx_t options[METIS_NOPTIONS];
    METIS_SetDefaultOptions(options);
    options[METIS_OPTION_NUMBERING] = 0;
    idx_t nvtxs = n;
    // METIS takes non-const arrays but does not write them
    std::vector<idx_t> xadjCopy(xadj.begin(), xadj.begin() + n + 1), adjCopy(adj.begin(), adj.begin() + xadj[n]);
    std::vector<idx_t> newToOld(n), oldToNew(n);
    if (adjCopy.empty())
        adjCopy.push_back(0);
    // METIS's "perm": row i of the reordered matrix is row perm[i] of the original (new -> old);
    // "iperm" its inverse
    int status = METIS_NodeND(&nvtxs, xadjCopy.data(), adjCopy.data(), nullptr, options, newToOld.data(),
                              oldToNew.data());
    if (status != METIS_OK)
        return false;
    perm.assign(newToOld.begin(), newToOld.end());
    return true;
}

// Multiple minimum degree (Liu 1985) on the quotient graph of eliminated elements and
// supervariables, with exact external degrees:
//   - each pass eliminates, in increasing degree, variables whose degree is at most
//     mdeg + delta and that no earlier elimination of the pass has reached (independent set);
//   - eliminating v forms the element Lv = (adjacent variables + variables of the adjacent
//     elements) \ {v}, which absorbs those elements;
//   - after the pass the degree of every reached variable is recomputed, and reached variables
//     with the same closed neighbourhood are merged into one supervariable.
// The numbering is the elimination order, each supervariable's members right after it.
//
// The factor's off-diagonal entries are known along the way: a supervariable of w members and
// external degree d eliminated adds w (w - 1) / 2 + w d of them, and every edge of the elimination
// graph left (w_u w_x for adjacent supervariables, w (w - 1) / 2 within one) is an entry of a
// column still to come, since the graph only gains edges. Their sum, exact after every pass, is a
// lower bound of the factor's size that grows to it; with a limit the elimination stops once the
// bound passes it.
int FillReducingOrdering::minimumDegreeOrder(std::vector<int> &perm, int delta,
                                             const std::atomic<long long> *fillLimit)
{
    perm.assign(n, 0);
    if (n == 0)
        return 0;
    enum Status { Variable, Element, Absorbed };
    std::vector<char> status(n, Variable);
    std::vector<std::vector<int>> varAdj(n), elemAdj(n), elemVars(n), members(n);
    std::vector<int> weight(n, 1), deg(n, 0), mark(n, 0);
    int tag = 0;
    for (int v = 0; v < n; v++) {
        varAdj[v].assign(adj.begin() + xadj[v], adj.begin() + xadj[v + 1]);
        deg[v] = (int)varAdj[v].size();
    }
    // degree lists: within one degree the vertex put in last comes out first (the head of Liu's
    // lists), so ties go to the most recently updated vertex
    std::vector<int> head(n + 1, -1), next(n, -1), prev(n, -1);
    std::vector<char> listed(n, 0);
    int minDegree = n;
    auto insertVertex = [&](int v) {
        int d = deg[v];
        prev[v] = -1;
        next[v] = head[d];
        if (head[d] != -1)
            prev[head[d]] = v;
        head[d] = v;
        listed[v] = 1;
        minDegree = std::min(minDegree, d);
    };
    auto eraseVertex = [&](int v) {
        if (!listed[v])
            return;
        if (prev[v] != -1)
            next[prev[v]] = next[v];
        else
            head[deg[v]] = next[v];
        if (next[v] != -1)
            prev[next[v]] = prev[v];
        listed[v] = 0;
    };
    auto clearLists = [&]() {
        std::fill(head.begin(), head.end(), -1);
        std::fill(listed.begin(), listed.end(), 0);
        minDegree = n;
    };
    for (int v = 0; v < n; v++)
        insertVertex(v);

    auto nextTag = [&]() {
        if (++tag == INT_MAX) {
            std::fill(mark.begin(), mark.end(), 0);
            tag = 1;
        }
        return tag;
    };
    // twice the entries: those of the eliminated columns, and the edges of the graph left, kept as
    // the sum of every supervariable's w d + w (w - 1)
    long long eliminatedEntries2 = 0, graphEdges2 = 0;
    std::vector<long long> edgeTerm(n, 0);
    auto setTerm = [&](int u) {
        long long t = (long long)weight[u] * deg[u] + (long long)weight[u] * (weight[u] - 1);
        graphEdges2 += t - edgeTerm[u];
        edgeTerm[u] = t;
    };
    auto dropTerm = [&](int u) {
        graphEdges2 -= edgeTerm[u];
        edgeTerm[u] = 0;
    };
    // Cleans the lists of the given variables and merges those with the same closed neighbourhood
    // (same elements, same variables) into one supervariable.
    std::vector<std::pair<long long, int>> keys;
    // sorted a with x put in equals sorted b with y put in (x not in a, y not in b)
    auto sameClosed = [](const std::vector<int> &a, int x, const std::vector<int> &b, int y) {
        if (a.size() != b.size())
            return false;
        size_t i = 0, j = 0;
        bool xDone = false, yDone = false;
        for (size_t k = 0; k <= a.size(); k++) {
            int u, v;
            if (!xDone && (i == a.size() || x < a[i])) {
                u = x;
                xDone = true;
            } else
                u = a[i++];
            if (!yDone && (j == b.size() || y < b[j])) {
                v = y;
                yDone = true;
            } else
                v = b[j++];
            if (u != v)
                return false;
        }
        return true;
    };
    auto mergeIndistinguishable = [&](const std::vector<int> &list) {
            keys.clear();
            for (int u : list) {
                if (status[u] != Variable)
                    continue;
                std::vector<int> &ea = elemAdj[u];
                ea.erase(std::remove_if(ea.begin(), ea.end(), [&](int e) { return status[e] != Element; }), ea.end());
                if (!std::is_sorted(ea.begin(), ea.end()))
                    std::sort(ea.begin(), ea.end());
                ea.erase(std::unique(ea.begin(), ea.end()), ea.end());
                std::vector<int> &va = varAdj[u];
                va.erase(std::remove_if(va.begin(), va.end(), [&](int w) { return status[w] != Variable; }), va.end());
                // the variable lists only shrink, so they stay as sorted as the graph gave them
                if (!std::is_sorted(va.begin(), va.end()))
                    std::sort(va.begin(), va.end());
                long long key = u;
                for (int e : ea)
                    key += e;
                for (int w : va)
                    key += w;
                keys.push_back({key, u});
            }
            std::sort(keys.begin(), keys.end());
            for (size_t a = 0; a < keys.size(); a++) {
                int i = keys[a].second;
                if (status[i] != Variable)
                    continue;
                for (size_t b = a + 1; b < keys.size() && keys[b].first == keys[a].first; b++) {
                    int j = keys[b].second;
                    if (status[j] != Variable || elemAdj[i] != elemAdj[j])
                        continue;
                    // closed neighbourhoods: varAdj[i] + i == varAdj[j] + j
                    if (!sameClosed(varAdj[i], i, varAdj[j], j))
                        continue;
                    weight[i] += weight[j];
                    dropTerm(j);
                    setTerm(i);
                    members[i].push_back(j);
                    members[i].insert(members[i].end(), members[j].begin(), members[j].end());
                    std::vector<int>().swap(members[j]);
                    status[j] = Absorbed;
                    std::vector<int>().swap(varAdj[j]);
                    std::vector<int>().swap(elemAdj[j]);
                }
            }
    };
    std::vector<int> everyVertex(n);
    for (int v = 0; v < n; v++)
        everyVertex[v] = v;
    mergeIndistinguishable(everyVertex);
    clearLists();
    for (int v = 0; v < n; v++) {
        if (status[v] != Variable)
            continue;
        int d = 0;
        for (int w : varAdj[v])
            if (status[w] == Variable)
                d += weight[w];
        deg[v] = d;
        insertVertex(v);
    }
    graphEdges2 = 0;
    for (int v = 0; v < n; v++) {
        edgeTerm[v] = 0;
        if (status[v] == Variable)
            setTerm(v);
    }

    int numbered = 0;
    std::vector<int> reached, eliminated;
    std::vector<int> mark2(n, 0);
    int tag2 = 0;
    std::vector<char> isReached(n, 0);
    std::vector<int> candidates;
    std::vector<int> cleanedIn(n, 0);
    int passNumber = 0;
    // an element's list without the variables gone since the last pass: cleaned once per pass,
    // the statuses staying as they are while the degrees are updated
    auto cleanElement = [&](int e) -> std::vector<int> & {
        std::vector<int> &vars = elemVars[e];
        if (cleanedIn[e] != passNumber) {
            cleanedIn[e] = passNumber;
            vars.erase(std::remove_if(vars.begin(), vars.end(), [&](int w) { return status[w] != Variable; }),
                       vars.end());
        }
        return vars;
    };
    std::vector<int> updated, groupElements, elementsStart(n, 0), elementsCount(n, 0), mark3(n, 0);
    std::vector<std::pair<unsigned long long, int>> grouped;
    int tag3 = 0;
    // d plus the weight of u's own neighbours not yet counted for u (marked t) nor covered by the
    // elements whose variables carry te (-1: none) nor in Lv (marked tL); u's list of neighbours
    // loses those gone or in Lv
    auto addOwnNeighbours = [&](int u, int tL, int t, int te, int d) {
        std::vector<int> &va = varAdj[u];
        size_t kept = 0;
        for (size_t k = 0; k < va.size(); k++) {
            int w = va[k];
            if (status[w] != Variable || mark2[w] == tL)
                continue;  // gone, or covered by the element Lv
            va[kept++] = w;
            if (mark3[w] != te && mark2[w] != t) {
                mark2[w] = t;
                d += weight[w];
            }
        }
        va.resize(kept);
        return d;
    };
    // the external degree of u in Lv (marked tL, weight wL): w(Lv) - w(u) plus the weight of the
    // variables of its other elements and of its own neighbours outside Lv
    auto externalDegree = [&](int u, int v, int tL, int wL) {
        int t = ++tag2;
        int d = wL - weight[u];
        for (int e : elemAdj[u]) {
            if (e == v)
                continue;
            for (int w : cleanElement(e))
                if (mark2[w] != tL && mark2[w] != t) {
                    mark2[w] = t;
                    d += weight[w];
                }
        }
        return addOwnNeighbours(u, tL, t, -1, d);
    };
    while (numbered < n) {
        passNumber++;
        while (minDegree < n && head[minDegree] == -1)
            minDegree++;
        int mdeg = minDegree;
        int limit = std::min(mdeg + delta, n);
        reached.clear();
        eliminated.clear();
        candidates.clear();
        for (int d = mdeg; d <= limit; d++)
            for (int v = head[d]; v != -1; v = next[v])
                candidates.push_back(v);
        for (int v : candidates) {
            if (status[v] != Variable || isReached[v])
                continue;
            // eliminate v: its element
            int t = nextTag();
            mark[v] = t;
            std::vector<int> &Lv = elemVars[v];
            Lv.clear();
            for (int w : varAdj[v])
                if (status[w] == Variable && mark[w] != t) {
                    mark[w] = t;
                    Lv.push_back(w);
                }
            for (int e : elemAdj[v]) {
                if (status[e] != Element)
                    continue;
                for (int w : elemVars[e])
                    if (status[w] == Variable && mark[w] != t) {
                        mark[w] = t;
                        Lv.push_back(w);
                    }
                status[e] = Absorbed;
                std::vector<int>().swap(elemVars[e]);
            }
            eliminatedEntries2 += 2 * (long long)weight[v] * deg[v] + (long long)weight[v] * (weight[v] - 1);
            dropTerm(v);
            eraseVertex(v);
            status[v] = Element;
            eliminated.push_back(v);
            perm[numbered++] = v;
            for (int m : members[v])
                perm[numbered++] = m;
            std::vector<int>().swap(varAdj[v]);
            std::vector<int>().swap(elemAdj[v]);
            for (int w : Lv) {
                if (!isReached[w]) {
                    isReached[w] = 1;
                    reached.push_back(w);
                    eraseVertex(w);
                }
                elemAdj[w].push_back(v);
            }
        }
        mergeIndistinguishable(reached);
        // Degrees, element by element (Liu's update): with the new element Lv marked once, a
        // variable u of Lv has degree w(Lv) - w(u) plus its neighbours outside Lv.
        for (int v : eliminated) {
            std::vector<int> &Lv = elemVars[v];
            size_t keep = 0;
            int wL = 0;
            for (size_t k = 0; k < Lv.size(); k++)
                if (status[Lv[k]] == Variable) {
                    Lv[keep++] = Lv[k];
                    wL += weight[Lv[k]];
                }
            Lv.resize(keep);
            // one stamp array for both tests: tL marks Lv, t the variables counted for u (Lv
            // holds u, so u never counts itself)
            int tL = ++tag2;
            for (int w : Lv)
                mark2[w] = tL;
            // The variables of Lv to update. Those next to other elements are grouped by the set of
            // them (many share it): the union of a set's variables outside Lv is weighed and marked
            // once for its whole group, each variable then adding its own neighbours outside both.
            updated.clear();
            grouped.clear();
            groupElements.clear();
            for (int u : Lv) {
                if (!isReached[u])
                    continue;
                isReached[u] = 0;
                updated.push_back(u);
                std::size_t first = groupElements.size();
                unsigned long long key = 0;
                for (int e : elemAdj[u])
                    if (e != v && status[e] == Element && !elemVars[e].empty()) {
                        groupElements.push_back(e);
                        key = (key ^ (unsigned long long)e) * 0x100000001b3ull;
                    }
                if (groupElements.size() == first) {
                    deg[u] = externalDegree(u, v, tL, wL);
                    continue;
                }
                elementsStart[u] = (int)first;
                elementsCount[u] = (int)(groupElements.size() - first);
                grouped.push_back({key, u});
            }
            std::sort(grouped.begin(), grouped.end());
            auto sameSet = [&](int a, int b) {
                return elementsCount[a] == elementsCount[b] &&
                       std::equal(groupElements.begin() + elementsStart[a],
                                  groupElements.begin() + elementsStart[a] + elementsCount[a],
                                  groupElements.begin() + elementsStart[b]);
            };
            for (std::size_t g = 0; g < grouped.size();) {
                int lead = grouped[g].second;
                int te = ++tag3, outside = 0;
                for (int i = 0; i < elementsCount[lead]; i++)
                    for (int w : cleanElement(groupElements[elementsStart[lead] + i]))
                        if (mark3[w] != te) {
                            mark3[w] = te;
                            if (mark2[w] != tL)
                                outside += weight[w];
                        }
                std::size_t end = g;
                for (; end < grouped.size() && grouped[end].first == grouped[g].first; end++) {
                    int u = grouped[end].second;
                    if (!sameSet(u, lead)) {
                        deg[u] = externalDegree(u, v, tL, wL);  // another set under the same key
                        continue;
                    }
                    deg[u] = addOwnNeighbours(u, tL, ++tag2, te, wL - weight[u] + outside);
                }
                g = end;
            }
            // back into the degree lists in the order of Lv (ties go to the last one put in)
            for (int u : updated) {
                setTerm(u);
                insertVertex(u);
            }
        }
        for (int u : reached)
            isReached[u] = 0;
        if (fillLimit != nullptr && numbered < n &&
            (eliminatedEntries2 + graphEdges2) / 2 > fillLimit->load(std::memory_order_relaxed))
            return 1;
    }
    return 0;
}

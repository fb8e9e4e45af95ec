#include "system_of_eqn/FillReducingOrdering.h"

#include <algorithm>

#include <suitesparse/amd.h>

#include "core/StandardStream.h"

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
        if (count >= n) {
            // progress note of the dissection, on the error stream (not mixed into script output)
            errorStream << "breaking out at i " << i << " nums " << count << " neqns " << n << "\n";
            break;
        }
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

int FillReducingOrdering::minimumDegreeOrder(std::vector<int> &perm)
{
    perm.assign(n, 0);
    if (n == 0)
        return 0;
    double control[AMD_CONTROL], info[AMD_INFO];
    amd_defaults(control);
    int status = amd_order(n, xadj.data(), adj.data(), perm.data(), control, info);
    if (status != AMD_OK && status != AMD_OK_BUT_JUMBLED) {
        for (int i = 0; i < n; i++)
            perm[i] = i;
        return -1;
    }
    return 0;
}

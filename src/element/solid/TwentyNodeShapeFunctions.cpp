/*
 * Evaluates the shape functions of a brick with 8 to 27 nodes, with their natural derivatives, and
 * tabulates those of the first 8 to 20 nodes at Gauss points. For one point the triquadratic
 * products of all 27 nodes come first; then centre, faces, edges and corners are corrected in that
 * order, each group reading values already finished. The tabulating function repeats this at each
 * point and copies the results into an array of fixed strides. The position table serves twice, as
 * node places and, scaled by a, as Gauss points.
 */
#include "element/solid/TwentyNodeShapeFunctions.h"

#include <cmath>

namespace {
// natural positions of the 27 nodes
const double position[27][3] = {
    {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1},
    {0, -1, -1},  {1, 0, -1},  {0, 1, -1}, {-1, 0, -1}, {0, -1, 1},  {1, 0, 1},  {0, 1, 1}, {-1, 0, 1},
    {-1, -1, 0},  {1, -1, 0},  {1, 1, 0},  {-1, 1, 0},  {1, 0, 0},   {0, 1, 0},  {0, 0, 1}, {-1, 0, 0},
    {0, -1, 0},   {0, 0, -1},  {0, 0, 0}};
// 0-based faces next to each edge (nodes 9..20) and edges and faces next to each corner
const int edgeFaces[12][2] = {{24, 25}, {20, 25}, {21, 25}, {23, 25}, {22, 24}, {20, 22},
                              {21, 22}, {22, 23}, {23, 24}, {20, 24}, {20, 21}, {21, 23}};
const int cornerEdges[8][3] = {{8, 11, 16},  {8, 9, 17},   {9, 10, 18},  {10, 11, 19},
                               {12, 15, 16}, {12, 13, 17}, {13, 14, 18}, {14, 15, 19}};
const int cornerFaces[8][3] = {{23, 24, 25}, {20, 24, 25}, {20, 21, 25}, {21, 23, 25},
                               {22, 23, 24}, {20, 22, 24}, {20, 21, 22}, {21, 22, 23}};

// one-dimensional factor of a node at p (-1, 0, +1) and its derivative at x
void factor1d(double p, double x, double &f, double &df) {
    // p is exactly -1, 0 or +1, so the half-way bounds pick the case without comparing doubles for
    // equality.
    if (p > 0.5) {
        f = 0.5 * (1.0 + x);
        df = 0.5;
    } else if (p < -0.5) {
        f = 0.5 * (1.0 - x);
        df = -0.5;
    } else {
        f = 1.0 - x * x;
        df = -2.0 * x;
    }
}
}  // namespace

void computeVariableNodeBrickShape(const double point[3], const int flags[27], double result[27][4]) {
    for (int p = 0; p < 27; p++) {
        double f[3], df[3];
        for (int d = 0; d < 3; d++)
            factor1d(position[p][d], point[d], f[d], df[d]);
        result[p][0] = df[0] * f[1] * f[2];
        result[p][1] = f[0] * df[1] * f[2];
        result[p][2] = f[0] * f[1] * df[2];
        result[p][3] = f[0] * f[1] * f[2];
    }
    for (int c = 0; c < 4; c++) {
        // An absent centre is zeroed before it is read, so the corrections below subtract nothing
        // for it. Absent faces and edges are likewise zeroed before the next group uses them.
        if (flags[26] == 0)
            result[26][c] = 0.0;
        const double centre = result[26][c];
        for (int p = 20; p < 26; p++) {
            result[p][c] -= 0.5 * centre;
            if (flags[p] == 0)
                result[p][c] = 0.0;
        }
        for (int e = 0; e < 12; e++) {
            const int p = 8 + e;
            result[p][c] -= 0.25 * centre + 0.5 * (result[edgeFaces[e][0]][c] + result[edgeFaces[e][1]][c]);
            if (flags[p] == 0)
                result[p][c] = 0.0;
        }
        for (int p = 0; p < 8; p++) {
            const double edges = result[cornerEdges[p][0]][c] + result[cornerEdges[p][1]][c] +
                                 result[cornerEdges[p][2]][c];
            const double faces = result[cornerFaces[p][0]][c] + result[cornerFaces[p][1]][c] +
                                 result[cornerFaces[p][2]][c];
            // With nodes 1-20 at the centre point, a corner starts at 0.125 and each edge at 0.25,
            // so the corner ends at 0.125 - 0.5 * 0.75 = -0.25; the sum 8 * -0.25 + 12 * 0.25 is
            // 1, as it must be.
            result[p][c] -= 0.125 * centre + 0.5 * edges + 0.25 * faces;
        }
    }
}

int computeTwentyNodeShapeFunctions(double *shape, double *weight, int numPoints, int numNodes) {
    weight[0] = 8.0;
    double a;
    if (numPoints == 8) {
        a = (2.0 / std::sqrt(3.0)) * 0.5;
        for (int j = 0; j < 8; j++)
            weight[j] = 1.0;
    } else if (numPoints == 27) {
        a = (2.0 * std::sqrt(0.6)) * 0.5;
        // The node order also sorts the points by weight: corners (5/9)^3, edges (5/9)^2 (8/9),
        // faces (5/9)(8/9)^2 and the centre (8/9)^3.
        for (int j = 0; j < 27; j++)
            weight[j] = j < 8 ? 125.0 / 729.0 : j < 20 ? 200.0 / 729.0 : j < 26 ? 320.0 / 729.0 : 512.0 / 729.0;
    } else {
        return -1;
    }
    if (numNodes < 8 || numNodes > 20)
        return -1;
    int flags[27];
    for (int p = 0; p < 27; p++)
        flags[p] = p < numNodes ? 1 : 0;
    double values[27][4];
    for (int j = 0; j < numPoints; j++) {
        const double point[3] = {a * position[j][0], a * position[j][1], a * position[j][2]};
        computeVariableNodeBrickShape(point, flags, values);
        // The strides stay 27 and 540 for smaller rules and node counts too; slots of unused
        // points and nodes are not written.
        for (int k = 0; k < numNodes; k++)
            for (int c = 0; c < 4; c++)
                shape[540 * c + 27 * k + j] = values[k][c];
    }
    return 0;
}

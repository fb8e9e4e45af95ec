/*
 * Turns velocity records on five planes of the DRM box into displacement, velocity and
 * acceleration at the nodes of boundary bricks. setUp checks the six files and loads the first
 * window of steps, prepareElements then fixes the grid points and weights of each brick, and
 * getBoundaryMotions interpolates in space and time. The window is shared by the bricks: the first
 * request that needs a later step moves it for the rest. The files are read strictly forward, so
 * the window cannot go back.
 */
#include "domain/pattern/drm/PlaneDRMInputHandler.h"

#include <cmath>
#include <new>

#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"
#include "domain/pattern/drm/GeometricBrickDecorator.h"

namespace {
// Labels 5a and 5b belong to the two files that together fill plane 4; a message about plane 4 as
// a whole uses 5a.
const char *fileLabel[6] = {"1", "2", "3", "4", "5a", "5b"};

// Face read for each plane (local node numbers) and the partner of every node on that face.
// Planes: 0 x = xmax, 1 x = xmin, 2 y = ymin, 3 y = ymax, 4 bottom.
const int planeFace[5][4] = {{1, 2, 5, 6}, {0, 3, 4, 7}, {0, 1, 4, 5}, {3, 2, 7, 6}, {0, 1, 2, 3}};
// The partner is the node across the brick from the plane: on plane 0 node 1 pairs with 0 and node
// 6 with 7. prepareElements gives both the same stencil, so the two arrays must keep matching
// order.
const int planePartner[5][4] = {{0, 3, 4, 7}, {1, 2, 5, 6}, {3, 2, 7, 6}, {0, 1, 4, 5}, {4, 5, 6, 7}};
}  // namespace

PlaneDRMInputHandler::PlaneDRMInputHandler(const std::vector<std::string> &names, double timeStep, int steps,
                                           const int planeGrids[15], int points5a, int points5b,
                                           const double bounds[6], const double elementSize[3],
                                           Mesh3DSubdomain *theMesh, int steps2Cache)
    : DRMInputHandler(timeStep, steps, bounds, theMesh), fileNames(names), grids{}, numPoints5a(points5a),
      numPoints5b(points5b), spacing{elementSize[0], elementSize[1], elementSize[2]}, stepsToCache(steps2Cache),
      firstStep(0), windowMoves(0) {
    for (int k = 0; k < 15; ++k) grids[k] = planeGrids[k];
    // A window of at least one step is assumed by the buffer sizes and by moveWindow, so smaller
    // values are raised to 1 here.
    if (stepsToCache < 1) {
        errorStream << " need steps_to_cache at least >=1 \n";
        stepsToCache = 1;
    }
}

PlaneDRMInputHandler::~PlaneDRMInputHandler() = default;

// File f (0..5) must hold numSteps + 3 steps of finite numbers; it is left rewound.
bool PlaneDRMInputHandler::checkFile(int f) {
    std::ifstream &in = streams[f];
    in.open(fileNames[f]);
    if (!in.is_open()) {
        errorStream << "WARNING DRMLoadPattern - Bad file " << fileLabel[f] << ": cannot open " << fileNames[f].c_str()
                    << "\n";
        return false;
    }
    long perStep = 3L * (f < 4 ? pointCount(f) : (f == 4 ? numPoints5a : numPoints5b));
    // getBoundaryMotions reaches two steps past step numSteps, so steps 0 to numSteps + 2 are
    // needed. With 100 points and 50 steps that is 300 * 53 = 15900 numbers; what follows them is
    // not looked at.
    long needed = perStep * (numSteps + 3L);
    std::string word;
    for (long k = 0; k < needed; ++k) {
        if (!(in >> word)) {
            errorStream << "WARNING DRMLoadPattern - Bad file " << fileLabel[f] << ": " << fileNames[f].c_str() << " holds "
                        << static_cast<double>(k) << " numbers, " << static_cast<double>(needed) << " wanted ("
                        << static_cast<double>(numSteps + 3L) << " steps of " << static_cast<double>(perStep) << ")\n";
            return false;
        }
        char *end = nullptr;
        double v = std::strtod(word.c_str(), &end);
        // The whole word must parse, so "1.5x" is refused, as are "nan" and "inf", which strtod
        // accepts. readSlot reads the same numbers later without checking them.
        if (end == word.c_str() || *end != '\0' || !std::isfinite(v)) {
            errorStream << "WARNING DRMLoadPattern - Bad file " << fileLabel[f] << ": " << fileNames[f].c_str()
                        << " value " << static_cast<double>(k + 1) << " '" << word.c_str() << "' is not a finite number\n";
            return false;
        }
    }
    // Reading the last word can leave the stream at end of file, so the flags are cleared before
    // it is rewound for readSlot.
    in.clear();
    in.seekg(0);
    return true;
}

bool PlaneDRMInputHandler::setUp() {
    // the record is read up to step numSteps + 2 and the cache holds stepsToCache + 4 steps
    if (numSteps < 1 || numSteps > maxSteps || stepsToCache > maxSteps) {
        errorStream << "WARNING DRMLoadPattern - numSteps " << numSteps << " and steps_to_cache " << stepsToCache
                    << " must lie between 1 and " << maxSteps << "\n";
        return false;
    }
    for (int p = 0; p < 5; ++p) {
        const long long n1 = grids[3 * p + 1], n2 = grids[3 * p + 2];
        // three numbers a point, counted in an int
        if (n1 >= 1 && n2 >= 1 && (n1 + 1) * (n2 + 1) > maxPoints) {
            errorStream << "WARNING DRMLoadPattern - Bad file " << fileLabel[p] << ": the grid of " << grids[3 * p + 1]
                        << " x " << grids[3 * p + 2] << " intervals has more than " << maxPoints << " points\n";
            return false;
        }
        // The first integer of each triple must equal the point count its intervals imply: 4 x 2
        // intervals need 5 * 3 = 15. The product is formed in long long, so it cannot overflow
        // before the test.
        if (n1 < 1 || n2 < 1 || grids[3 * p] != (n1 + 1) * (n2 + 1)) {
            errorStream << "WARNING DRMLoadPattern - Bad file " << fileLabel[p]
                        << ": the grid needs at least one interval along each axis\n";
            return false;
        }
    }
    // The bottom plane is split between two files, and readSlot switches from one to the other at
    // numPoints5a, so the two counts must fill the grid exactly.
    if (numPoints5a < 0 || numPoints5b < 0 || static_cast<long long>(numPoints5a) + numPoints5b != pointCount(4)) {
        errorStream << "WARNING DRMLoadPattern - files 5a and 5b hold " << numPoints5a << " + " << numPoints5b
                    << " points, the bottom grid has " << pointCount(4) << "\n";
        return false;
    }
    for (int f = 0; f < 6; ++f)
        if (!checkFile(f)) return false;
    try {
        for (int p = 0; p < 5; ++p) {
            // Values are stored by slot, then point, then component. The zero fill matters for
            // slot 0, which readSlot uses as the previous step when it fills slot 1.
            velocity[p].assign((static_cast<size_t>(stepsToCache) + 4) * 3 * pointCount(p), 0.0);
            displacement[p].assign(velocity[p].size(), 0.0);
        }
    } catch (const std::bad_alloc &) {
        // Swapping with an empty vector gives the memory back, which clear() alone need not do.
        for (int p = 0; p < 5; ++p) {
            std::vector<double>().swap(velocity[p]);
            std::vector<double>().swap(displacement[p]);
        }
        errorStream << "Error in memory allocations for DRM Load pattern, try smaller caching \n";
        return false;
    }
    // First fill: slot 0 is the zero step at -dt, slots 1 .. S + 3 record steps 0 .. S + 2.
    firstStep = 0;
    // Slot s holds record step firstStep + s - 1. The slots must be filled in rising order, since
    // each read takes the next numbers from the streams and adds to the displacement of the slot
    // before.
    for (int s = 1; s <= stepsToCache + 3; ++s) readSlot(s, s - 1);
    return true;
}

// Reads record step `step` into `slot` of every plane (zeros past the record's last step) and
// extends the displacement integral from the slot before.
void PlaneDRMInputHandler::readSlot(int slot, int step) {
    bool inRecord = step <= numSteps + 2;
    for (int p = 0; p < 5; ++p) {
        int n3 = 3 * pointCount(p);
        double *v = velocity[p].data() + static_cast<size_t>(slot) * n3;
        double *d = displacement[p].data() + static_cast<size_t>(slot) * n3;
        const double *vPrev = v - n3, *dPrev = d - n3;
        for (int k = 0; k < n3; ++k) {
            double value = 0.0;
            if (inRecord) {
                // Plane 4 takes its first numPoints5a points from file 5a and the rest from 5b;
                // the other planes have a file each.
                std::ifstream &in = streams[p < 4 ? p : (k < 3 * numPoints5a ? 4 : 5)];
                in >> value;
            }
            v[k] = value;
            // Trapezoidal rule: with dt 0.01 and velocities 2 then 4, the displacement grows by
            // 0.005 * 6 = 0.03. The slot before is read, so slot must be at least 1.
            d[k] = dPrev[k] + 0.5 * dt * (vPrev[k] + value);
        }
    }
}

// Slots S + 1 .. S + 3 become 0 .. 2 and S + 1 new steps follow them.
void PlaneDRMInputHandler::moveWindow() {
    int S = stepsToCache;
    for (int p = 0; p < 5; ++p) {
        size_t n3 = 3 * static_cast<size_t>(pointCount(p));
        // Rising order matters when S is 1: slots 2, 3, 4 move to 0, 1, 2, and slot 2 has to be
        // read before it is overwritten. The displacements move too, so the integral carries on
        // without a jump.
        for (int s = 0; s < 3; ++s)
            for (size_t k = 0; k < n3; ++k) {
                velocity[p][s * n3 + k] = velocity[p][(S + 1 + s) * n3 + k];
                displacement[p][s * n3 + k] = displacement[p][(S + 1 + s) * n3 + k];
            }
    }
    // With S = 10 and firstStep 0, slots 0 to 13 hold steps -1 to 12. After the move firstStep is
    // 11, slots 0 to 2 hold steps 10 to 12, and slots 3 to 13 read steps 13 to 23.
    firstStep += S + 1;
    for (int s = 3; s <= S + 3; ++s) readSlot(s, firstStep + s - 1);
    ++windowMoves;
}

// Grid cell of a node in plane p: the four corner points and their bilinear weights; the far
// edge of the grid uses the last cell. False when the node lies outside the grid.
bool PlaneDRMInputHandler::locatePoint(int p, const Vector &crd, int point[4], double weight[4]) const {
    int n1 = grids[3 * p + 1], n2 = grids[3 * p + 2];
    double x = crd(0), y = crd(1), z = crd(2), dx = spacing[0], dy = spacing[1], dz = spacing[2];
    double a, b, s1, s2;
    // a runs along a grid row and b across the rows. Rows start at the largest z on the side
    // planes and at the largest y on the bottom; outside planes 0 and 1, columns start at the
    // largest x. The grid's low corner is taken to be at coordinate zero.
    if (p <= 1) {
        a = y, b = n2 * dz - z, s1 = dy, s2 = dz;
    } else if (p <= 3) {
        a = n1 * dx - x, b = n2 * dz - z, s1 = dx, s2 = dz;
    } else {
        a = n1 * dx - x, b = n2 * dy - y, s1 = dx, s2 = dy;
    }
    double fi = std::floor(a / s1), fj = std::floor(b / s2);
    // Written as a negated test so that NaN is refused too, and done before the casts so that the
    // values fit an int.
    if (!(fi >= 0.0 && fi <= n1 && fj >= 0.0 && fj <= n2)) return false;
    int i = static_cast<int>(fi), j = static_cast<int>(fj);
    // Only a node exactly on the far edge is moved into the last cell. With n1 = 4, spacing 10 and
    // a = 40, i becomes 3 and r becomes (40 - 30) / 10 = 1, which puts the weight on the far
    // points.
    if (i == n1) {
        if (a != n1 * s1) return false;
        i = n1 - 1;
    }
    if (j == n2) {
        if (b != n2 * s2) return false;
        j = n2 - 1;
    }
    double r = (a - i * s1) / s1, s = (b - j * s2) / s2;
    int row = n1 + 1;
    // The corners go round the cell. With n1 = 4, i = 2 and j = 1 they are points 7, 8, 13 and 12;
    // r = 0.25 and s = 0.5 weight them 0.375, 0.125, 0.125 and 0.375, which sum to 1.
    point[0] = row * j + i;
    point[1] = row * j + i + 1;
    point[2] = row * (j + 1) + i + 1;
    point[3] = row * (j + 1) + i;
    weight[0] = (1.0 - r) * (1.0 - s);
    weight[1] = r * (1.0 - s);
    weight[2] = r * s;
    weight[3] = (1.0 - r) * s;
    return true;
}

bool PlaneDRMInputHandler::prepareElements(Domain *theDomain, const std::set<int> &elements) {
    GeometricBrickDecorator brick;
    brick.setDomain(theDomain);
    stencils.clear();
    for (int tag : elements) {
        Element *theEle = theDomain != nullptr ? theDomain->getElement(tag) : nullptr;
        if (theEle == nullptr) continue;
        brick.setBrick(theEle);
        // A brick on an edge or corner lies on several planes but gets one, the first match in
        // this order, so its eight nodes draw on a single plane's record.
        int plane;
        if (brick.isOnZMinFace(box))
            plane = 4;
        else if (brick.isOnYMaxFace(box))
            plane = 3;
        else if (brick.isOnYMinFace(box))
            plane = 2;
        else if (brick.isOnXMaxFace(box))
            plane = 0;
        else if (brick.isOnXMinFace(box))
            plane = 1;
        else {
            errorStream << " SHOULDNT SEE THIS \n";
            continue;
        }
        Stencil st{};
        st.plane = plane;
        Node **nodes = theEle->getNodes();
        for (int k = 0; k < 4; ++k) {
            int n = planeFace[plane][k], m = planePartner[plane][k];
            // The face test above has already found these four nodes present, so they can be read
            // without a null check.
            if (!locatePoint(plane, nodes[n]->getCoordinates(), st.point[n], st.weight[n])) {
                const Vector &c = nodes[n]->getCoordinates();
                errorStream << "WARNING DRMLoadPattern - node " << nodes[n]->getTag() << " (" << c(0) << ", "
                            << c(1) << ", " << c(2) << ") of element " << tag << " has no cell in the grid of file "
                            << fileLabel[plane] << "\n";
                return false;
            }
            for (int q = 0; q < 4; ++q) {
                st.point[m][q] = st.point[n][q];
                st.weight[m][q] = st.weight[n][q];
            }
        }
        stencils[tag] = st;
    }
    return true;
}

void PlaneDRMInputHandler::getBoundaryMotions(Element *theBrick, double time, Vector &U, Vector &V, Vector &A) {
    // Past the record U, V and A are left as the caller passed them, not set to zero; the same
    // holds for a brick without a stencil.
    if (time > numSteps * dt) return;
    auto found = stencils.find(theBrick->getTag());
    if (found == stencils.end()) {
        errorStream << " SHOULDNT SEE THIS \n";
        return;
    }
    const Stencil &st = found->second;

    // Record step k holds the time (1e-10 guards t/dt rounding down at a step); the window
    // must hold steps k - 1 .. k + 2, i.e. slots b .. b + 3 with b = k - firstStep.
    // the time is at most numSteps dt, so k lies in 0 .. numSteps but for round-off (and for a
    // step so small that the guard itself spans steps)
    const double step = std::floor((time + 1e-10) / dt);
    int k = 0;
    // The range is limited while still a double, because casting an out-of-range value to int is
    // undefined.
    if (step > 0.0) k = step < numSteps ? static_cast<int>(step) : numSteps;
    while (k - firstStep > stepsToCache) moveWindow();
    int b = k - firstStep;
    if (b < 0) b = 0;  // a time before the window (the window only moves forward)
    // Slot b + 1 holds step k, and x is the fraction of the step gone by. With dt 0.01, time 0.035
    // and firstStep 0, k and b are 3, slots 3 to 6 hold steps 2 to 5, and x is 0.5.
    double x = (time - (firstStep + b) * dt) / dt;
    x = x < 0.0 ? 0.0 : (x > 1.0 ? 1.0 : x);

    const size_t n3 = 3 * static_cast<size_t>(pointCount(st.plane));
    const double *vel = velocity[st.plane].data(), *disp = displacement[st.plane].data();
    const double h = 0.5 * dt, rate = 1.0 / (2.0 * dt);
    for (int n = 0; n < 8; ++n)
        for (int c = 0; c < 3; ++c) {
            double w[4] = {0.0, 0.0, 0.0, 0.0}, d1 = 0.0;
            for (int q = 0; q < 4; ++q) {
                double wt = st.weight[n][q];
                // A node that falls on a grid point or line has zero weights for some corners, and
                // those need no reads.
                if (wt == 0.0) continue;
                const size_t at = 3 * static_cast<size_t>(st.point[n][q]) + c;
                for (int o = 0; o < 4; ++o) w[o] += wt * vel[(b + o) * n3 + at];
                d1 += wt * disp[(b + 1) * n3 + at];
            }
            int r = 3 * n + c;
            V(r) = (1.0 - x) * w[1] + x * w[2];
            // Central differences at steps k and k + 1, blended by x; this is why four steps are
            // read. With dt 0.01, w = {0, 2, 4, 4} and x = 0.5, V is 3 and A is (0.5 * 4 + 0.5 *
            // 2) * 50 = 150.
            A(r) = ((1.0 - x) * (w[2] - w[0]) + x * (w[3] - w[1])) * rate;
            // At x = 1 this equals the stored displacement of step k + 1, so U is continuous from
            // one step to the next.
            U(r) = d1 + x * h * (w[1] + w[2]);
        }
}

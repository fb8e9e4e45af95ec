#ifndef PlaneDRMInputHandler_h
#define PlaneDRMInputHandler_h

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "domain/pattern/drm/DRMInputHandler.h"

// Free field read from five plane files of the DRM box (x = xmax, x = xmin, y = ymin, y = ymax,
// bottom; the bottom split over files 5a and 5b): per time step the velocity (vx, vy, vz) of
// every point of a regular grid, point (i, j) at index (i1 + 1) j + i. Grid positions are
// global: planes x: y = i dy, z = (i2 - j) dz; planes y: x = (i1 - i) dx, z = (i2 - j) dz;
// bottom: x = (i1 - i) dx, y = (i2 - j) dy.
//
// A window of S + 4 record steps is cached; slot 0 starts as a zero step at -dt. Velocities are
// bilinear in the plane and linear in time, accelerations are central differences and
// displacements the trapezoidal integral of the grid velocities (kept per grid point beside the
// velocities, so the integral never skips a step however far the time moves):
//   V = (1 - x) W1 + x W2,  A = [(1 - x)(W2 - W0) + x (W3 - W1)] / (2 dt),
//   U = D1 + x dt/2 (W1 + W2),   x = (t - t1) / dt in [0, 1]
// with W0..W3 the slots around t and D1 the integral up to slot 1's time. A brick's motion
// comes from one plane, by priority bottom, y max, y min, x max, x min, and its inner nodes
// take the motion of their face nodes (the field is taken constant across the brick).
class PlaneDRMInputHandler : public DRMInputHandler {
  public:
    // planeGrids: for files 1, 2, 3, 4, 5a: number of points, intervals1, intervals2.
    PlaneDRMInputHandler(const std::vector<std::string> &fileNames, double dt, int numSteps,
                         const int planeGrids[15], int numPoints5a, int numPoints5b, const double box[6],
                         const double elementSize[3], Mesh3DSubdomain *mesh, int stepsToCache);
    ~PlaneDRMInputHandler() override;

    // Checks the grids and the files (each must hold numSteps + 3 steps of finite numbers),
    // allocates the window and fills it; false after a WARNING.
    bool setUp();
    bool prepareElements(Domain *theDomain, const std::set<int> &elements) override;
    void getBoundaryMotions(Element *theBrick, double time, Vector &U, Vector &V, Vector &A) override;

    int getStepsToCache() const { return stepsToCache; }
    int getFirstStep() const { return firstStep; }
    int getWindowMoves() const { return windowMoves; }

    // The longest record and cache (in steps) and the largest plane grid (in points) accepted: a
    // hundred million steps, and three numbers per point counted in an int.
    static constexpr int maxSteps = 100000000;
    static constexpr int maxPoints = 2147483647 / 3;

  private:
    // Per brick: its plane and, per node, the four grid points and bilinear weights.
    struct Stencil {
        int plane;
        int point[8][4];
        double weight[8][4];
    };

    bool checkFile(int file);
    bool locatePoint(int plane, const Vector &crd, int point[4], double weight[4]) const;
    void readSlot(int slot, int step);
    void moveWindow();
    int pointCount(int plane) const { return grids[3 * plane]; }

    std::vector<std::string> fileNames;
    std::ifstream streams[6];
    int grids[15];
    int numPoints5a, numPoints5b;
    double spacing[3];
    int stepsToCache;
    std::vector<double> velocity[5];      // (S + 4) slots of 3 N values
    std::vector<double> displacement[5];  // trapezoidal integral at each slot's time
    int firstStep;                        // record step held in slot 1
    int windowMoves;
    std::map<int, Stencil> stencils;
};

#endif

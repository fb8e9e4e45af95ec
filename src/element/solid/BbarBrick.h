#ifndef BbarBrick_h
#define BbarBrick_h

#include "element/solid/Brick.h"

// The eight-node brick with the mean-dilatation (B-bar) strain operator: the volumetric part of each
// point's strain is replaced by the element's volume average, so that all eight points see the same
// volume change and the element does not lock for nearly incompressible material (Hughes 1980).
// With the volume-averaged shape table Nbar (meanShape), the normal-strain rows of node a are
//   Bbar(i, j) = (Nbar_a,j + C(i, j)) / 3,  C = [[2Nx, -Ny, -Nz], [-Nx, 2Ny, -Nz], [-Nx, -Ny, 2Nz]],
// and the shear rows are those of Brick. The body force uses each point's own shape values. The trial
// strains reach the materials when a force or tangent is formed; an update only notes that the point
// states no longer follow the nodes, so that a commit or a stress or strain query made before the
// next request (after algorithm Linear's solve, say) forms them first.
class BbarBrick : public Brick {
  public:
    BbarBrick(int tag, const int nodeTags[8], NDMaterial &m, double b1 = 0.0, double b2 = 0.0, double b3 = 0.0);
    BbarBrick();

    int update() override {
        pointStatesCurrent = false;
        return 0;
    }
    int commitState() override;
    int getResponse(int responseID, Information &eleInfo) override;
    void Print(TVL_Stream &s, int flag = 0) override;
    // Draws the element through the renderer in the display mode, magnified by fact.
    int drawSelf(Renderer &theRenderer, int displayMode, float fact) override;
    // Record: an ID of 25 (material class tags, material database tags, node tags, tag), a Vector
    // of 7 (the four Rayleigh factors, the body force), then the eight materials.
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  protected:
    // The B-bar brick under another class tag and name, with the work objects of that class.
    BbarBrick(int tag, int classTag, const char *className, Matrix &K, Matrix &M, Vector &P, const int nodeTags[8],
              NDMaterial &m, double b1, double b2, double b3);
    // the empty form of such a class, for the broker
    BbarBrick(int classTag, const char *className, Matrix &K, Matrix &M, Vector &P);

    void formForceAndTangent(bool tangent) override;
    void formInitialStiffness() override;
    void reportRefusedLoad(int type) override;

    // volume-averaged shape table of the element; returns the element volume
    static double formMeanShape(const PointTables &t, double meanShape[4][8]);
    // the mean shape of the kept geometry, formed with it
    const double (&keptMeanShape())[4][8];
    // B-bar rows (6 x 3) of node a from the point's shape table and the element's mean shape table
    static void formBbarMatrix(int a, const double shape[4][8], const double meanShape[4][8], double B[6][3]);

  private:
    bool pointStatesCurrent = false;  // the materials hold the strains of the nodes' trial displacements

    static Matrix tangentWork;
    static Matrix massWork;
    static Vector forceWork;
};

#endif

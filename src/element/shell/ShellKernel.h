#ifndef ShellKernel_h
#define ShellKernel_h

class Channel;
class Element;
class ID;
class Information;
class Matrix;
class Node;
class Renderer;
class Response;
class SectionForceDeformation;
class TVL_Stream;
class Vector;

// The parts the flat shells share, over n nodes of six DOFs (ux, uy, uz, rx, ry, rz in global axes)
// and an order-8 section (eps11, eps22, gamma12, theta11, theta22, theta33, gamma13, gamma23):
//  - the local basis of the reference mid-plane: e1 along s1 = (P3 + P2 - P4 - P1)/2, e2 along s2 =
//    (P4 + P3 - P2 - P1)/2 made orthogonal to e1, e3 = e1 x e2 (P1..P4 the corners);
//  - the node strain matrix B_n (8 x 6): membrane rows (N,x, 0), (0, N,y), (N,y, N,x) on the in-plane
//    translations, bending rows (0, -N,x), (N,y, 0), (N,x, -N,y) on the rotations about e1, e2, and the
//    element's transverse shear rows on (w, theta1, theta2);
//  - the drilling row d_n = (N,x e2/2 - N,y e1/2, -N e3), strain (dv/dx - du/dy)/2 - theta3;
//  - the point sums P_j += Bf_j^T sigma + d_j tau and K_jk += Bf_j^T D B_k + k_d dV d_j^T d_k, where Bf
//    is B with its bending block negated (the sections return a negative definite bending block);
//  - the rigid links of a warped element's nodes to its mean plane (the warping correction);
//  - the consistent translational mass rho N_j N_k dV;
//  - the element-level services over the points' sections: inertia load, recorder responses, printing.
namespace ShellKernel {

// drilling penalty k_d: the smallest eigenvalue of the membrane block of the section's initial tangent
double drillingStiffness(SectionForceDeformation &section);

// false when s1 or the orthogonalised s2 vanish
bool formBasis(const double corners[4][3], double e1[3], double e2[3], double e3[3]);

// B (8 x 6) of a node from its shape value derivatives and its 2 x 3 shear part on (w, theta1, theta2).
void nodeStrainMatrix(double Nx, double Ny, const double shear[2][3], const double e1[3], const double e2[3],
                      const double e3[3], double B[8][6]);
void drillingRow(double N, double Nx, double Ny, const double e1[3], const double e2[3], const double e3[3],
                 double d[6]);

// strain = sum_n B_n u_n and epsDrill = sum_n d_n . u_n with the nodes' trial displacements
void pointStrain(int numNodes, Node *const *nodes, const double (*B)[8][6], const double (*d)[6], Vector &strain,
                 double &epsDrill);

// Warping correction. A node off the element's mean plane is tied to its projection X^p = X - z e3 by a
// rigid link: the projection moves by u^p = u + z e3 x r and turns by r. The flat element works on the
// projected displacements u^p = T u, T_n = [[I, z_n [e3]x], [0, I]], and gives back P = T^T P^p and
// K = T^T K^p T, so rigid motions of any warped or curved element stay strain-free. The mean plane has
// the normal e3 and passes through X0 = sum_n w_n X_n, w_n the share of the area that node n's shape
// function covers: the interpolated surface lies as much above the plane as below it. The mass stays
// on the nodes' own translations: the nodes are points of the element's surface, and their
// interpolation already moves it rigidly under a rigid motion.
//
// Offsets z_n = (X_n - X0) . e3; offsets within round-off of the coordinates' magnitude are zero.
// Returns false when every offset is zero: the element is flat and takes no link.
bool meanPlaneOffsets(int numNodes, const double (*X)[3], const double *w, const double e3[3], double *z);
// u^p_n = (u_n + z_n e3 x r_n, r_n) from the nodes' trial displacements
void linkedDisplacements(int numNodes, Node *const *nodes, const double *z, const double e3[3], double (*u)[6]);
// the moments of the projected points' forces about the nodes: m_n += z_n f_n x e3
void linkForce(int numNodes, const double *z, const double e3[3], Vector &residual);
// stiffness = T^T stiffness T
void linkStiffness(int numNodes, const double *z, const double e3[3], Matrix &stiffness);
// strain = sum_n B_n u_n and epsDrill = sum_n d_n . u_n over given displacements (6 per node)
void pointStrain(int numNodes, const double (*u)[6], const double (*B)[8][6], const double (*d)[6], Vector &strain,
                 double &epsDrill);

// residual += Bf^T sigma + d tau (sigma and tau already times dV)
void addPointForce(int numNodes, const double (*B)[8][6], const double (*d)[6], const Vector &sigma, double tau,
                   Vector &residual);
// stiffness += Bf^T D B + kDrill d^T d (D and kDrill already times dV); D is 8 x 8
void addPointStiffness(int numNodes, const double (*B)[8][6], const double (*d)[6], const Matrix &D, double dV,
                       double kDrill, Matrix &stiffness);

// translational inertia of one point: residual += N_j dV rho a, a = sum N_k accel_k; with mass,
// mass(6j + c, 6k + c) += rho N_j N_k dV
void addPointInertia(int numNodes, Node *const *nodes, const double *N, double rho, double dV, Vector &residual,
                     Matrix *mass);

// true when any point's section carries mass
bool anyMass(int numPoints, SectionForceDeformation *const *sections);

// appliedLoad -= M r with r_n = R_n accel the nodes' influence of the ground acceleration; the load vector
// (6 numNodes) is made on first use
int addInertiaLoad(int numNodes, Node *const *nodes, const Vector &accel, const Matrix &M, Vector *&appliedLoad);

// recorder responses: 1 the 6 numNodes global forces in residual, 2 / 3 the 8 stress resultants /
// deformations of each point (gaussPoint holds the points' (xi, eta))
Response *setResponse(Element *element, const char *className, const ID &nodeTags, int numPoints,
                      const double (*gaussPoint)[2], SectionForceDeformation *const *sections, const Vector &residual,
                      const char **argv, int argc, TVL_Stream &output);
// responses 2 and 3 into values (8 numPoints); -1 for any other id
int getSectionResponse(int responseID, int numPoints, SectionForceDeformation *const *sections, Vector &values,
                       Information &eleInfo);

// flag -1: the element and property lines; flag < -1: each point's first six stress resultants;
// otherwise the title, the nodes and the first section
void print(TVL_Stream &s, int flag, const char *printName, const char *title, int tag, const ID &nodeTags,
           int numPoints, SectionForceDeformation *const *sections);

// The element's own records over numNodes nodes, ahead of its sections' records: an ID of
// 3 numNodes + 1 (the sections' class and database tags at 0 and numNodes, the element tag at
// 2 numNodes, the node tags after it) and a Vector of 5 (drilling stiffness, alphaM, betaK, betaK0,
// betaKc). An element without its sections sends nothing and gives -1.
int sendRecord(Element &element, const char *className, int numNodes, const ID &nodeTags, double drillStiffness,
               SectionForceDeformation *const *sections, bool hasSections, ID &idData, Vector &data, int commitTag,
               Channel &theChannel);
// Receives the two records into idData and data, setting the element tag and the node tags; the
// drilling stiffness and the Rayleigh factors stay in data for the element to take.
int recvRecord(Element &element, const char *className, int numNodes, ID &nodeTags, ID &idData, Vector &data,
               int commitTag, Channel &theChannel);

// One polygon through the four corner nodes placed in the shape the display mode asks for; the
// values are stress resultant displayMode - 1 of sections 0-3 (at or nearest the corners) for
// display modes 1 to lastColouredMode, else 0.
int drawCorners(Renderer &theRenderer, Node *const *nodes, SectionForceDeformation *const *sections,
                int lastColouredMode, int displayMode, float fact);

}  // namespace ShellKernel

#endif

#ifndef BeamContact3DOutput_h
#define BeamContact3DOutput_h

class ContactMaterial3D;
class Element;
class Information;
class Response;
class Vector;
class BeamSurface3D;

// The recorder responses shared by the 3-D beam contact elements, whose first fifteen DOFs are the
// beam ends (three translations, three rotations each) and the slave: with F the resisting force
// the element reports (its first fifteen entries),
//   1 the contact force on the slave -F(12..14), 2 the friction force s1 g1 + s2 g2, 3 the stress
//   (s0, s1, s2), 4 the beam-end forces, 5 the beam-end moments, 6 both -F(0..11), 7 the slip.
class BeamContact3DOutput {
  public:
    static Response *setResponse(Element *element, const char *className, const char **argv, int argc);
    // work holds the element's result vectors of sizes 3, 6 and 12
    static int getResponse(const char *className, int responseID, ContactMaterial3D &material,
                           const BeamSurface3D &surface, const Vector &F, const Vector &slip, Vector *work[3],
                           Information &eleInfo);
};

#endif

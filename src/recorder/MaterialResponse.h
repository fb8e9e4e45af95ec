#ifndef MaterialResponse_h
#define MaterialResponse_h

#include "recorder/Response.h"

class Material;
class Vector;
class Matrix;

// Response handle on one value of a material (uniaxial, multi-dimensional or section): each
// fetch asks the material to refill the held Information for the stored response id.
class MaterialResponse : public Response {
  public:
    MaterialResponse(Material *theMaterial, int responseID, double value);
    MaterialResponse(Material *theMaterial, int responseID, const Vector &value);
    MaterialResponse(Material *theMaterial, int responseID, const Matrix &value);
    ~MaterialResponse() override = default;

    int getResponse() override;
    int getResponseSensitivity(int gradNumber) override;

  private:
    Material *theMaterial;  // not owned
    int responseID;
};

#endif

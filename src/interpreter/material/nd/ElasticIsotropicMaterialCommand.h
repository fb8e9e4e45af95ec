#ifndef ElasticIsotropicMaterialCommand_h
#define ElasticIsotropicMaterialCommand_h

class NDMaterial;

// Input routine of the nDMaterial keywords ElasticIsotropic / ElasticIsotropic3D (reads the cursor):
// tag E v <rho>.
NDMaterial *TVL_ElasticIsotropicMaterial();

#endif

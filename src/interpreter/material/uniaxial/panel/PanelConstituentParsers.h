#ifndef PanelConstituentParsers_h
#define PanelConstituentParsers_h

class UniaxialMaterial;

// Cursor parsers of the membrane constituent laws (the cursor on the tag): each returns a new
// material, or null after its message.
//   uniaxialMaterial ConcreteZ01 tag fpc epsc0
//   uniaxialMaterial ConcreteL01 tag fpc epsc0
//   uniaxialMaterial SteelZ01 tag fy E0 fpc rou <ac rc>
//   uniaxialMaterial TendonL01 tag fpy Eps fpu rou epsp <ac rc>
UniaxialMaterial *TVL_ConcreteZ01();
UniaxialMaterial *TVL_ConcreteL01();
UniaxialMaterial *TVL_SteelZ01();
UniaxialMaterial *TVL_TendonL01();

#endif

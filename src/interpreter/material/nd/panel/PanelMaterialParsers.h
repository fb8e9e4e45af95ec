#ifndef PanelMaterialParsers_h
#define PanelMaterialParsers_h

#include <string>
#include <vector>

class NDMaterial;

// True when the word names a membrane panel material of the nDMaterial command.
bool isPanelMaterialKeyword(const char *word);
// Those words, in table order.
std::vector<std::string> panelMaterialKeywords();

// Cursor parser of the membrane panel materials (the cursor on the material tag):
//   nDMaterial <panel keyword> tag rho <constituent tags> <parameters>
// Returns the new panel, or null after its message.
NDMaterial *TVL_PanelMaterial(const char *keyword);

#endif

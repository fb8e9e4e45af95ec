#ifndef AnalysisDefaults_h
#define AnalysisDefaults_h

// The default pieces that the `analysis` and `eigen` commands supply when a script chose none,
// stored in the shell state like pieces the script chose.

// Fills theAnalysisModel, theTest, theAlgorithm, theHandler and theNumberer where empty. kind is
// "Static" or "Transient" and chooses the texts of the two-line warnings; with eigenDefaults the
// pieces are supplied silently and the handler is Transformation (the eigen command's defaults),
// otherwise Plain.
void supplyDefaultPieces(const char *kind, bool eigenDefaults);

#endif

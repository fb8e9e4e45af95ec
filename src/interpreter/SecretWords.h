#ifndef SecretWords_h
#define SecretWords_h

#include <tcl.h>

#include <string>

// Passwords given to the program (-upload ... -pass, nivraUpload -pass) are secret words: every
// text the program shows of a script's errors has them replaced by "********", whichever
// command's text the error trace quotes.
void addSecretWord(const std::string &word);
std::string maskSecretWords(const std::string &text);
// Masks the secret words in ::errorInfo whenever it is read.
void installSecretMasking(Tcl_Interp *interp);

#endif

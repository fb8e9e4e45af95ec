#ifndef SecretWords_h
#define SecretWords_h

#include <tcl.h>

#include <string>

// Passwords given to the program (-upload ... -pass, nivraUpload -pass) are secret words: where a
// text the program shows of a script's errors quotes the command that was given one (the whole
// word after its "-pass"), the word is replaced by "********"; the same letters anywhere else
// stay as they are.
void addSecretWord(const std::string &word);
std::string maskSecretWords(const std::string &text);
// Masks the secret words in ::errorInfo whenever it is read.
void installSecretMasking(Tcl_Interp *interp);

#endif

// Process entry: the whole run happens inside interpreterMain, which ends the process through
// the "quit" command.
#include "interpreter/interpreterMain.h"

int main(int argc, char **argv) {
    interpreterMain(argc, argv, initInterpreter);
    return 0;
}

// Stand-ins for the regular enemy kinds until they are built: a kind keeps its
// record inert (it stands where it was spawned and does nothing); a death ends
// the record with the score rule, so a killed stand-in does not linger.
#include "stages/enemy_kinds.h"


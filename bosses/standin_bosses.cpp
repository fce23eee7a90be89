// Stand-ins for the mid-boss and boss operations until they are built: each
// keeps its record inert; a death ends the record with the score rule.
#include "bosses/boss_operations.h"


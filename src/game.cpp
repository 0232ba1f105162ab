// Proves that the common header stands alone.
#include "game.h"

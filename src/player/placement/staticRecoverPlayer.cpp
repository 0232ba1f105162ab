/*
 * The component offers itself as manager on start, so the last one started wins.
 */
#include "player/placement/staticRecoverPlayer.h"

static const Registered<staticRecoverPlayer> registered;

/*
 * Registers the three iOS service components, which have no behaviour here.
 */
#include "platform/consoles/iosServices.h"

static const Registered<iosAchievements, iCloudManager, iosReplayKit> registered;

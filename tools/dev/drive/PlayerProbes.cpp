/*
 * Answers the `canmove` probe with the present value of `playerControls::canMove`.
 */
#include "dev/drive/Journey.h"
#include "player/controls/playerControls.h"

namespace dev {

namespace {

const Register<Probe> probes{{"canmove", [](Journey&, Words&) { return printValue(playerControls::canMove); }}};

} // namespace

} // namespace dev

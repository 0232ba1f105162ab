#pragma once

// What the layout corrections need to know of the screen's shape.
namespace screenShape {

// Width over height, as a multiple of 16:9.
float relativeWidth();
// Whether it is the 19.5:9 of a tall phone held sideways.
bool isTall();

} // namespace screenShape

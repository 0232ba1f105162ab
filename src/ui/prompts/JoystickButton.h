#pragma once

// The glyphs of a controller. Content uses the first name of each.
// clang-format off
enum class JoystickButton {
    A, B, X, Y, Back, Start, LB, RB, LT, RT, LJ, RJ,
    LeftStickUp, LeftStickDown, LeftStickLeft, LeftStickRight,
    RightStickUp, RightStickDown, RightStickLeft, RightStickRight,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    None,

    // What other controllers call them.
    One = X, Two = Y, Minus = Back, Plus = Start, L = LB, NunchuckC = LB, R = RB, ZL = LT, NunchuckZ = LT, ZR = RT
};
// clang-format on

// The angle constants of the game's arithmetic. Degrees become radians
// through the single-precision value of pi/180, and angles computed for
// drawing and aiming use pi as a single-precision value too; both are held as
// doubles, so the arithmetic that uses them stays in doubles.
#pragma once

constexpr double RadPerDegree = 0.01745329238474369;
constexpr double FloatPi = 3.1415927410125732;

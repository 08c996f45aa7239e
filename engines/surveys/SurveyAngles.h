#pragma once
// Angle constants of the wellpath engine. Pi is taken to ten digits, as the
// engine has always computed with it; stored projects and printed results
// depend on these exact values, so no code here uses M_PI.

inline constexpr double kSurveyPi = 3.141592654;
inline constexpr double kSurveyHalfPi = 1.570796327;
// How far the engine's pi/2 lies above the true one (2.05e-10): every dogleg
// the engine derives from an arc tangent carries it.
inline constexpr double kSurveyHalfPiExcess = kSurveyHalfPi - 1.5707963267948966;
inline constexpr double kSurveyThreeHalfPi = 4.712388981;
inline constexpr double kSurveyTwoPi = 6.283185308;
inline constexpr double kDegToRad = 0.017453292522222223; // 3.141592654 / 180
inline constexpr double kRadToDeg = 57.29577950560105;    // 180 / 3.141592654

#pragma once
// Constants the well-physics engines share. The engines take pi as
// 3.141592654 throughout; the results they have always given depend on it.

inline constexpr double kEnginePi = 3.141592654;

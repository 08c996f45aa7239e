#pragma once
// The blow of a firing jar by one-dimensional stress waves (the impact of two
// elastic bars: Timoshenko and Goodier, Theory of Elasticity, wave
// propagation in bars; applied to jarring by Skeem, Friedman and Walker,
// "Drillstring dynamics during jar operation", JPT 1979).
//
// Before firing the string above the jar (the hammer) and the string below it
// (the anvil side, down to the stuck point) both carry the load F at the jar.
// When the jar trips, both jar ends are free: an unloading wave runs up the
// hammer and one down the string below. The hammer end moves at F / Z_a; each
// time the wave returns from the step to the drill pipe above (reflection
// factor R = (A_a - A_p) / (A_a + A_p), every 2 L_a / c) it speeds the hammer
// end up by 2 R^k F / Z_a. The anvil end moves towards the hammer at F / Z_b
// and turns round every 2 L_b / c, when the wave comes back from the fixed
// stuck point. The free stroke closes when the two travels add up to the
// stroke; the contact force the instant they meet is Z_a Z_b / (Z_a + Z_b) x
// the closing speed. From then on the jar ends move together while they
// push on each other, and the waves already running in both parts keep
// changing the contact force: a wave back from the stuck point or from the
// drill pipe step can load the shoulders well beyond the closing force (a
// short, stiff string below a long, light hammer builds the force up over
// several round trips below the jar). The blow is taken as the hammer's
// pulse, from the impact until the impact wave has run up the hammer and
// back, 2 L_a / c: as in the impact of two bars, where the contact lasts one
// round trip of the wave in the striking bar, the wave coming back from the
// step then unloads the contact. What the contact carries after the pulse
// (the drill pipe's pull settling towards the load, or a second pulse the
// string below sends back up) is not counted in this blow. The impact at
// the jar is the largest contact force within the pulse, the load the
// connections at the jar must take in it; the impulse at the jar is the
// force over the same pulse. The blow runs down to the stuck point, where a
// fixed end doubles each wave: the force there is twice the wave leaving the
// jar, L_b / c later.
//
// Works in pounds-force, inches (areas in square inches, the stroke in
// inches), feet and seconds. Z = E A / c is the bar's impedance, c =
// sqrt(E g / rho) the wave speed in steel. Jarring down is the same blow with
// every force and speed reversed, so the load is taken as its size.

#include <optional>

struct JarBlowInputs {
    double hammerArea = 0.0;     // A_a, sq in: the string from the jar up to the drill pipe
    double hammerLength = 0.0;   // L_a, ft
    double drillPipeArea = 0.0;  // A_p, sq in: the drill pipe above the hammer, 0 for none (R = 1)
    double anvilArea = 0.0;      // A_b, sq in: the string from the jar down to the stuck point
    double anvilLength = 0.0;    // L_b, ft
    double stroke = 0.0;         // in: free stroke of the jar and accelerator together
    double load = 0.0;           // lbf at the jar when it fires
    double youngsModulus = 30.0e6; // psi
    double steelDensity = 490.0;   // lb/ft^3
};

struct JarBlow {
    double waveSpeed = 0.0;        // ft/s
    double reflectionFactor = 0.0; // R at the step from the hammer to the drill pipe
    double strokeTime = 0.0;       // s, from firing until the stroke closes
    double closingSpeed = 0.0;     // ft/s, of the two jar ends at impact
    double closingForce = 0.0;     // lbf, contact force the instant the stroke closes
    double peakAtJar = 0.0;        // lbf, largest contact force over the hammer's pulse
    double impulseAtJar = 0.0;     // lbf s, contact force over the hammer's pulse
    double peakAtStuckPoint = 0.0; // lbf, largest force at the stuck point while the pulse passes
    double impulseAtStuckPoint = 0.0; // lbf s, the stuck point's force over the pulse
};

// The blow, or nothing when there is none to compute: no load, no stroke, or
// a part of the string without area or length.
std::optional<JarBlow> CalcJarBlow(const JarBlowInputs& inputs);

#include "engines/wellsite_tools/JarBlow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

// Steel: E 30e6 psi, 490 lb/ft^3, g 32.174049 ft/s^2:
//   c = sqrt(30e6 x 144 x 32.174049 / 490) = 16,842.117 ft/s.
// Each case below is worked by hand phase by phase: the hammer end moves at
// v_a (1 + 2 (R + ... + R^k)) after k returns from the drill pipe (every
// 2 L_a / c), the anvil end at v_b towards the hammer, turning round every
// 2 L_b / c.

namespace {

constexpr double kPi = 3.14159265358979;

double RingArea(double od, double id) { return kPi / 4.0 * (od * od - id * id); }

// 6 1/2 x 2 13/16 in collars 270 ft above and 330 ft below the jar, 5 in
// 19.5 lb/ft drill pipe (ID 4.276 in) above them, 8 in stroke.
JarBlowInputs CollarsAboveAndBelow(double load) {
    JarBlowInputs in;
    in.hammerArea = RingArea(6.5, 2.8125);  // 26.970450 sq in
    in.hammerLength = 270.0;
    in.drillPipeArea = RingArea(5.0, 4.276); // 5.274596 sq in
    in.anvilArea = RingArea(6.5, 2.8125);
    in.anvilLength = 330.0;
    in.stroke = 8.0;
    in.load = load;
    return in;
}

} // namespace

// Z = 30e6 x 26.970450 / 16,842.117 = 48,041.08 lbf s/ft, v = F / Z =
// 2.081552 ft/s, R = 21.695854 / 32.245046 = 0.672843, 2 L_a / c =
// 0.0320625 s, 2 L_b / c = 0.0391875 s. Closing speeds and travel (ft):
//   0       - 0.032062  v + v              = 4.163104   0.133479
//   0.032062 - 0.039187 v (1 + 2R) + v      = 6.964219   0.183099
//   0.039187 - 0.064125 v (1 + 2R) - v      = 2.801115   0.252952
//   0.064125 - 0.078375 v (1 + 2R + 2R^2) - v = 4.685826 0.319725
//   0.078375 - 0.096187 v (1 + 2R + 2R^2) + v = 8.848930 0.477347
//   0.096187 -          v (1 + 2R + 2R^2 + 2R^3) + v = 10.117045:
// the 0.666667 ft stroke closes at T = 0.096187 + 0.189320 / 10.117045 =
// 0.114900 s; closing force Z / 2 x 10.117045 = 243,016.9 lbf. In contact
// (equal impedances pass every wave whole) the force falls by F at 3 x 2 L_b
// / c = 0.117562 s, when the anvil's wave returns from the stuck point, and
// rises by F R^4 = 20,495.3 at 4 x 2 L_a / c = 0.128250 s, until the pulse
// ends at T + 2 L_a / c = 0.146963 s: 243,016.9 -> 143,016.9 -> 163,512.2,
// so the largest force of the blow is the closing force, and
//   impulse = 243,016.9 x 0.002662 + 143,016.9 x 0.010687 + 163,512.2 x 0.018713
//           = 5,235.2 lbf s.
// The stuck point, under -F when the blow arrives, takes twice each wave:
// -100,000 + 2 x (243,016.9 + 20,495.3) = 427,024.4 lbf; over the pulse
// 386,033.8 x 0.013349 + 427,024.4 x 0.018713 = 13,144.2 lbf s.
// (The worked case of the design notes rounds these to 0.115 s, 243.0 klbs,
// 5.22 klbs.s and 427.0 klbs; its impulse is 0.3 % below the phases above.)
TEST(JarBlow, CollarsAboveAndBelowTheJarAtOneHundredKlbs) {
    const std::optional<JarBlow> blow = CalcJarBlow(CollarsAboveAndBelow(100000.0));
    ASSERT_TRUE(blow.has_value());
    EXPECT_NEAR(blow->waveSpeed, 16842.117, 0.01);
    EXPECT_NEAR(blow->reflectionFactor, 0.672843, 1e-6);
    EXPECT_NEAR(blow->strokeTime, 0.114900, 1e-6);
    EXPECT_NEAR(blow->closingSpeed, 10.117045, 1e-5);
    EXPECT_NEAR(blow->closingForce, 243016.9, 0.5);
    EXPECT_NEAR(blow->peakAtJar, 243016.9, 0.5);
    EXPECT_NEAR(blow->impulseAtJar, 5235.2, 0.5);
    EXPECT_NEAR(blow->peakAtStuckPoint, 427024.4, 1.0);
    EXPECT_NEAR(blow->impulseAtStuckPoint, 13144.2, 1.0);
    // The design figures, within 0.5 %.
    EXPECT_NEAR(blow->strokeTime, 0.115, 0.005 * 0.115);
    EXPECT_NEAR(blow->peakAtJar, 243000.0, 0.005 * 243000.0);
    EXPECT_NEAR(blow->impulseAtJar, 5220.0, 0.005 * 5220.0);
    EXPECT_NEAR(blow->peakAtStuckPoint, 427000.0, 0.005 * 427000.0);
}

// Jarring down is the same blow with every force and speed reversed.
TEST(JarBlow, ASetDownLoadGivesTheSameBlow) {
    const std::optional<JarBlow> up = CalcJarBlow(CollarsAboveAndBelow(100000.0));
    const std::optional<JarBlow> down = CalcJarBlow(CollarsAboveAndBelow(-100000.0));
    ASSERT_TRUE(up && down);
    EXPECT_DOUBLE_EQ(down->closingForce, up->closingForce);
    EXPECT_DOUBLE_EQ(down->peakAtJar, up->peakAtJar);
    EXPECT_DOUBLE_EQ(down->impulseAtJar, up->impulseAtJar);
}

// Limiting cases, 20 sq in above and below, 50,000 lbf: Z = 30e6 x 20 /
// 16,842.117 = 35,624.97 lbf s/ft, v = F / Z = 1.403510 ft/s. With equal
// impedances the contact passes every wave whole, and its force is the sum
// of the two waves arriving at it.
TEST(JarBlow, LimitingCasesByHand) {
    struct Case {
        const char* name;
        double drillPipeArea, hammerLength, anvilLength, stroke;
        double strokeTime, closingForce, impact, impulse;
    } cases[] = {
        // No step to the drill pipe (R = 0) and the string below long enough
        // that nothing comes back to the jar within the blow: both ends at
        // v, T = s Z / (2F) = (1/12) x 35,624.97 / 100,000 = 0.0296875 s,
        // impact Z / 2 x (v + v) = F, and nothing changes it until the pulse
        // ends at T + 2 L_a / c = 0.0890625 s, before the anvil's wave is
        // back (2 L_b / c = 0.095000 s): impulse F x 0.059375 = 2,968.75.
        {"nothing comes back", 20.0, 500.0, 800.0, 1.0, 0.0296875, 50000.0, 50000.0, 2968.75},
        // The same with drill pipe above, R = 15 / 25 = 0.6: the force rises
        // after closing. The hammer's first return at 2 L_a / c = 0.059375 s
        // (within the pulse) brings F / 2 + F R instead of F / 2, so the
        // contact carries F (1 + R) = 80,000 lbf from then to the pulse's end:
        //   impulse = F x 0.059375 + F R T = 2,968.75 + 890.62 = 3,859.37.
        {"force rises after closing", 5.0, 500.0, 800.0, 1.0, 0.0296875, 50000.0, 80000.0, 3859.37},
        // No step to the drill pipe (R = 0): the hammer end stays at v. With
        // L_a = L_b = 500 ft (2 L / c = 0.059375 s) the ends close at 2v,
        // then at 0 while the anvil runs away, then at 2v again: the first
        // 0.059375 s close 4 F L / (E A) = 2 in, so a 3 in stroke closes at
        // T = 0.118750 + (1/12) / (2v) = 0.148437 s, impact Z / 2 x 2v = F.
        // The anvil's wave returning at 3 x 0.059375 = 0.178125 s takes F off
        // the contact: impulse = F x (0.178125 - 0.148437) = 1,484.37.
        {"no drill pipe step", 20.0, 500.0, 500.0, 3.0, 0.1484374, 50000.0, 50000.0, 1484.37},
    };
    for (const Case& c : cases) {
        JarBlowInputs in;
        in.hammerArea = 20.0;
        in.anvilArea = 20.0;
        in.drillPipeArea = c.drillPipeArea;
        in.hammerLength = c.hammerLength;
        in.anvilLength = c.anvilLength;
        in.stroke = c.stroke;
        in.load = 50000.0;
        const std::optional<JarBlow> blow = CalcJarBlow(in);
        ASSERT_TRUE(blow.has_value()) << c.name;
        EXPECT_NEAR(blow->strokeTime, c.strokeTime, 1e-6) << c.name;
        EXPECT_NEAR(blow->closingForce, c.closingForce, 0.01) << c.name;
        EXPECT_NEAR(blow->peakAtJar, c.impact, 0.01) << c.name;
        EXPECT_NEAR(blow->impulseAtJar, c.impulse, 0.01) << c.name;
    }
}

// The field job's string at 80,000 lbf on the jar: a long, light hammer
// (120 ft of 6 1/2 x 2.812 in collars and 600 ft of 5 x 3 in HWDP, A_a =
// (26.972659 x 120 + 12.566371 x 600) / 720 = 14.967419 sq in) under 5 in
// 19.5 lb/ft drill pipe (A_p 5.274596), on a short, stiff string below (bit,
// 300 ft of collars and the jar: A_b 27.072323 sq in over 331 ft), 8 in
// stroke. Z_a = 26,660.70, Z_b = 48,222.54 lbf s/ft, v_a = 3.000672, v_b =
// 1.658975 ft/s, R = 0.478847, 2 L_a / c = 0.085500 s, 2 L_b / c = 0.039306 s.
// Closing speeds and travel (ft):
//   0        - 0.039306  v_a + v_b          = 4.659647   0.183153
//   0.039306 - 0.078612  v_a - v_b          = 1.341697   0.235890
//   0.078612 - 0.085500  v_a + v_b                       0.267983
//   0.085500 - 0.117919  v_a (1 + 2R) + v_b = 7.533373   0.512206
//   0.117919 -           v_a (1 + 2R) - v_b = 4.215422:
// T = 0.117919 + 0.154461 / 4.215422 = 0.154560 s. In contact, with a and b
// the waves arriving from above and below (in units of F), the contact force
// is N = 2 (Z_b a + Z_a b) / (Z_a + Z_b) = 1.287940 a + 0.712060 b, and the
// waves leaving are N - a upwards and N - b downwards. a is (1 + 2R) / 2 =
// 0.978847 until the hammer's second return at 2 x 0.085500 = 0.171000 s,
// then (1 + 2R + 2R^2) / 2 = 1.208141; b is the free anvil's -1/2 until 4 x
// 0.039306 = 0.157225 s, +1/2 until T + 0.039306, then the wave that left the
// contact one round trip below earlier:
//   0.154560 - 0.157225  a 0.978847  b -0.5                  N 0.904665
//   0.157225 - 0.171000  a 0.978847  b  0.5                  N 1.616726
//   0.171000 - 0.193867  a 1.208141  b  0.5                  N 1.912043
//   0.193867 - 0.196531              b 0.904665 + 0.5        N 2.556219
//   0.196531 - 0.210306              b 1.616726 - 0.5        N 2.351189
//   0.210306 - 0.233173              b 1.912043 - 0.5        N 2.561472
//   0.233173 - 0.235837              b 2.556219 - 1.404665   N 2.375988
//   0.235837 - 0.240060              b 2.351189 - 1.116726   N 2.435025
// and the pulse ends at T + 2 L_a / c = 0.240060 s. The stroke closes at
// 0.904665 F = 72,373.2 lbf, and the waves coming back from the stuck point
// build the force up to 2.561472 F = 204,917.8 lbf, 2.8 times as much;
// impulse = F x the sum of N x the phase lengths = 14,623.1 lbf s.
TEST(JarBlow, AShortStiffStringBelowBuildsTheForceUpAfterClosing) {
    JarBlowInputs in;
    in.hammerArea = (RingArea(6.5, 2.812) * 120.0 + RingArea(5.0, 3.0) * 600.0) / 720.0;
    in.hammerLength = 720.0;
    in.drillPipeArea = RingArea(5.0, 4.276);
    in.anvilArea = (RingArea(8.5, 2.5) * 1.0 + RingArea(6.5, 2.812) * 300.0 + RingArea(6.5, 2.75) * 30.0) / 331.0;
    in.anvilLength = 331.0;
    in.stroke = 8.0;
    in.load = 80000.0;
    const std::optional<JarBlow> blow = CalcJarBlow(in);
    ASSERT_TRUE(blow.has_value());
    EXPECT_NEAR(blow->reflectionFactor, 0.478847, 1e-6);
    EXPECT_NEAR(blow->strokeTime, 0.154560, 2e-6);
    EXPECT_NEAR(blow->closingForce, 72373.2, 0.5);
    EXPECT_NEAR(blow->peakAtJar, 204917.8, 0.5);
    EXPECT_NEAR(blow->impulseAtJar, 14623.1, 0.5);
}

// Early close: the stuck point sees F again once the blow arrives (the
// anvil's F / 2 back from the fixed end plus the blow's F / 2, doubled), then
// F (1 + 2R) = 110,000 lbf after the hammer's first return; over the pulse
// F x 0.059375 + 2 F R T = 2,968.75 + 1,781.25 = 4,750.0 lbf s.
TEST(JarBlow, StuckPointOfAnEarlyClose) {
    JarBlowInputs in;
    in.hammerArea = 20.0;
    in.anvilArea = 20.0;
    in.drillPipeArea = 5.0;
    in.hammerLength = 500.0;
    in.anvilLength = 800.0;
    in.stroke = 1.0;
    in.load = 50000.0;
    const std::optional<JarBlow> blow = CalcJarBlow(in);
    ASSERT_TRUE(blow.has_value());
    EXPECT_NEAR(blow->peakAtStuckPoint, 110000.0, 0.01);
    EXPECT_NEAR(blow->impulseAtStuckPoint, 4750.0, 0.01);
}

TEST(JarBlow, NoBlowWithoutLoadStrokeOrString) {
    struct Case {
        const char* name;
        void (*change)(JarBlowInputs&);
    } cases[] = {
        {"load 0", [](JarBlowInputs& in) { in.load = 0.0; }},
        {"stroke 0", [](JarBlowInputs& in) { in.stroke = 0.0; }},
        {"negative stroke", [](JarBlowInputs& in) { in.stroke = -8.0; }},
        {"no hammer", [](JarBlowInputs& in) { in.hammerLength = 0.0; }},
        {"no string below", [](JarBlowInputs& in) { in.anvilArea = 0.0; }},
        {"load not a number", [](JarBlowInputs& in) { in.load = std::nan(""); }},
    };
    for (const Case& c : cases) {
        JarBlowInputs in = CollarsAboveAndBelow(100000.0);
        c.change(in);
        EXPECT_FALSE(CalcJarBlow(in).has_value()) << c.name;
    }
}

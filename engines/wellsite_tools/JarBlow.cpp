#include "engines/wellsite_tools/JarBlow.h"

#include "base/Units.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// A wave in one part of the string, as the force it carries (tension
// positive), written as steps: from `time` on it has `value` until the next
// step. Steel has one wave speed, so a wave leaving the jar comes back after
// a fixed delay, changed only by the step or the end it met.
struct WaveStep {
    double time;
    double value;
};

class WaveHistory {
public:
    explicit WaveHistory(double initial) { m_steps.push_back({-std::numeric_limits<double>::infinity(), initial}); }

    void Set(double time, double value) {
        if (value != m_steps.back().value)
            m_steps.push_back({time, value});
    }
    double At(double time) const {
        auto it = std::upper_bound(m_steps.begin(), m_steps.end(), time,
                                   [](double t, const WaveStep& step) { return t < step.time; });
        return std::prev(it)->value;
    }
    // The first step strictly after `time`; infinity when there is none.
    double NextStepAfter(double time) const {
        auto it = std::upper_bound(m_steps.begin(), m_steps.end(), time,
                                   [](double t, const WaveStep& step) { return t < step.time; });
        return it == m_steps.end() ? std::numeric_limits<double>::infinity() : it->time;
    }
    const std::vector<WaveStep>& Steps() const { return m_steps; }

private:
    std::vector<WaveStep> m_steps;
};

// Beyond this many changes of the waves the stroke is taken as never closing
// (a stroke of metres on a string of a few feet); a real blow takes a few
// dozen.
constexpr int kMostWaveEvents = 200000;
// Steps of the waves closer than this (s) are one: sums of delays that should
// meet differ in their last bits.
constexpr double kSameInstant = 1e-12;

} // namespace

std::optional<JarBlow> CalcJarBlow(const JarBlowInputs& in) {
    const double force = std::fabs(in.load);
    if (!(force > 0.0) || !(in.stroke > 0.0) || !(in.hammerArea > 0.0) || !(in.hammerLength > 0.0) ||
        !(in.anvilArea > 0.0) || !(in.anvilLength > 0.0) || !(in.drillPipeArea >= 0.0) ||
        !(in.youngsModulus > 0.0) || !(in.steelDensity > 0.0))
        return std::nullopt;

    JarBlow blow;
    // c = sqrt(E / rho): E in lbf/ft^2, rho in slugs (lbf s^2/ft) per ft^3.
    const double c = std::sqrt(in.youngsModulus * Units::kInchesPerFoot * Units::kInchesPerFoot /
                               (in.steelDensity / Units::kStandardGravityFeetPerSecondSquared));
    blow.waveSpeed = c;
    blow.reflectionFactor = (in.hammerArea - in.drillPipeArea) / (in.hammerArea + in.drillPipeArea);
    // Impedances in lbf per ft/s.
    const double za = in.youngsModulus * in.hammerArea / c;
    const double zb = in.youngsModulus * in.anvilArea / c;
    const double zp = in.youngsModulus * in.drillPipeArea / c;
    const double hammerDelay = 2.0 * in.hammerLength / c; // round trip jar - drill pipe - jar
    const double anvilDelay = 2.0 * in.anvilLength / c;   // round trip jar - stuck point - jar

    // Both parts start at rest under F: in each, the up- and downgoing waves
    // carry F / 2. `up` is the wave leaving the hammer's lower end upwards,
    // `down` the wave leaving the lower string's top downwards.
    WaveHistory up(force / 2.0);
    WaveHistory down(force / 2.0);
    // The wave arriving at the hammer's lower end: the one that left it one
    // round trip earlier, reflected at the step to the drill pipe, plus the
    // drill pipe's own steady wave transmitted through the step.
    auto arrivingFromAbove = [&](double time) {
        return (za * force + (zp - za) * up.At(time - hammerDelay)) / (za + zp);
    };
    // The wave arriving at the lower string's top: the one that left it one
    // round trip earlier, reflected whole at the fixed stuck point.
    auto arrivingFromBelow = [&](double time) { return down.At(time - anvilDelay); };

    double time = 0.0;
    double gap = in.stroke / Units::kInchesPerFoot; // ft still open between hammer and anvil
    bool touched = false;
    double endTime = std::numeric_limits<double>::infinity();
    double impulse = 0.0;
    double peak = 0.0;
    for (int event = 0; event < kMostWaveEvents; ++event) {
        // The next instant at which a wave arriving at the jar changes.
        double next = std::min(up.NextStepAfter(time + kSameInstant - hammerDelay) + hammerDelay,
                               down.NextStepAfter(time + kSameInstant - anvilDelay) + anvilDelay);
        // Waves leaving the jar now come back no sooner than one round trip:
        // up to then, what arrives was written before now.
        next = std::min({next, endTime, time + std::min(hammerDelay, anvilDelay)});
        const double middle = 0.5 * (time + next);
        const double fromAbove = arrivingFromAbove(middle);
        const double fromBelow = arrivingFromBelow(middle);

        // Jar ends together: continuity of force and speed at the contact,
        // which holds only while the ends push on each other.
        bool inContact = gap <= 0.0;
        double contactForce = 0.0;
        double leavingUp = 0.0, leavingDown = 0.0;
        if (inContact) {
            leavingDown = (2.0 * zb * fromAbove + (za - zb) * fromBelow) / (za + zb);
            leavingUp = leavingDown + fromBelow - fromAbove;
            contactForce = leavingDown + fromBelow;
            if (contactForce < 0.0)
                inContact = false;
        }
        if (!inContact) {
            // Free ends reflect every wave with its sign changed; the ends
            // then move at twice the arriving wave over the impedance.
            leavingUp = -fromAbove;
            leavingDown = -fromBelow;
            contactForce = 0.0;
            const double closing = 2.0 * fromAbove / za + 2.0 * fromBelow / zb;
            if (closing > 0.0 && gap - closing * (next - time) <= 0.0) {
                // The stroke closes within this interval: up to then the ends
                // are free; from then on the next pass finds them together.
                const double meet = time + gap / closing;
                up.Set(time, leavingUp);
                down.Set(time, leavingDown);
                if (!touched) {
                    touched = true;
                    blow.strokeTime = meet;
                    blow.closingSpeed = closing;
                    blow.closingForce = za * zb / (za + zb) * closing;
                    endTime = meet + hammerDelay;
                }
                gap = 0.0;
                time = meet;
                continue;
            }
            gap -= closing * (next - time);
        }
        up.Set(time, leavingUp);
        down.Set(time, leavingDown);
        if (touched) {
            impulse += contactForce * (next - time);
            // Only a force that lasts counts: an interval of no length
            // between two steps that meet carries no load.
            if (next - time > kSameInstant)
                peak = std::max(peak, contactForce);
        }
        time = next;
        if (touched && time >= endTime)
            break;
    }
    if (!touched || time < endTime)
        return std::nullopt;
    blow.peakAtJar = peak;
    blow.impulseAtJar = impulse;

    // The stuck point holds still, so the force there is twice the wave that
    // left the jar L_b / c earlier: over the pulse, the waves that left the
    // jar between the impact and the end of the hammer's pulse.
    const double start = blow.strokeTime;
    double stuckPeak = -std::numeric_limits<double>::infinity();
    double stuckImpulse = 0.0;
    const std::vector<WaveStep>& steps = down.Steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const double from = std::max(steps[i].time, start);
        const double to = std::min(i + 1 < steps.size() ? steps[i + 1].time : endTime, endTime);
        if (to - from <= kSameInstant)
            continue;
        stuckPeak = std::max(stuckPeak, 2.0 * steps[i].value);
        stuckImpulse += 2.0 * steps[i].value * (to - from);
    }
    blow.peakAtStuckPoint = stuckPeak;
    blow.impulseAtStuckPoint = stuckImpulse;
    return blow;
}

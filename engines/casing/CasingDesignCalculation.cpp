#include "engines/casing/CasingDesignCalculation.h"

#include "base/LocaleFreeNumbers.h"
#include "base/Units.h"
#include "engines/casing/GradientTables.h"
#include "engines/hydraulics/CCasing_Design.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kDesignYoungsModulus = 30000000.0; // psi, steel
constexpr double kDegreesPerRadian = 57.29577950560105;
constexpr double kGridSpacing = 100.0; // ft between depth points
constexpr double kSurveyOffset = 0.0001; // ft: a station just inside the interval
constexpr double kCompressionResolution = 5.0; // lbf: half the 0.01 klbs the results print

// The steel's cross-section (in^2) of a pipe of OD and ID (in).
double SteelArea(double od, double id) { return 3.141592654 * 0.25 * (od * od - id * id); }

// The pipe of a depth record as the tubular engine sees it.
CCasing_Design PipeOf(const CasingDepthRecord& r) {
    CCasing_Design pipe;
    pipe.m_dOuterDiameter = r.od;
    pipe.m_dInnerDiameter = r.id;
    pipe.m_dYoungsModulus = kDesignYoungsModulus;
    return pipe;
}

// A temperature or a temperature gradient of the project in degF: the
// correlations of the tubular engine hold Fahrenheit coefficients, so a
// Celsius project's values are converted before they reach it.
double InFahrenheit(double temperature, bool celsius) {
    return celsius ? Units::CelsiusToFahrenheit(temperature) : temperature;
}
double GradientInFahrenheit(double gradient, bool celsius) {
    return celsius ? gradient / Units::kKelvinPerRankine : gradient;
}

// The mean geothermal gradient (degF per gradient length) from the surface
// down to a depth (project length unit) through the layers of a gradient
// table: each layer adds its own gradient over the part of it that lies
// above the depth, and below the deepest layer its gradient carries on. So
// the static temperature Ts + mean x depth / length is the layered one, and
// the circulating correlations read the well's gradient above the depth.
// The first layer's gradient at the surface; 0 without a layer.
double LayeredMeanGradient(const CasingTemperatureInputs& in, double depth) {
    double rise = 0.0;     // gradient x thickness above the depth
    double top = 0.0;      // top of the current layer
    double gradient = 0.0; // of the last layer read
    bool any = false;
    for (size_t row = 1; row < in.gradientTable.size(); ++row) {
        const std::vector<std::string>& cells = in.gradientTable[row];
        if (cells.size() < 2 || cells[1].empty())
            break;
        const double bottom = CAtof(cells[1]);
        gradient = GradientInFahrenheit(cells.size() > 2 ? CAtof(cells[2]) : 0.0, in.celsius);
        if (!any && depth <= 0.0)
            return gradient;
        any = true;
        if (depth <= bottom)
            return (rise + gradient * (depth - top)) / depth;
        rise += gradient * (bottom - top);
        top = std::max(top, bottom);
    }
    if (!any)
        return 0.0;
    return (rise + gradient * (depth - top)) / depth;
}

} // namespace

double DoglegSeverity(double inclination1, double inclination2, double azimuth1, double azimuth2,
                      double courseLength) {
    if (courseLength == 0.0 || (inclination1 == inclination2 && azimuth1 == azimuth2))
        return 0.0;
    const double i1 = inclination1 / kDegreesPerRadian, i2 = inclination2 / kDegreesPerRadian;
    const double a1 = azimuth1 / kDegreesPerRadian, a2 = azimuth2 / kDegreesPerRadian;
    const double x = std::cos(i2 - i1) - (1.0 - std::cos(a2 - a1)) * std::sin(i1) * std::sin(i2);
    const double angle = std::acos(std::clamp(x, -1.0, 1.0));
    return 100.0 / courseLength * angle * kDegreesPerRadian;
}

double TemperatureAt(double tvd, int profile, const CasingTemperatureInputs& in) {
    const double perLength = in.lengthUnit == 1 || in.lengthUnit == 2 ? 100.0 : 30.0;
    // The engine works in the project's length unit and in degF.
    const double depth = tvd / Units::FeetPerLengthUnit(in.lengthUnit == 2 ? 2 : in.lengthUnit == 3 ? 3 : 1);
    CCasing_Design engine;
    engine.m_dSurfaceTemperature = InFahrenheit(in.surfaceTemperature, in.celsius);
    engine.m_dTempGradient = in.multipleGradients ? LayeredMeanGradient(in, depth)
                                                  : GradientInFahrenheit(in.gradient, in.celsius);
    engine.m_dWaterDepth = in.waterDepth;
    engine.m_dWaterTempGradient = GradientInFahrenheit(in.waterGradient, in.celsius);
    engine.m_dGradientLength = perLength;
    if (in.offshore)
        engine.m_dSeabedTemperature =
            in.waterDepth / perLength * engine.m_dWaterTempGradient + engine.m_dSurfaceTemperature;
    switch (profile) {
    case 1: return depth != 0.0 ? engine.DrillingBottomTemperature(depth) : engine.DrillingSurfaceTemperature(0.0);
    case 2: return depth != 0.0 ? engine.CementingBottomTemperature(depth) : engine.CementingSurfaceTemperature(0.0);
    case 3: return depth != 0.0 ? engine.StaticTemperature(depth) : engine.ProductionSurfaceTemperature(0.0);
    default: return engine.StaticTemperature(depth);
    }
}

std::vector<CasingDepthRecord> CasingDepthGrid(double shoeMd) {
    std::vector<CasingDepthRecord> records;
    if (!(shoeMd >= 0.0) || !std::isfinite(shoeMd))
        return records;
    const int steps = static_cast<int>(std::floor(shoeMd / kGridSpacing));
    records.reserve(static_cast<size_t>(steps) + 2);
    for (int i = 0; i <= steps; ++i) {
        CasingDepthRecord r;
        r.md = i * kGridSpacing;
        records.push_back(r);
    }
    if (records.back().md < shoeMd) {
        CasingDepthRecord r;
        r.md = shoeMd;
        records.push_back(r);
    }
    return records;
}

void AddKeyDepths(std::vector<CasingDepthRecord>& records, const std::vector<CasingStringRecord>& sections,
                  const LoadProfileWork& work) {
    std::vector<double> candidates;
    for (const CasingStringRecord& s : sections)
        candidates.push_back(s.bottomMd);
    for (double md : {work.tocMd, work.tailTopMd, work.packerMd, work.mudLossesMd, work.influxMd,
                      work.perforationMd, work.floatCollarMd})
        if (md > 0.0)
            candidates.push_back(md);
    for (double md : candidates) {
        auto at = std::lower_bound(records.begin(), records.end(), md,
                                   [](const CasingDepthRecord& r, double value) { return r.md < value; });
        if (at == records.end() || at->md == md)
            continue;
        CasingDepthRecord r;
        r.md = md;
        records.insert(at, r);
    }
}

void FillDepthValues(std::vector<CasingDepthRecord>& records, const std::vector<CasingStringRecord>& sections,
                     const CasingDepthValueInputs& in) {
    size_t section = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        CasingDepthRecord& r = records[i];
        while (section + 1 < sections.size() && sections[section].bottomMd < r.md)
            ++section;
        if (!sections.empty()) {
            const CasingStringRecord& s = sections[section];
            r.unitWeight = s.unitWeight;
            r.pipeBurst = s.pipeBurst;
            r.pipeCollapse = s.pipeCollapse;
            r.pipeTension = s.pipeTension;
            r.connectionBurst = s.connectionBurst;
            r.connectionCollapse = s.connectionCollapse;
            r.connectionTension = s.connectionTension;
            r.od = s.od;
            r.id = s.id;
            r.yieldStrength = s.yieldStrength;
        }
        const CCasing_Design pipe = PipeOf(r);
        if (!in.stationAt) {
            r.tvd = r.md;
            r.inclination = r.azimuth = r.doglegSeverity = r.bendingForce = 0.0;
        } else {
            const bool deepest = i + 1 == records.size();
            const CasingStation st = in.stationAt(deepest ? r.md - kSurveyOffset : r.md + kSurveyOffset);
            r.tvd = st.tvd;
            r.inclination = st.inclination;
            r.azimuth = st.azimuth;
            if (i > 0) {
                const CasingDepthRecord& above = records[i - 1];
                r.doglegSeverity =
                    DoglegSeverity(above.inclination, r.inclination, above.azimuth, r.azimuth, r.md - above.md);
                r.bendingForce = pipe.BendingForce(kDesignYoungsModulus, r.doglegSeverity);
            }
        }
        if (in.poreTable != nullptr && in.fracTable != nullptr) {
            // Read just inside the string, as the station: a table that ends
            // at the shoe gives the shoe its pressures.
            const double inside = i + 1 == records.size() ? r.md - kSurveyOffset : r.md + kSurveyOffset;
            const PoreFracturePressures at = PorePressuresAt(*in.poreTable, *in.fracTable, inside, r.tvd,
                                                             in.feetPerDepth, in.ppgPerEmw, in.tablesTypedByTvd);
            r.poreEmw = at.poreEmw;
            r.fracEmw = at.fracEmw;
            r.porePressure = at.porePressure;
            r.fracPressure = at.fracPressure;
        }
        r.shockForce = pipe.ShockLoad(in.runningSpeed, r.unitWeight, kDesignYoungsModulus);
        if (in.temperature != nullptr)
            r.temperature = TemperatureAt(r.tvd, in.temperatureProfile, *in.temperature);
        // Steel loses strength as it warms above room temperature; a cold
        // pipe is never rated above its grade.
        r.temperatureDerating = in.temperatureDerating ? std::min(1.0, 1.0 - (r.temperature - 68.0) * 0.0003) : 1.0;
    }
}

void ApplyBuoyancy(std::vector<CasingDepthRecord>& records) {
    constexpr double kSteelPpg = 65.5;
    for (size_t i = 0; i < records.size(); ++i) {
        CasingDepthRecord& r = records[i];
        const double ao = r.od * r.od * 3.141592654 * 0.25;
        const double ai = r.id * r.id * 3.141592654 * 0.25;
        double bf = 1.0;
        if (ao != ai) // a pipe without a wall weighs nothing to buoy
            bf = ((1.0 - r.externalDensity / kSteelPpg) * ao - (1.0 - r.internalDensity / kSteelPpg) * ai) /
                 (ao - ai);
        r.buoyancyFactor = std::isfinite(bf) ? bf : 1.0;
        r.intervalWeight = i == 0 ? 0.0 : (r.tvd - records[i - 1].tvd) * r.unitWeight * r.buoyancyFactor;
    }
}


namespace {

// Thermoelastic force of steel held at both ends, lbf per (in^2 degF):
// E alpha = 30e6 psi x 6.9e-6 /degF, taken as 200 (Bourgoyne et al.,
// Applied Drilling Engineering, ch. 7, casing design for temperature).
constexpr double kServiceThermalForcePerAreaDegree = 200.0;
// Axial force of ballooning per pressure change on an area held at both
// ends: 2 nu with Poisson's ratio 0.3 (Lubinski).
constexpr double kServiceBallooningRatio = 0.6;

struct ServiceSection {
    double steel, inner, outer; // in^2
};

ServiceSection ServiceSectionOf(const CasingDepthRecord& r) {
    return {3.141592654 * 0.25 * (r.od * r.od - r.id * r.id), 3.141592654 * 0.25 * r.id * r.id,
            3.141592654 * 0.25 * r.od * r.od};
}

} // namespace

double ServiceThermalForce(double od, double id, double installedTemperature, double serviceTemperature) {
    const double steelArea = SteelArea(od, id);
    return -kServiceThermalForcePerAreaDegree * steelArea * (serviceTemperature - installedTemperature);
}

std::vector<double> ServiceForces(const std::vector<CasingDepthRecord>& records, const ServiceLoadTerms& terms,
                                  std::vector<std::pair<double, double>>* temperatures) {
    std::vector<double> forces(records.size(), 0.0);
    if (records.empty() || terms.temperature == nullptr)
        return forces;
    const CasingTemperatureInputs& temperature = *terms.temperature;
    auto warming = [&temperature](double tvd) {
        return TemperatureAt(tvd, 1, temperature) - TemperatureAt(tvd, 0, temperature);
    };
    // The change of the pressure inside, and outside (none: the service
    // case changes only what stands in the pipe).
    auto insideChange = [](const CasingDepthRecord& r) { return r.serviceInternalPressure - r.internalPressure; };
    constexpr double outsideChange = 0.0;

    // Below the top of cement each record is held where it stands.
    if (temperatures != nullptr)
        temperatures->assign(records.size(), {0.0, 0.0});
    for (size_t k = 0; k < records.size(); ++k) {
        const CasingDepthRecord& r = records[k];
        const ServiceSection a = ServiceSectionOf(r);
        const double installed = TemperatureAt(r.tvd, 0, temperature);
        const double service = TemperatureAt(r.tvd, 1, temperature);
        if (temperatures != nullptr)
            (*temperatures)[k] = {installed, service};
        forces[k] = ServiceThermalForce(r.od, r.id, installed, service) +
                    kServiceBallooningRatio * (a.inner * insideChange(r) - a.outer * outsideChange);
    }

    // The free length: its length change from the warming and the
    // ballooning is held back by one force F along it,
    //   F int dz / As = -E alpha int dT dz + 2 nu int (Ai dPi - Ao dPo) / As dz,
    // which for one section is -200 As dT_mean + 0.6 (Ai dPi_mean - Ao dPo_mean).
    // Each interval belongs to the section of its lower record; its warming
    // is taken at its middle, the pressure changes (straight between the
    // records) as the mean of its ends.
    const double deepest = records.back().md;
    const double bottom = terms.topOfCementMd > 0.0 ? std::min(terms.topOfCementMd, deepest) : deepest;
    double flexibility = 0.0, thermal = 0.0, ballooning = 0.0;
    for (size_t k = 0; k + 1 < records.size() && records[k].md < bottom; ++k) {
        const CasingDepthRecord& upper = records[k];
        const CasingDepthRecord& lower = records[k + 1];
        const ServiceSection a = ServiceSectionOf(lower);
        const double span = lower.md - upper.md;
        if (!(span > 0.0) || !(a.steel > 0.0))
            continue;
        const double share = std::min(1.0, (bottom - upper.md) / span);
        const double length = share * span;
        const double midTvd = upper.tvd + 0.5 * share * (lower.tvd - upper.tvd);
        const double endChange = insideChange(upper) + share * (insideChange(lower) - insideChange(upper));
        const double meanInside = 0.5 * (insideChange(upper) + endChange);
        flexibility += length / a.steel;
        thermal += warming(midTvd) * length;
        ballooning += (a.inner * meanInside - a.outer * outsideChange) / a.steel * length;
    }
    if (flexibility > 0.0) {
        const double held =
            (-kServiceThermalForcePerAreaDegree * thermal + kServiceBallooningRatio * ballooning) / flexibility;
        for (size_t k = 0; k < records.size() && records[k].md <= bottom; ++k)
            forces[k] = held;
    }
    return forces;
}

void SumStringTension(std::vector<CasingDepthRecord>& records, double endForce, const ServiceLoadTerms* service) {
    if (records.empty())
        return;
    std::vector<std::pair<double, double>> temperatures;
    const std::vector<double> serviceForces = service != nullptr ? ServiceForces(records, *service, &temperatures)
                                                                 : std::vector<double>(records.size(), 0.0);
    // The hanging weight carries down the string; the service forces belong
    // to each level alone (a warming or a ballooning is held at the fixed
    // points and by the cement, not by the pipe below), so they are added
    // after the sum.
    double hanging = endForce;
    for (size_t k = records.size(); k-- > 0;) {
        CasingDepthRecord& r = records[k];
        if (k + 1 < records.size())
            hanging += records[k + 1].intervalWeight;
        r.stringTension = hanging + serviceForces[k];
        r.serviceForce = serviceForces[k];
        if (k < temperatures.size()) {
            r.installedTemperature = temperatures[k].first;
            r.serviceTemperature = temperatures[k].second;
        }
    }
}

void RateUnderTension(std::vector<CasingDepthRecord>& records, bool temperatureDerating) {
    for (CasingDepthRecord& r : records) {
        r.yieldedInTension = false;
        // Hot pipe yields at its derated yield strength, and the ellipse is
        // of that yield: the axial stress is the larger part of it, so the
        // equivalent grade is lower and the pipe yields in tension sooner
        // than a rating of the cold yield scaled by the derating shows.
        const double yield = r.yieldStrength * (temperatureDerating ? r.temperatureDerating : 1.0);
        if (!(yield > 0.0))
            continue;
        CCasing_Design pipe = PipeOf(r);
        pipe.m_dYieldStrength = yield;
        pipe.m_dAxialLoad = r.stringTension;
        // The collapse rating of the pipe as this load case holds it: its
        // string tension and the pressure inside it. The rating in the grid
        // (the API one, or one the engineer typed for a derated pipe) is
        // reduced in the proportion the load reduces the API rating: the
        // lesser of a typed figure and the loaded API rating would let a
        // typed figure below the API one keep its whole value under any load.
        pipe.m_dInternalPressure = r.internalPressure;
        r.yieldedInTension = pipe.YieldedInTension();
        if (pipe.CollapseStressToYield() > 0.0) {
            for (double* collapse : {&r.pipeCollapse, &r.connectionCollapse}) {
                const double loaded = pipe.CollapseRatingFrom(*collapse);
                if (std::isfinite(loaded))
                    *collapse = loaded;
            }
        }
        if (!(r.stringTension > 0.0))
            continue;
        // Burst: the rating in the grid (the API one or one typed) in the
        // proportion the pipe's rating under this tension bears to its
        // unloaded one: 1 up to yield (no credit for tension), falling past
        // it along the ellipse's upper branch, 0 where it ends.
        const double burst = pipe.BurstRating();
        pipe.m_dAxialLoad = 0.0;
        const double unloaded = pipe.BurstRating();
        if (std::isfinite(burst) && unloaded > 0.0 && burst < unloaded)
            r.pipeBurst *= burst / unloaded;
    }
}

double HelicalBucklingLoad(double secondMoment, double buoyedWeightPerInch, double inclination, double clearance) {
    const double eiw = kDesignYoungsModulus * secondMoment * buoyedWeightPerInch;
    if (inclination <= 10.0)
        return 5.55 * std::cbrt(eiw * buoyedWeightPerInch);
    return 2.0 * std::sqrt(2.0) * std::sqrt(eiw * std::sin(inclination / kDegreesPerRadian) / clearance);
}

void MarkHelicalBuckling(std::vector<CasingDepthRecord>& records, const CasingBoreAtMd& boreAt) {
    for (CasingDepthRecord& r : records) {
        r.buckled = false;
        r.bucklingForce = 0.0;
        const double clearance = boreAt ? (boreAt(r.md) - r.od) * 0.5 : 0.0;
        if (!(clearance > 0.0) || !(r.stringTension < 0.0))
            continue;
        const double steelArea = SteelArea(r.od, r.id);
        const double secondMoment = 3.141592654 / 64.0 * (std::pow(r.od, 4) - std::pow(r.id, 4));
        const double buoyedWeight = r.unitWeight * r.buoyancyFactor / 12.0; // lb/in
        if (!(steelArea > 0.0) || !(buoyedWeight > 0.0))
            continue;
        const double critical = HelicalBucklingLoad(secondMoment, buoyedWeight, r.inclination, clearance);
        const double compression = -r.stringTension;
        if (!(compression > critical))
            continue;
        r.buckled = true;
        r.bucklingForce = r.od * clearance * compression / (4.0 * secondMoment) * steelArea;
    }
}

void ApplyLoadOptions(std::vector<CasingDepthRecord>& records, const CasingLoadOptions& options,
                      const CasingBoreAtMd& boreAt) {
    if (options.temperatureDerating)
        for (CasingDepthRecord& r : records)
            for (double* rating : {&r.pipeBurst, &r.pipeCollapse, &r.pipeTension, &r.connectionBurst,
                                   &r.connectionCollapse, &r.connectionTension})
                *rating *= r.temperatureDerating;
    if (options.buckling)
        MarkHelicalBuckling(records, boreAt);
}

double TriaxialDesignFactor(const CasingDepthRecord& r, double axialLoad, double bendingForce, bool derate,
                            double unloaded) {
    const double yield = r.yieldStrength * (derate ? r.temperatureDerating : 1.0);
    if (!(yield > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    CCasing_Design pipe = PipeOf(r);
    pipe.m_dYieldStrength = yield;
    pipe.m_dInternalPressure = r.internalPressure;
    pipe.m_dExternalPressure = r.externalPressure;
    double stress = 0.0;
    for (double fibre : {bendingForce, -bendingForce}) {
        pipe.m_dAxialLoad = axialLoad + fibre;
        stress = std::max(stress, pipe.VonMisesAtID());
    }
    // Below a tenth of a psi the pipe is not loaded, as in the other checks.
    return stress > 0.1 ? yield / stress : unloaded;
}

void CheckDesign(std::vector<CasingDepthRecord>& records, const std::string& loadType, double pipeFactor,
                 double connectionFactor, const CasingLoadOptions& options, double triaxialFactor,
                 double compressionFactor) {
    for (CasingDepthRecord& r : records) {
        double load = 0.0, pipeRating = 0.0, connectionRating = 0.0;
        bool loaded = false;
        // Running in hole the design tension is the buoyed weight plus the
        // shock of a sudden stop (Bourgoyne et al., Applied Drilling
        // Engineering, ch. 7, tension design).
        const double axial = r.stringTension + (options.runningShock ? r.shockForce : 0.0);
        // A bent or buckled pipe carries the bending force on top of its
        // axial load at the outer fibre.
        const double bending = (options.bending ? r.bendingForce : 0.0) + (options.buckling ? r.bucklingForce : 0.0);
        if (loadType == "TENSION") {
            load = axial;
            if (bending != 0.0)
                load = std::fabs(load) + bending;
            pipeRating = r.pipeTension;
            connectionRating = r.connectionTension;
            loaded = load > 0.1;
        } else if (loadType == "BURST") {
            load = r.internalPressure - r.externalPressure;
            pipeRating = r.pipeBurst;
            connectionRating = r.connectionBurst;
            loaded = load > 0.1;
        } else {
            // The pressure inside acts on the bore, smaller than the outer
            // surface the pressure outside acts on: the equivalent external
            // pressure is pe - (1 - 2t/D) pi (API 5C3 and ISO 10400,
            // collapse with internal pressure), more than the plain
            // difference by 2t/D of the pressure inside.
            const double boreShare = r.od > 0.0 && r.id > 0.0 ? r.id / r.od : 1.0;
            load = r.externalPressure - boreShare * r.internalPressure;
            pipeRating = r.pipeCollapse;
            connectionRating = r.connectionCollapse;
            loaded = load > 0.0;
        }
        r.loadLine = load;
        r.pipeDesignFactor = pipeFactor;
        r.connectionDesignFactor = connectionFactor;
        r.calculatedPipeDesignFactor = loaded ? pipeRating / load : pipeFactor;
        r.calculatedConnectionDesignFactor = loaded ? connectionRating / load : connectionFactor;
        // A pipe yielded in tension has no rating left against this load,
        // loaded or not: its factor is 0, never the required one.
        if (r.yieldedInTension && loadType != "TENSION" && !(pipeRating > 0.0)) {
            r.calculatedPipeDesignFactor = 0.0;
            if (loadType != "BURST")
                r.calculatedConnectionDesignFactor = 0.0;
        }
        r.pipeDesignLine = pipeFactor * load;
        r.connectionDesignLine = connectionFactor * load;

        r.triaxialRequiredFactor = triaxialFactor;
        r.triaxialDesignFactor =
            TriaxialDesignFactor(r, axial, bending, options.temperatureDerating, triaxialFactor);
        r.triaxialFailed = triaxialFactor > 0.0 && r.triaxialDesignFactor < triaxialFactor;

        // Compression: a pipe pushed beyond its yield load, or a connection
        // beyond the load it carries in tension (no compression rating of
        // its own is typed), fails as it would in tension.
        const double yield = r.yieldStrength * (options.temperatureDerating ? r.temperatureDerating : 1.0);
        r.noYield = !(yield > 0.0);
        r.compressionRequiredFactor = compressionFactor;
        r.compressionDesignFactor = std::numeric_limits<double>::quiet_NaN();
        r.compressionFailed = false;
        if (r.noYield) {
            r.triaxialFailed = false;
            continue;
        }
        // A force the results print as 0.00 klbs (under half their last
        // digit, 5 lbf) is no compression: its factor would be a rating
        // over nothing, a number of twelve digits.
        if (axial <= -kCompressionResolution) {
            double rating = SteelArea(r.od, r.id) * yield;
            const double connection = r.connectionTension; // derated with the ratings
            if (connection > 0.0)
                rating = std::min(rating, connection);
            r.compressionDesignFactor = rating / (std::fabs(axial) + bending);
            r.compressionFailed = compressionFactor > 0.0 && r.compressionDesignFactor < compressionFactor;
        }
    }
}

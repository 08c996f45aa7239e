#pragma once
// The casing design calculation on plain inputs: the depth points from the
// surface to the shoe, their survey, pore, fracture, section and temperature
// values, the string tension summed from the bottom up and the design check
// of each load against the section's ratings.
//
// Depths in ft, densities in ppg, pressures in psi, forces in lbf, diameters
// in in, temperatures in degF; the section ratings must already be in psi
// and lbf.

#include "engines/casing/CasingDepthRecord.h"
#include "engines/casing/CasingStringRecord.h"
#include "engines/casing/LoadProfileWork.h"
#include "platform/grid/GridCellText.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Dogleg severity (deg/100 ft) between two stations; angles in degrees.
// 0 for a zero course length or two equal stations.
double DoglegSeverity(double inclination1, double inclination2, double azimuth1, double azimuth2,
                      double courseLength);

// The temperature inputs as the project holds them: the surface temperature
// and the gradients in the project's temperature unit, the gradient per 100
// length units (per 30 for metres), the water depth in the length unit.
struct CasingTemperatureInputs {
    double surfaceTemperature = 60.0;
    double gradient = 1.3;
    double waterDepth = 0.0;
    double waterGradient = 0.0;
    bool offshore = false;
    bool multipleGradients = false;
    GridStringTable gradientTable; // from row 1: cell 1 depth, cell 2 gradient above it
    int lengthUnit = 1;            // 1 ft, 2 US ft, 3 m
    bool celsius = false;
};

// The temperature (degF) of a temperature profile at a TVD (ft): 1 drilling,
// 2 cementing, 3 and every other number the undisturbed (static) profile.
// A Celsius project's inputs are turned into degF first, so that the
// Fahrenheit correlations give the same temperatures in either unit; a
// gradient table is applied layer by layer (see the .cpp).
double TemperatureAt(double tvd, int profile, const CasingTemperatureInputs& inputs);

// Depth points every 100 ft from the surface and the shoe as the last one.
std::vector<CasingDepthRecord> CasingDepthGrid(double shoeMd);

// Inserts the section bottoms and the positive key depths of the load inputs
// (top of cement, tail top, packer, mud losses, influx, perforation, float
// collar) that are not yet depth points; none deeper than the shoe.
void AddKeyDepths(std::vector<CasingDepthRecord>& records, const std::vector<CasingStringRecord>& sections,
                  const LoadProfileWork& work);

// A survey station at an MD (ft): TVD (ft), inclination and azimuth (deg).
struct CasingStation {
    double tvd = 0.0, inclination = 0.0, azimuth = 0.0;
};
using CasingStationLookup = std::function<CasingStation(double md)>;

struct CasingDepthValueInputs {
    // Empty for a vertical well: TVD = MD and no doglegs.
    CasingStationLookup stationAt;
    const GridStringTable* poreTable = nullptr;
    const GridStringTable* fracTable = nullptr;
    double feetPerDepth = 1.0; // units of the two tables
    double ppgPerEmw = 1.0;
    // The tables were typed by TVD: read at each record's TVD.
    bool tablesTypedByTvd = false;
    double runningSpeed = 0.0; // ft/min
    bool temperatureDerating = false;
    int temperatureProfile = 0;
    const CasingTemperatureInputs* temperature = nullptr;
};

// Section, survey, pore and fracture, shock and bending, temperature and
// derating values of every depth record.
void FillDepthValues(std::vector<CasingDepthRecord>& records, const std::vector<CasingStringRecord>& sections,
                     const CasingDepthValueInputs& inputs);

// Buoyancy factors from the densities of the records' internal and external
// fluids and the buoyed weight of the pipe between each record and the one
// above. A pressure held at the surface buoys nothing: it acts on a closed
// end (the pressure-test end force), not along the pipe.
void ApplyBuoyancy(std::vector<CasingDepthRecord>& records);

// Service loads add the thermal force of the change from the installed to
// the service temperatures and the ballooning of the service pressures
// against the installed ones. The string is held at the wellhead and at the
// top of cement: between the two it cannot change its length, so there the
// added force is one and the same at every depth, from the mean changes
// over that free length; below the top of cement the cement holds each
// depth, which takes its own change.
struct ServiceLoadTerms {
    const CasingTemperatureInputs* temperature = nullptr;
    // MD (ft) of the top of cement; 0 or less, or below the deepest record:
    // the string is free down to its deepest record.
    double topOfCementMd = 0.0;
};

// Axial force (lbf) of the pipe's steel held between fixed ends when it warms
// from the installed to the service temperature (degF).
double ServiceThermalForce(double od, double id, double installedTemperature, double serviceTemperature);

// The force (lbf) that the service loads add to each record's tension:
// profile 0 is the installed temperature, profile 1 the service one; the
// service internal pressure against the record's internal pressure (the
// annulus keeps its pressures). Thermal -E alpha As dT with E alpha = 200
// lbf/(in^2 degF) and ballooning 2 nu (Ai dPi - Ao dPo) with Poisson's ratio
// 0.3; over the free length the means of dT and of the pressure changes,
// below the top of cement the record's own.
// `temperatures`, when given, receives each record's installed and service
// temperature.
std::vector<double> ServiceForces(const std::vector<CasingDepthRecord>& records, const ServiceLoadTerms& terms,
                                  std::vector<std::pair<double, double>>* temperatures = nullptr);

// String tension from the deepest record up: the deepest carries the end
// force, each record above adds the interval weight of the record below;
// with service terms each record also takes its service force, which is not
// carried to the records above.
void SumStringTension(std::vector<CasingDepthRecord>& records, double endForce, const ServiceLoadTerms* service);

// The ratings of each record under its string tension, on the API ellipse
// of biaxial yield (API 5C3 / TR 5C3). The pipe collapses as a pipe of the
// equivalent grade that the axial stress and the pressure inside leave,
// (Sa + pi) / Yp with the record's string tension and internal pressure
// (API TR 5C3 / ISO 10400). The collapse ratings in the records (the API
// rating or one typed for a derated pipe) fall in the proportion the load
// takes off the API rating, rating x API(loaded) / API(unloaded), and to 0
// once Sa + pi reaches yield; this holds in tension,
// without it and in compression, and without a pressure inside it is the
// rating of the tension alone. A record whose axial stress alone has
// reached yield is marked `yieldedInTension`. The burst rating falls where
// the ellipse's upper branch drops below its unloaded value past yield, to
// 0 beyond Sa / Yp = 2 / sqrt(3). A rating is never raised, never negative
// and never not a number: where compression outweighs the pressure inside,
// or without a yield strength, a record keeps its ratings.
// With temperature derating the ellipse is that of the derated yield
// (API TR 5C3 / ISO 10400 take the yield strength at temperature in both
// the axial ratio and the equivalent grade), and the ratings met are those
// at temperature: call it after ApplyLoadOptions has derated them, and
// after the load case's pressure profiles have filled the records.
void RateUnderTension(std::vector<CasingDepthRecord>& records, bool temperatureDerating);

// The load options of the engineer. Temperature derating multiplies every
// rating of a record by its derating factor (FillDepthValues sets it). Bending
// adds the record's bending force to the magnitude of its axial load in the
// tension check; buckling does the same with the bending force of a
// helically buckled pipe where the string stands in compression beyond its
// helical buckling load.
struct CasingLoadOptions {
    bool temperatureDerating = false;
    bool bending = false;
    bool buckling = false;
    // Running in hole: a sudden stop sends the stress wave of the running
    // speed (the record's shock force) down the hanging string, on top of
    // its buoyed weight.
    bool runningShock = false;
};

// Diameter (in) of what surrounds the pipe at an MD (ft): the hole or the
// casing set before; the radial clearance of helical buckling.
using CasingBoreAtMd = std::function<double(double md)>;

// Helical buckling load (lbf) of a pipe with second moment I (in^4) and
// buoyed weight w (lb/in) at an inclination (deg) in a radial clearance r
// (in): 2 sqrt(2) sqrt(E I w sin(inc) / r) above 10 deg (Chen and
// Cheatham), 5.55 (E I w^2)^(1/3) up to 10 deg (Lubinski's vertical pipe).
double HelicalBucklingLoad(double secondMoment, double buoyedWeightPerInch, double inclination, double clearance);

// Marks each record whose effective axial force is compressive beyond the
// helical buckling load and gives it the bending force of the helix,
// (OD r |F| / (4 I)) x As; the other records get none.
void MarkHelicalBuckling(std::vector<CasingDepthRecord>& records, const CasingBoreAtMd& boreAt);

// Temperature derating of the ratings and the buckling marks as the options
// ask; with every option off nothing changes.
void ApplyLoadOptions(std::vector<CasingDepthRecord>& records, const CasingLoadOptions& options,
                      const CasingBoreAtMd& boreAt);

// The triaxial design factor of a record under an axial load (lbf) and a
// bending force (lbf, both fibres checked): the yield strength (derated when
// `derate`) over the von Mises equivalent stress at the bore, where the Lame
// hoop stress and the radial stress -pi are largest (API TR 5C3 / ISO 10400,
// triaxial yield). No number without a yield strength; `unloaded` when the
// pipe carries no stress.
double TriaxialDesignFactor(const CasingDepthRecord& record, double axialLoad, double bendingForce, bool derate,
                            double unloaded);

// The design check of every record for a load type ("TENSION", "BURST",
// anything else collapse) with the pipe body and connection design factors,
// and at every record the triaxial check against `triaxialFactor` (0: no
// required factor, nothing fails). The axial load of a record is its string
// tension, with the running shock when the options say so.
//
// Where the record's axial force is compressive (its string tension, with
// the running shock, below zero) it is also checked against
// `compressionFactor` (0: nothing fails): the smaller of the pipe body's
// yield load As x Yp (derated with the ratings) and the connection's tension
// rating over the force's magnitude with the bending added. A record without
// a yield strength is marked `noYield` and checked for neither.
void CheckDesign(std::vector<CasingDepthRecord>& records, const std::string& loadType, double pipeFactor,
                 double connectionFactor, const CasingLoadOptions& options = {}, double triaxialFactor = 0.0,
                 double compressionFactor = 0.0);

// Multi-station analysis: the bias and scale factor of each magnetometer axis
// that make the measured field agree best with the earth's field over many
// stations; the surveys corrected with them; the wellpath on the station grid.
#include "engines/surveys/CSurveys.h"

#include "base/LocaleFreeNumbers.h"
#include "engines/surveys/SurveyAngles.h"
#include "engines/surveys/WellpathFormulas.h"
#include "engines/surveys/WellpathRow.h"
#include "platform/grid/GridModel.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

struct MsaVector {
    double x = 0.0, y = 0.0, z = 0.0;
};

double MsaDot(const MsaVector& a, const MsaVector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Gravity (g) and field (nT) of one station row in the tool frame, per
// magnetics unit code (1 to 6; any other as 1), from the accelerometers in
// columns 3-5, the magnetometers in 6 and 7 and the axial one in `zColumn`.
struct MsaStationVectors {
    MsaVector g, b;
};

MsaStationVectors MsaReadStation(const GridModel& grid, int row, int zColumn, int magUnit, int accelUnit,
                                 int zAxisSign) {
    const double n = accelUnit == 2 ? 1000.0 : 1.0;
    const double g3 = CAtof(grid.TextMatrix(row, 3)), g4 = CAtof(grid.TextMatrix(row, 4));
    const double g5 = CAtof(grid.TextMatrix(row, 5));
    const double b6 = CAtof(grid.TextMatrix(row, 6)), b7 = CAtof(grid.TextMatrix(row, 7));
    const double bz = CAtof(grid.TextMatrix(row, zColumn));
    MsaStationVectors v;
    if (magUnit == 5) {
        // These tools mount the sensors with the axes exchanged.
        v.g = {g4 / n, g5 / n, zAxisSign * g3 / n};
        v.b = {100000.0 * b7, 100000.0 * bz, 100000.0 * b6};
        return v;
    }
    v.g = {g3 / n, g4 / n, zAxisSign * g5 / n};
    switch (magUnit) {
    case 2:
        v.b = {1000.0 * b6, 1000.0 * b7, 1000.0 * bz};
        break;
    case 3:
        v.b = {b6, b7, bz};
        break;
    case 4:
        v.b = {-b6, -b7, bz};
        break;
    case 6:
        v.b = {-100000.0 * b6, 100000.0 * b7, 100000.0 * bz};
        break;
    default:
        v.b = {-100000.0 * b6, -100000.0 * b7, 100000.0 * bz};
        break;
    }
    return v;
}

bool MsaIncluded(const GridModel& grid, int row) {
    return grid.TextMatrix(row, 1) != "0";
}

// A station as the search uses it: the field, the unit gravity direction
// and the station's weight.
struct MsaSearchStation {
    MsaVector b;
    MsaVector down; // g / |g|; zero when there is no gravity reading
    double weight = 1.0;
};

// Corrections of one search pass: bias subtracted, then the factor applied.
struct MsaCorrection {
    MsaVector bias;
    MsaVector factor{1.0, 1.0, 1.0};
};

// Weighted mean square misfit of horizontal and vertical field against the
// reference, over n - 1.
double MsaObjective(const std::vector<MsaSearchStation>& stations, const MsaCorrection& c, double hRef,
                    double vRef) {
    double sum = 0.0;
    for (const MsaSearchStation& s : stations) {
        const MsaVector b{(s.b.x - c.bias.x) * c.factor.x, (s.b.y - c.bias.y) * c.factor.y,
                          (s.b.z - c.bias.z) * c.factor.z};
        const double bv = MsaDot(b, s.down);
        const double bh = std::sqrt(std::fabs(MsaDot(b, b) - bv * bv));
        const double dh = bh - hRef;
        const double dv = std::fabs(bv) - vRef;
        sum += s.weight * (dh * dh + dv * dv);
    }
    return sum / (static_cast<double>(stations.size()) - 1.0);
}

// Radians wrapped once into 0 .. 2 pi as the surveys have always been.
double MsaWrap(double angle) {
    if (angle < 0.0)
        angle += kSurveyTwoPi;
    if (angle > kSurveyTwoPi)
        angle -= kSurveyTwoPi;
    return angle;
}

// Writes the corrected inclination, azimuth, tool face, total field, dip and
// total gravity of `row` (columns 19-24).
void MsaWriteCorrectedSurvey(GridModel& grid, int row, const MsaStationVectors& v, const MsaCorrection& c,
                             double azimuthCorrection) {
    const MsaVector& g = v.g;
    const MsaVector b{(v.b.x - c.bias.x) * c.factor.x, (v.b.y - c.bias.y) * c.factor.y,
                      (v.b.z - c.bias.z) * c.factor.z};
    const double gt = std::sqrt(MsaDot(g, g));
    const double inclination = ClampedAcos(gt > 0.0 ? g.z / gt : 1.0);
    double azimuth = std::atan2((g.x * b.y - g.y * b.x) * gt, b.z * (g.x * g.x + g.y * g.y) -
                                                                  g.z * (g.x * b.x + g.y * b.y)) +
                     azimuthCorrection * kDegToRad;
    azimuth = MsaWrap(azimuth);
    double toolFace;
    if (inclination * kRadToDeg > 0.0) {
        toolFace = std::atan2(g.y, -g.x);
    } else {
        // Vertical: the magnetic tool face. Only a field with no horizontal
        // part (0 / 0) leaves it undefined, and it reads 0.
        toolFace = std::atan(-(b.y * gt + g.x * b.z) / (b.x * gt + g.x * b.z));
        if (std::isnan(toolFace))
            toolFace = 0.0;
    }
    toolFace = MsaWrap(toolFace);
    const double bt = std::sqrt(MsaDot(b, b));
    const double dip = gt > 0.0 && bt > 0.0 ? ClampedAsin(MsaDot(g, b) / (gt * bt)) : 0.0;
    grid.SetTextMatrix(row, 19, FormatSurveyCell(inclination * kRadToDeg, 2));
    grid.SetTextMatrix(row, 20, FormatSurveyCell(azimuth * kRadToDeg, 3));
    grid.SetTextMatrix(row, 21, FormatSurveyCell(toolFace * kRadToDeg, 3));
    grid.SetTextMatrix(row, 22, FormatSurveyCell(bt / 1000.0, 3));
    grid.SetTextMatrix(row, 23, FormatSurveyCell(dip * kRadToDeg, 3));
    grid.SetTextMatrix(row, 24, FormatSurveyCell(gt, 4));
}

MsaCorrection MsaFinalCorrection(double biasX, double biasY, double biasZ, double scaleX, double scaleY,
                                 double scaleZ) {
    MsaCorrection c;
    c.bias = {biasX, biasY, biasZ};
    c.factor = {1.0 - scaleX, 1.0 - scaleY, 1.0 - scaleZ};
    return c;
}

} // namespace

MsaSearchResult CSurveys::RunMultiStationAnalysis(GridModel& grid, const double reference[3],
                                                  MsaSearchRange biasRange, MsaSearchRange scaleRange,
                                                  int weighting, double outputs[6], int zColumn,
                                                  double azimuthCorrection, int magUnit, int accelUnit,
                                                  int zAxisSign, const SurveyProgress& progress) {
    MsaSearchResult result;
    const int biasCount = MsaCandidateCount(biasRange);
    const int scaleCount = MsaCandidateCount(scaleRange);
    if (biasCount == 0 || scaleCount == 0) {
        result.error = "Error: Invalid bias or scale factor search range";
        return result;
    }

    // Every station is read from the grid once; the passes work on numbers.
    std::vector<MsaSearchStation> stations;
    std::vector<std::pair<int, MsaStationVectors>> rows;
    for (int r = 1; r < grid.Rows(); ++r) {
        if (!MsaIncluded(grid, r))
            continue;
        const MsaStationVectors v = MsaReadStation(grid, r, zColumn, magUnit, accelUnit, zAxisSign);
        rows.emplace_back(r, v);
        MsaSearchStation s;
        s.b = v.b;
        const double gt = std::sqrt(MsaDot(v.g, v.g));
        if (gt > 0.0)
            s.down = {v.g.x / gt, v.g.y / gt, v.g.z / gt};
        if (weighting == 1) {
            // Stations near 45 degrees weigh most; past 90 degrees the weight
            // would turn negative and is held at 0.
            const double inclination = ClampedAcos(gt > 0.0 ? v.g.z / gt : 1.0);
            s.weight = std::max(0.0, 4.0 * std::sin(2.0 * inclination) + 1.0);
        }
        stations.push_back(s);
    }
    if (stations.size() < 2) {
        result.error = "Error: At least 2 included stations are needed for Multi-Station Analysis";
        return result;
    }

    const double hRef = 1000.0 * std::sqrt(reference[0] * reference[0] + reference[1] * reference[1]);
    const double vRef = std::fabs(1000.0 * reference[2]);
    const int rowCount = std::max(biasCount, scaleCount);
    result.table.assign(static_cast<size_t>(rowCount), MsaSearchRow{});
    const int totalSteps = 3 * biasCount + 3 * scaleCount;
    int stepsDone = 0;

    // One pass: walks the candidates upwards, stores each objective in the
    // table column and returns the candidate of the strictly smallest one.
    auto pass = [&](const MsaSearchRange& range, int count, double MsaSearchRow::*column, double MsaSearchRow::*value,
                    auto correctionFor, double& chosen) {
        double best = 99999999999999.0;
        bool taken = false;
        for (int k = 0; k < count; ++k) {
            const double candidate = range.start + k * range.step;
            const double objective = MsaObjective(stations, correctionFor(candidate), hRef, vRef);
            MsaSearchRow& row = result.table[static_cast<size_t>(k)];
            row.*value = candidate;
            row.*column = objective;
            if (objective < best) {
                best = objective;
                chosen = candidate;
                taken = true;
            }
            if (progress)
                progress(++stepsDone, totalSteps);
        }
        return taken;
    };

    double found[6] = {outputs[0], outputs[1], outputs[2], outputs[3], outputs[4], outputs[5]};
    double c = 0.0;
    // Bias passes: the candidate on one axis, the axial bias found so far on Z.
    auto biasPass = [&](double MsaVector::*axis, double MsaSearchRow::*column, double& output) {
        if (pass(biasRange, biasCount, column, &MsaSearchRow::bias, [&found, axis](double candidate) {
                MsaCorrection m;
                m.bias.z = found[2];
                m.bias.*axis = candidate;
                return m;
            }, c))
            output = c;
    };
    biasPass(&MsaVector::z, &MsaSearchRow::lsqBz, found[2]);
    biasPass(&MsaVector::x, &MsaSearchRow::lsqBx, found[0]);
    biasPass(&MsaVector::y, &MsaSearchRow::lsqBy, found[1]);
    const double biasZ = found[2];
    // Passes 4 and 5 scan the factor (1 + c) and report its negative, so that
    // every scale factor acts as (1 - scale factor).
    auto crossScalePass = [&](double MsaVector::*axis, double MsaSearchRow::*column, double& output) {
        if (pass(scaleRange, scaleCount, column, &MsaSearchRow::scaleFactor, [biasZ, axis](double candidate) {
                MsaCorrection m;
                m.bias.z = biasZ;
                m.factor.*axis = 1.0 + candidate;
                return m;
            }, c))
            output = -c;
    };
    crossScalePass(&MsaVector::x, &MsaSearchRow::lsqSx, found[3]);
    crossScalePass(&MsaVector::y, &MsaSearchRow::lsqSy, found[4]);
    const MsaCorrection sixth = MsaFinalCorrection(found[0], found[1], biasZ, found[3], found[4], 0.0);
    if (pass(scaleRange, scaleCount, &MsaSearchRow::lsqSz, &MsaSearchRow::scaleFactor, [sixth](double candidate) {
            MsaCorrection m = sixth;
            m.factor.z = 1.0 - candidate;
            return m;
        }, c))
        found[5] = c;
    for (int i = 0; i < 6; ++i)
        outputs[i] = found[i];

    const MsaCorrection chosen = MsaFinalCorrection(found[0], found[1], found[2], found[3], found[4], found[5]);
    for (const auto& [row, vectors] : rows)
        MsaWriteCorrectedSurvey(grid, row, vectors, chosen, azimuthCorrection);
    return result;
}

void CSurveys::ApplyMsaCorrection(GridModel& grid, double biasX, double biasY, double biasZ, double scaleX,
                                  double scaleY, double scaleZ, double azimuthCorrection, int zAxisSign,
                                  int magUnit, int accelUnit) {
    const MsaCorrection correction = MsaFinalCorrection(biasX, biasY, biasZ, scaleX, scaleY, scaleZ);
    for (int r = 1; r < grid.Rows(); ++r) {
        if (!MsaIncluded(grid, r))
            continue;
        const MsaStationVectors v = MsaReadStation(grid, r, 8, magUnit, accelUnit, zAxisSign);
        MsaWriteCorrectedSurvey(grid, r, v, correction, azimuthCorrection);
    }
}

void CSurveys::CalcMsaWellpathRow(const double* vsAzimuth, const double* vsOriginNorth, const double* vsOriginEast,
                                  const int* perLength, GridModel& grid, const int* method, const int* row,
                                  int azimuthColumn, int inclinationColumn) {
    const int r = *row;
    if (r < 2 || r >= grid.Rows())
        return; // the row above must hold the previous station
    WellpathRowInput in;
    in.md1 = CAtof(grid.TextMatrix(r - 1, 2));
    in.md2 = CAtof(grid.TextMatrix(r, 2));
    in.inc1 = CAtof(grid.TextMatrix(r - 1, inclinationColumn));
    in.inc2 = CAtof(grid.TextMatrix(r, inclinationColumn));
    in.azi1 = CAtof(grid.TextMatrix(r - 1, azimuthColumn));
    in.azi2 = CAtof(grid.TextMatrix(r, azimuthColumn));
    in.tvd1 = CAtof(grid.TextMatrix(r - 1, 26));
    in.north1 = CAtof(grid.TextMatrix(r - 1, 27));
    in.east1 = CAtof(grid.TextMatrix(r - 1, 28));
    const WellpathRowResult out =
        ComputeWellpathRow(in, *method, *perLength, *vsAzimuth, *vsOriginNorth, *vsOriginEast);
    WriteWellpathRowCells(grid, r, 26, out);
}

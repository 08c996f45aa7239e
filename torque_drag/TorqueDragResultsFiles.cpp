/*
 * Turns the results of a run into tables of text cells and saves each as a tab-separated file.
 * TorqueDragResultsTables builds the list, with the drilling-mode tables first unless the run is a
 * snapshot, and then the tables along the string and the buckling table.
 * WriteTorqueDragResultsFiles saves them in that order. Headings and cells are appended by
 * separate calls, and only their order ties a column to its heading, so a group added, dropped or
 * moved on one side must be changed the same way on the other.
 */
#include "torque_drag/TorqueDragResultsFiles.h"

#include "base/FileSave.h"
#include "base/LocaleFreeNumbers.h"
#include "base/TextFiles.h"
#include "document/ProjectDocument.h"
#include "engines/torque_drag/TorqueDragResults.h"
#include "engines/torque_drag/TorqueDragRun.h"

#include <functional>

namespace {

// Gives two decimals, so 1234.5 becomes "1234.50". Friction factors in headings use it too, which
// means two pairs that differ only in the third decimal get the same heading. The missing value is
// written as a number like any other.
std::string TndCell(double value) { return FormatFixed(value, 2); }

// The friction-factor text of a column heading: the pair, or with the outer
// string's own factors the one that acts in the column's direction.
enum class TndPull { PickUp, SlackOff };
// With the outer string's own factors, the pair's two fields hold the pick-up and slack-off
// factors in place of cased and open hole. A pair of 0.20 and 0.30 reads "CH 0.20 OH 0.30" in the
// usual case, but "FF 0.20" in a pick-up column and "FF 0.30" in a slack-off column of such a run.
std::string TndPairText(const TorqueDragSetup& s, const TorqueDragFrictionPair& pair, TndPull pull) {
    if (s.m_bOuterStringFriction)
        return "FF " + TndCell(pull == TndPull::PickUp ? pair.m_dCasedHole : pair.m_dOpenHole);
    return "CH " + TndCell(pair.m_dCasedHole) + " OH " + TndCell(pair.m_dOpenHole);
}

// Appends one heading per pair: prefix + pair text + suffix.
void TndPairHeadings(std::vector<std::string>& row, const TorqueDragSetup& s, const std::string& prefix,
                     TndPull pull, const std::string& suffix = {}) {
    // Follows the order of the setup's pairs, which is also the index order TndPairCells uses, so
    // heading p stands over the value of pair p.
    for (const TorqueDragFrictionPair& pair : s.m_frictionPairs)
        row.push_back(prefix + TndPairText(s, pair, pull) + suffix);
}

// Appends one cell per pair.
void TndPairCells(std::vector<std::string>& row, size_t pairs,
                  const std::function<double(size_t pair)>& value) {
    // The number of cells comes from the caller and not from the row's own data, which keeps every
    // line of a table equally wide. The function is called only inside this loop, so it may hold
    // references to the caller's locals.
    for (size_t p = 0; p < pairs; ++p)
        row.push_back(TndCell(value(p)));
}

// Reads one field of one pair, chosen by a member pointer so that a single function serves all the
// surface columns. A row with fewer pairs than the setup gives the missing value: with three pairs
// in the setup and two in the row, index 2 is missing and the later columns keep their places.
double TndSurface(const TorqueDragDepthRow& row, size_t pair, double TorqueDragPairSurface::*member) {
    return pair < row.m_pairs.size() ? row.m_pairs[pair].*member : kTndMissing;
}
// The same bounded read for the rows along the string, whose pairs are of another type.
double TndProfile(const TorqueDragProfileRow& row, size_t pair, double TorqueDragPairProfile::*member) {
    return pair < row.m_pairs.size() ? row.m_pairs[pair].*member : kTndMissing;
}

// The nine drilling-mode tables: one row per bit depth after row 1 at the
// surface, where only the block loads hang.
void TndDrillingTables(const TorqueDragResults& r, const TorqueDragSetup& s, const TorqueDragResultsPaths& paths,
                       const TorqueDragHeadingTexts& texts, std::vector<TorqueDragResultsTable>& tables) {
    const std::string& force = s.m_strForceLabel;
    const std::string& torque = s.m_strTorqueLabel;
    const std::string depthHeading = "Bit Depth " + s.m_strLengthLabel;
    const size_t pairs = s.m_frictionPairs.size();
    const std::string& rpm = texts.m_strRpm;
    using Surface = TorqueDragPairSurface;

    // Each table: headings, the surface row and a row per bit depth.
    auto table = [&](const std::string& path, std::vector<std::string> heading,
                     const std::function<void(std::vector<std::string>&)>& surface,
                     const std::function<void(std::vector<std::string>&, const TorqueDragDepthRow&)>& cells) {
        // Builds and adds one whole table at once, so the callers' lambdas may capture by
        // reference. The heading comes in by value, which lets the code below reuse one `heading`
        // variable for table after table. Both callbacks start from a row that already holds the
        // depth and must append exactly one cell for each remaining heading.
        TorqueDragResultsTable t;
        t.m_strPath = path;
        t.m_rows.push_back(std::move(heading));
        std::vector<std::string> first{TndCell(0.0)};
        surface(first);
        t.m_rows.push_back(std::move(first));
        for (const TorqueDragDepthRow& d : r.m_depths) {
            std::vector<std::string> row{TndCell(d.m_dBitDepth)};
            cells(row, d);
            t.m_rows.push_back(std::move(row));
        }
        tables.push_back(std::move(t));
    };
    // Fills one group with the same value for every pair, for the surface row and for groups that
    // have no figures.
    auto constant = [pairs](std::vector<std::string>& row, double value) {
        TndPairCells(row, pairs, [value](size_t) { return value; });
    };
    // Fills one group with a field of the depth row, one cell per pair.
    auto perPair = [pairs](std::vector<std::string>& row, const TorqueDragDepthRow& d, double Surface::*member) {
        TndPairCells(row, pairs, [&d, member](size_t p) { return TndSurface(d, p, member); });
    };

    // Hookloads.
    std::vector<std::string> heading{depthHeading, "Rotating Off Bottom " + force,
                                     "Rotating On Bottom " + force + " WOB " + texts.m_strWobRotating};
    // With N friction pairs the table has 3N + 4 columns: depth, two rotating loads, three groups
    // of N and the buckling weight. Three pairs make 13 columns. The driller's grid shows the
    // first 50, which is enough for 15 pairs (49 columns).
    TndPairHeadings(heading, s, "PU " + force + " @ ", TndPull::PickUp);
    TndPairHeadings(heading, s, "SO " + force + " @ ", TndPull::SlackOff);
    for (const TorqueDragFrictionPair& pair : s.m_frictionPairs)
        heading.push_back("Sliding " + force + " @ " + TndPairText(s, pair, TndPull::SlackOff) + " @ " +
                          texts.m_strWobSliding + " WOB");
    heading.push_back("Min wt to Hel buckle (Trip In)" + force);
    table(
        paths.m_strHookloads, heading,
        [&](std::vector<std::string>& row) {
            row.push_back(TndCell(s.m_dBlockWeight));
            // On bottom, the bit carries part of the block weight even in the surface row: a block
            // weight of 50 with 10 on the bit gives "40.00".
            row.push_back(TndCell(s.m_dBlockWeight - s.m_dWobRotating));
            constant(row, s.m_dBlockPickUp);
            constant(row, s.m_dBlockSlackOff);
            // The sliding group starts from the same load as the slack-off group; the sliding
            // weight on bit is not taken off here.
            constant(row, s.m_dBlockSlackOff);
            // This column has no surface figure, but the cell must be there to keep the row as
            // wide as its heading.
            row.push_back(TndCell(kTndMissing));
        },
        [&](std::vector<std::string>& row, const TorqueDragDepthRow& d) {
            row.push_back(TndCell(d.m_dRotatingOffBottom));
            row.push_back(TndCell(d.m_dRotatingOnBottom));
            perPair(row, d, &Surface::m_dPickUp);
            perPair(row, d, &Surface::m_dSlackOff);
            perPair(row, d, &Surface::m_dSliding);
            row.push_back(TndCell(d.m_dMinWeightToHelicalTripIn));
        });

    // Torques.
    heading = {depthHeading};
    // Both torque groups are labelled with the pick-up side of the pair, so with the outer
    // string's own factors the slack-off factor does not appear in these headings.
    TndPairHeadings(heading, s, "Off Btm Tq " + torque + " @ ", TndPull::PickUp);
    TndPairHeadings(heading, s, "On Btm Tq " + torque + " @ ", TndPull::PickUp);
    table(
        paths.m_strTorques, heading,
        [&](std::vector<std::string>& row) {
            // One call for each heading group, off bottom and then on bottom; at the surface there
            // is no torque yet.
            constant(row, 0.0);
            constant(row, 0.0);
        },
        [&](std::vector<std::string>& row, const TorqueDragDepthRow& d) {
            perPair(row, d, &Surface::m_dOffBottomTorque);
            perPair(row, d, &Surface::m_dOnBottomTorque);
        });

    // Reaming hookloads and torques.
    heading = {depthHeading};
    // The rotary speed is put in as the page's text, so the heading shows it the way the user sees
    // it there.
    TndPairHeadings(heading, s, "Reaming Out " + force + " @ ", TndPull::PickUp, " " + rpm + "rpm");
    TndPairHeadings(heading, s, "Reaming In " + force + " @ ", TndPull::SlackOff, " " + rpm + "rpm");
    table(
        paths.m_strReamingHookloads, heading,
        [&](std::vector<std::string>& row) {
            constant(row, s.m_dBlockPickUp);
            constant(row, s.m_dBlockSlackOff);
        },
        [&](std::vector<std::string>& row, const TorqueDragDepthRow& d) {
            perPair(row, d, &Surface::m_dReamingOut);
            perPair(row, d, &Surface::m_dReamingIn);
        });
    heading = {depthHeading};
    TndPairHeadings(heading, s, "Reaming Tq PU " + torque + " @ ", TndPull::PickUp);
    TndPairHeadings(heading, s, "Reaming Tq SO" + torque + " @ ", TndPull::SlackOff);
    table(
        paths.m_strReamingTorques, heading,
        [&](std::vector<std::string>& row) {
            // Two groups of zeros, for the pick-up and the slack-off torques.
            constant(row, 0.0);
            constant(row, 0.0);
        },
        [&](std::vector<std::string>& row, const TorqueDragDepthRow& d) {
            perPair(row, d, &Surface::m_dReamingOutTorque);
            perPair(row, d, &Surface::m_dReamingInTorque);
        });

    // Apparent WOB and overpull: at the surface the loads themselves.
    heading = {depthHeading};
    TndPairHeadings(heading, s, "App WOB" + force + "(Sliding) @ ", TndPull::SlackOff);
    table(
        paths.m_strApparentWob, heading, [&](std::vector<std::string>& row) { constant(row, s.m_dWobSliding); },
        [&](std::vector<std::string>& row, const TorqueDragDepthRow& d) {
            perPair(row, d, &Surface::m_dApparentWob);
        });
    heading = {depthHeading};
    TndPairHeadings(heading, s, "App Overpull" + force + " @ ", TndPull::PickUp);
    table(
        paths.m_strApparentOverpull, heading, [&](std::vector<std::string>& row) { constant(row, s.m_dOverpull); },
        [&](std::vector<std::string>& row, const TorqueDragDepthRow& d) {
            perPair(row, d, &Surface::m_dApparentOverpull);
        });

    // Stretch and wraps.
    heading = {depthHeading};
    // The run gives the stretch in inches; the table shows it in the
    // project's diameter unit, as small lengths are everywhere else.
    const double stretchPerInch = s.m_dDiameterFactor > 0.0 ? 1.0 / s.m_dDiameterFactor : 1.0;
    // The factor is inches per project unit, so its reciprocal turns inches into that unit: with a
    // factor of 0.5, 3 inches are shown as "6.00". A factor of zero or less leaves the figures in
    // inches.
    TndPairHeadings(heading, s, "Stretch PU " + s.m_strDiameterLabel + " @ ", TndPull::PickUp);
    table(
        paths.m_strStretch, heading, [&](std::vector<std::string>& row) { constant(row, 0.0); },
        [&](std::vector<std::string>& row, const TorqueDragDepthRow& d) {
            TndPairCells(row, pairs, [&d, stretchPerInch](size_t p) {
                // The missing value is tested before scaling, because multiplying it would turn
                // the mark into what looks like a real stretch.
                const double inches = TndSurface(d, p, &Surface::m_dStretchPickUp);
                return inches == kTndMissing ? inches : inches * stretchPerInch;
            });
        });
    heading = {depthHeading};
    TndPairHeadings(heading, s, "Wraps (Rot Off Btm) @ ", TndPull::PickUp);
    table(
        paths.m_strWraps, heading, [&](std::vector<std::string>& row) { constant(row, 0.0); },
        [&](std::vector<std::string>& row, const TorqueDragDepthRow& d) {
            perPair(row, d, &Surface::m_dWrapsOffBottom);
        });

    // Expandable liners: the inner string alone, the string with the liner
    // (only with an outer string) and the expansion lines. The run keeps no
    // pull-to-yield hook load, so that column holds the missing value.
    heading = {depthHeading};
    const std::string inner = s.m_bOuterStringFriction ? " - Inner String" : " - (Inner String)";
    // Four groups of N columns follow the depth, and then three single ones, so two pairs give 12
    // columns. All four groups are present whether or not there is an outer string, which keeps
    // the layout the same for any reader of the file.
    TndPairHeadings(heading, s, "PU " + force + " @ ", TndPull::PickUp, inner);
    TndPairHeadings(heading, s, "SO " + force + " @ ", TndPull::SlackOff, inner);
    TndPairHeadings(heading, s, "PU " + force + " @ ", TndPull::PickUp, " - (Liner)");
    TndPairHeadings(heading, s, "SO " + force + " @ ", TndPull::SlackOff, " - (Liner)");
    heading.push_back("Nominal Expansion Force");
    heading.push_back("Pull to Yield HL" + force);
    heading.push_back("Max Pull @ Bottom" + force);
    // This flag decides whether the liner groups have figures. The wording of the inner-string
    // headings follows the separate friction flag, so the two can differ.
    const bool outer = s.m_bOuterString != 0;
    table(
        paths.m_strExpandableLiners, heading,
        [&](std::vector<std::string>& row) {
            constant(row, s.m_dBlockPickUp);
            constant(row, s.m_dBlockSlackOff);
            constant(row, outer ? s.m_dBlockPickUp : kTndMissing);
            constant(row, outer ? s.m_dBlockSlackOff : kTndMissing);
            // The expansion column starts from the block's pick-up load, as the pick-up groups do.
            row.push_back(TndCell(s.m_dBlockPickUp));
            row.push_back(TndCell(kTndMissing));
            row.push_back(TndCell(kTndMissing));
        },
        [&](std::vector<std::string>& row, const TorqueDragDepthRow& d) {
            perPair(row, d, &Surface::m_dInnerPickUp);
            perPair(row, d, &Surface::m_dInnerSlackOff);
            if (outer) {
                // The liner groups repeat the pick-up and slack-off loads of the hookload table,
                // which are those of the whole string; the inner string has fields of its own.
                perPair(row, d, &Surface::m_dPickUp);
                perPair(row, d, &Surface::m_dSlackOff);
            } else {
                constant(row, kTndMissing);
                constant(row, kTndMissing);
            }
            // There is a single expansion column, so only the first friction pair is read; a depth
            // row without pairs gives the missing value.
            row.push_back(TndCell(TndSurface(d, 0, &Surface::m_dNominalExpansion)));
            row.push_back(TndCell(kTndMissing));
            row.push_back(TndCell(d.m_dMaxPullAtBottom));
        });
}

// A string-profile table: one row per element at the last bit depth, top first.
TorqueDragResultsTable TndProfileTable(
    const TorqueDragResults& r, const std::string& path, std::vector<std::string> heading,
    const std::function<void(std::vector<std::string>&, const TorqueDragProfileRow&)>& cells) {
    // Unlike the drilling-mode tables it gets no surface row; a caller that wants one inserts it
    // afterwards. The callback runs before the return and must append one cell for each heading
    // after the depth. A run with no profile rows gives the heading alone.
    TorqueDragResultsTable t;
    t.m_strPath = path;
    t.m_rows.push_back(std::move(heading));
    for (const TorqueDragProfileRow& e : r.m_profile) {
        std::vector<std::string> row{TndCell(e.m_dDepth)};
        cells(row, e);
        t.m_rows.push_back(std::move(row));
    }
    return t;
}

// For results that already come as text, heading included, so nothing is formatted here. Empty
// rows still make a table, and its file is then replaced with one that has no lines.
TorqueDragResultsTable TndTextTable(const std::string& path, const TextRows& rows) {
    TorqueDragResultsTable t;
    t.m_strPath = path;
    t.m_rows = rows;
    return t;
}

// Each row is an actual load followed by the apparent load for each pair. The row takes as many
// values as `m_apparent` holds, so that list must follow the setup's pairs in number and order to
// fit the headings. Without loads the table is its heading alone.
void TndApparentTable(const std::vector<TorqueDragApparentRow>& loads, const std::string& actual,
                      const std::string& apparent, const TorqueDragSetup& s, const std::string& path,
                      TndPull pull, std::vector<TorqueDragResultsTable>& tables) {
    TorqueDragResultsTable t;
    t.m_strPath = path;
    // A failed write of this table does not stop the files after it.
    t.m_bRequired = false;
    std::vector<std::string> heading{actual + s.m_strForceLabel};
    TndPairHeadings(heading, s, apparent + s.m_strForceLabel + " @ ", pull);
    t.m_rows.push_back(std::move(heading));
    for (const TorqueDragApparentRow& load : loads) {
        std::vector<std::string> row{TndCell(load.m_dActual)};
        for (double value : load.m_apparent)
            row.push_back(TndCell(value));
        t.m_rows.push_back(std::move(row));
    }
    tables.push_back(std::move(t));
}

} // namespace

// The one place that ties each table to a file of the document. OnTorqueAndDrag loads its grids
// from m_strTndHlResults and m_strTndTqResults, so the hookload and torque tables must keep going
// to those two.
TorqueDragResultsPaths TorqueDragResultsPathsOf(const ProjectDocument& doc) {
    TorqueDragResultsPaths p;
    p.m_strHookloads = doc.m_strTndHlResults;
    p.m_strTorques = doc.m_strTndTqResults;
    p.m_strReamingHookloads = doc.m_strTndCombHlResults;
    p.m_strReamingTorques = doc.m_strTndCombTqResults;
    p.m_strApparentWob = doc.m_strTndApWobResults;
    p.m_strApparentOverpull = doc.m_strTndApOpResults;
    p.m_strStretch = doc.m_strTndStretchResults;
    p.m_strWraps = doc.m_strTndWrapsResults;
    p.m_strExpandableLiners = doc.m_strTndExpandLinersResults;
    p.m_strReamingHookloadsProfile = doc.m_strTndCombHlSsResults;
    p.m_strReamingTorquesProfile = doc.m_strTndCombTqSsResults;
    p.m_strFatigue = doc.m_strFatigueResults;
    p.m_strCasingWear = doc.m_strCasingWearResults;
    p.m_strOffBottomProfile = doc.m_strTndHlOffBtmSsResults;
    p.m_strOnBottomProfile = doc.m_strTndHlOnBtmSsResults;
    p.m_strTorquesProfile = doc.m_strTndTqSsResults;
    p.m_strSideForces = doc.m_strTndSfResults;
    p.m_strPressureData = doc.m_strPresureGradData;
    p.m_strParameters = doc.m_strTndParametersResults;
    p.m_strStandoff = doc.m_strStandoffData;
    p.m_strApparentOverpullSnapshot = doc.m_strTndApOpSsResults;
    p.m_strApparentWobSnapshot = doc.m_strTndApWobSsResults;
    // The buckling table goes to a file whose member name gives no hint of it; look here when
    // tracing where its contents come from.
    p.m_strBuckling = doc.m_strMsaData2;
    return p;
}

// The texts are matched to the fields by position: rotary speed, rotating weight on bit, sliding
// weight on bit. They are the page's own texts and serve only in headings, so they need not be the
// full numbers behind them.
TorqueDragHeadingTexts TorqueDragHeadingTextsOf(const ProjectDocument& doc) {
    const EngineeringPageData& page = doc.m_engineeringPage;
    return {page.m_strTndRpm, page.m_strWobRotating, page.m_strWobSlide};
}

std::vector<TorqueDragResultsTable> TorqueDragResultsTables(const TorqueDragResults& r, const TorqueDragSetup& s,
                                                            const TorqueDragResultsPaths& paths,
                                                            const TorqueDragHeadingTexts& texts, int snapshot) {
    std::vector<TorqueDragResultsTable> tables;
    // A snapshot leaves these tables out, so their files are not touched and still hold the last
    // full run.
    if (!snapshot)
        TndDrillingTables(r, s, paths, texts, tables);

    const std::string& force = s.m_strForceLabel;
    const std::string& torque = s.m_strTorqueLabel;
    const std::string depth = "Depth" + s.m_strLengthLabel;
    const size_t pairs = s.m_frictionPairs.size();
    using Profile = TorqueDragPairProfile;
    // The same helper as in the drilling-mode tables, reading the rows along the string.
    auto perPair = [pairs](std::vector<std::string>& row, const TorqueDragProfileRow& e, double Profile::*member) {
        TndPairCells(row, pairs, [&e, member](size_t p) { return TndProfile(e, p, member); });
    };

    // Reaming string profiles (skipped silently when they cannot be written).
    std::vector<std::string> heading{depth};
    TndPairHeadings(heading, s, "Reaming PU " + force + " @ ", TndPull::PickUp);
    TndPairHeadings(heading, s, "Reaming SO " + force + " @ ", TndPull::SlackOff);
    tables.push_back(TndProfileTable(r, paths.m_strReamingHookloadsProfile, heading,
                                     [&](std::vector<std::string>& row, const TorqueDragProfileRow& e) {
                                         perPair(row, e, &Profile::m_dReamingOut);
                                         perPair(row, e, &Profile::m_dReamingIn);
                                     }));
    // Applies to the table just added, so it must stay directly after that push_back; the same
    // holds for the other uses of back() below.
    tables.back().m_bRequired = false;
    heading = {depth};
    TndPairHeadings(heading, s, "Reaming Tq PU " + torque + " @ ", TndPull::PickUp);
    TndPairHeadings(heading, s, "Reaming Tq SO " + torque + " @ ", TndPull::SlackOff);
    tables.push_back(TndProfileTable(r, paths.m_strReamingTorquesProfile, heading,
                                     [&](std::vector<std::string>& row, const TorqueDragProfileRow& e) {
                                         perPair(row, e, &Profile::m_dReamingOutTorque);
                                         perPair(row, e, &Profile::m_dReamingInTorque);
                                     }));
    tables.back().m_bRequired = false;

    // Both are added even when they have no rows, unlike the standoff table further down.
    tables.push_back(TndTextTable(paths.m_strFatigue, r.m_fatigue));
    tables.push_back(TndTextTable(paths.m_strCasingWear, r.m_casingWear));

    // Off- and on-bottom hookloads along the string.
    const bool rotary = s.m_nBucklingLines == 2;
    // The value 2 labels the two limits "(rot)" and any other value "(slide)". Only the headings
    // change; the cells below come from the same two fields in either case.
    const std::string sinHeading = (rotary ? "Sin Buckling (rot)" : "Sin Buckling (slide)") + force;
    const std::string helHeading = (rotary ? "Hel Buckling (rot)" : "Hel Buckling (slide)") + force;
    auto limit = [](double value) { return TndCell(value); };
    // The stress view makes its list of operations from the headings of the run's files, so
    // rewording a heading here can change what that list offers. With N pairs this table has 2N +
    // 6 columns, or 12 for three pairs.
    heading = {depth, "Rotating Off Bottom " + force, sinHeading, helHeading};
    TndPairHeadings(heading, s, "PU " + force + " @ ", TndPull::PickUp);
    TndPairHeadings(heading, s, "SO " + force + " @ ", TndPull::SlackOff);
    heading.push_back("Tensile Limit " + force);
    // The overpull used is part of the heading, with two decimals: 50 gives "String Tension with
    // Overpull 50.00" and then the force label.
    heading.push_back("String Tension with Overpull " + FormatFixed(s.m_dOverpull, 2) + force);
    tables.push_back(TndProfileTable(r, paths.m_strOffBottomProfile, heading,
                                     [&](std::vector<std::string>& row, const TorqueDragProfileRow& e) {
                                         row.push_back(TndCell(e.m_dRotatingOffBottom));
                                         row.push_back(TndCell(e.m_dSinusoidalBuckling));
                                         row.push_back(TndCell(e.m_dHelicalBuckling));
                                         perPair(row, e, &Profile::m_dPickUp);
                                         perPair(row, e, &Profile::m_dSlackOff);
                                         row.push_back(limit(e.m_dTensileLimit));
                                         row.push_back(TndCell(e.m_dTensionWithOverpull));
                                     }));
    heading = {depth, "Rotating On Btm" + force, sinHeading, helHeading};
    TndPairHeadings(heading, s, "PU " + force + " @ ", TndPull::PickUp);
    // Sliding takes the place of slack-off in this table and is labelled with the slack-off
    // factor. The pick-up group before it repeats that of the off-bottom table. There is no
    // overpull column, so the table is one column narrower, at 2N + 5.
    TndPairHeadings(heading, s, "Sliding " + force + " @ ", TndPull::SlackOff);
    heading.push_back("Tensile Limit " + force);
    tables.push_back(TndProfileTable(r, paths.m_strOnBottomProfile, heading,
                                     [&](std::vector<std::string>& row, const TorqueDragProfileRow& e) {
                                         row.push_back(TndCell(e.m_dRotatingOnBottom));
                                         row.push_back(TndCell(e.m_dSinusoidalBuckling));
                                         row.push_back(TndCell(e.m_dHelicalBuckling));
                                         perPair(row, e, &Profile::m_dPickUp);
                                         perPair(row, e, &Profile::m_dSliding);
                                         row.push_back(limit(e.m_dTensileLimit));
                                     }));
    heading = {depth};
    TndPairHeadings(heading, s, "Off Btm Tq " + torque + " @ ", TndPull::PickUp);
    TndPairHeadings(heading, s, "On Btm Tq " + torque + " @ ", TndPull::PickUp);
    // The limit belongs to the element and not to a friction pair, so it is a single column after
    // the two groups.
    heading.push_back("Torsional Limit " + torque);
    tables.push_back(TndProfileTable(r, paths.m_strTorquesProfile, heading,
                                     [&](std::vector<std::string>& row, const TorqueDragProfileRow& e) {
                                         perPair(row, e, &Profile::m_dOffBottomTorque);
                                         perPair(row, e, &Profile::m_dOnBottomTorque);
                                         row.push_back(limit(e.m_dTorsionalLimit));
                                     }));
    const std::string& sideForce = s.m_strSideForceLabel;
    heading = {depth};
    TndPairHeadings(heading, s, "SF PU " + sideForce + " @ ", TndPull::PickUp);
    TndPairHeadings(heading, s, "SF SO " + sideForce + " @ ", TndPull::SlackOff);
    // Four single columns close the table. The tool faces stand in the order slack-off, rotating,
    // pick-up, which is not the order of the side forces before them; the cells below follow the
    // same order.
    heading.push_back("SF ROT " + sideForce);
    heading.push_back("Tool Face SO");
    heading.push_back("Tool Face ROT");
    heading.push_back("Tool Face PU");
    tables.push_back(TndProfileTable(r, paths.m_strSideForces, heading,
                                     [&](std::vector<std::string>& row, const TorqueDragProfileRow& e) {
                                         perPair(row, e, &Profile::m_dSideForcePickUp);
                                         perPair(row, e, &Profile::m_dSideForceSlackOff);
                                         row.push_back(TndCell(e.m_dSideForceRotating));
                                         row.push_back(TndCell(e.m_dToolFaceSlackOff));
                                         row.push_back(TndCell(e.m_dToolFaceRotating));
                                         row.push_back(TndCell(e.m_dToolFacePickUp));
                                     }));

    // Pressures along the string, from the surface.
    const std::string& pressure = s.m_strPressureLabel;
    TorqueDragResultsTable pressures = TndProfileTable(
        r, paths.m_strPressureData, {depth, "Internal Pressure " + pressure, "External Pressure " + pressure},
        [](std::vector<std::string>& row, const TorqueDragProfileRow& e) {
            row.push_back(TndCell(e.m_dInternalPressure));
            row.push_back(TndCell(e.m_dExternalPressure));
        });
    // The profile has no row for the surface, so one at depth 0.00 is put between the heading and
    // the first element. The heading is always present, which makes position 1 valid even with no
    // elements. With 100 elements the file has 102 lines.
    pressures.m_rows.insert(pressures.m_rows.begin() + 1,
                            {TndCell(0.0), TndCell(r.m_dSurfaceInternalPressure),
                             TndCell(r.m_dSurfaceExternalPressure)});
    tables.push_back(std::move(pressures));
    // Repeats the two pressures without the surface row, so this table has exactly one row per
    // element. The stress table is built row by row from this file, and an extra line here would
    // become an extra element there.
    tables.push_back(TndProfileTable(
        r, paths.m_strParameters,
        {depth, "Internal Pressure " + pressure, "External Pressure " + pressure, "OD", "ID", "Inc", "Delta Azi",
         "Eff Weight", "DL", "Hole ID"},
        [](std::vector<std::string>& row, const TorqueDragProfileRow& e) {
            row.push_back(TndCell(e.m_dInternalPressure));
            row.push_back(TndCell(e.m_dExternalPressure));
            // These values keep four decimals because two would lose too much of the small ones:
            // 0.0125 would be written as "0.01". The list must stay in the order of the headings
            // from "OD" to "Hole ID".
            for (double value : {e.m_dOd, e.m_dId, e.m_dInclination, e.m_dAzimuthChange, e.m_dEffectiveWeight,
                                 e.m_dDogleg, e.m_dHoleId})
                row.push_back(FormatFixed(value, 4));
        }));
    // Without standoff rows no table is added, so a file from an earlier run stays as it is and is
    // not emptied.
    if (!r.m_standoff.empty()) {
        tables.push_back(TndTextTable(paths.m_strStandoff, r.m_standoff));
        tables.back().m_bRequired = false;
    }

    // Apparent overpull is labelled with the pick-up factor and apparent weight on bit, below,
    // with the slack-off factor, as in the drilling-mode tables. Both are added for every run,
    // snapshot or not.
    TndApparentTable(r.m_apparentOverpull, "Act OP", "App OP", s, paths.m_strApparentOverpullSnapshot,
                     TndPull::PickUp, tables);
    TndApparentTable(r.m_apparentWob, "Act WOB", "App WOB", s, paths.m_strApparentWobSnapshot, TndPull::SlackOff,
                     tables);

    // Buckling detection per bit depth.
    TorqueDragResultsTable buckling;
    buckling.m_strPath = paths.m_strBuckling;
    // The lines of this file end with their last cell, without a closing tab.
    buckling.m_bTabAfterLastCell = false;
    heading = {"Bit Depth " + s.m_strLengthLabel};
    // These headings are built here and not by TndPairText, so they read "CH ... OH ..." even when
    // the pair holds the outer string's pick-up and slack-off factors.
    for (const TorqueDragFrictionPair& pair : s.m_frictionPairs)
        heading.push_back("Buckling w/ CH " + TndCell(pair.m_dCasedHole) + " OH " + TndCell(pair.m_dOpenHole));
    buckling.m_rows.push_back(std::move(heading));
    // One row per bit depth and no surface row. The cells are the run's own texts and not numbers,
    // so a depth without an entry for a pair shows "-" in place of the missing value.
    for (const TorqueDragDepthRow& d : r.m_depths) {
        std::vector<std::string> row{TndCell(d.m_dBitDepth)};
        for (size_t p = 0; p < pairs; ++p)
            row.push_back(p < d.m_pairs.size() ? d.m_pairs[p].m_strBuckling : "-");
        buckling.m_rows.push_back(std::move(row));
    }
    tables.push_back(std::move(buckling));
    return tables;
}

// Saves the tables in list order and stops at the first required one that fails. The files before
// it have then been replaced while those after it keep their old contents, so after false the set
// can mix two runs. An empty list counts as written.
bool WriteTorqueDragResultsFiles(const std::vector<TorqueDragResultsTable>& tables) {
    for (const TorqueDragResultsTable& t : tables) {
        const bool written =
            ReplaceFileContents(t.m_strPath, DelimitedFileText(t.m_rows, "\t", t.m_bTabAfterLastCell));
        // A table that is not required is passed over without a message when its file cannot be
        // written, and true can still be returned.
        if (!written && t.m_bRequired)
            return false;
    }
    return true;
}

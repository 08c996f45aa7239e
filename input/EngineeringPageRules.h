#pragma once
// Rules of the engineering parameters page that other commands run.

class ProjectDocument;

// Unless the bit torque is typed by hand, estimates it from the rotating WOB
// and the smallest hole ID: 0.25 x ID (ft) x WOB (lbs) / 1000 kft-lbs, in the
// torque unit, "%.2f".
void EstimateBitTorque(ProjectDocument& doc);

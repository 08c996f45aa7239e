#pragma once
// One pipe section of the casing string being designed, top section first.
// Depths in ft, unit weight in lb/ft, diameters in in; the ratings are held
// as the engineer typed them (the design calculation converts them).

struct CasingStringRecord {
    double topMd = 0.0;    // bottom MD of the section above; 0 for the first
    double bottomMd = 0.0;
    double topTvd = 0.0;
    double bottomTvd = 0.0;
    double unitWeight = 0.0;
    double pipeBurst = 0.0;
    double pipeCollapse = 0.0;
    double pipeTension = 0.0;
    double connectionBurst = 0.0;
    double connectionCollapse = 0.0; // the pipe's own: connections carry no collapse rating of their own
    double connectionTension = 0.0;
    double od = 0.0;
    double id = 0.0;
    double yieldStrength = 0.0; // psi; 0 when the grade gives none
};

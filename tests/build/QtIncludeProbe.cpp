// Built only by the test that proves core libraries cannot include Qt.
#include <QString>

int QtIncludeProbe() { return QString("x").size(); }

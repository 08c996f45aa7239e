// Built only by the test that proves core libraries cannot include Qt: the
// target that compiles it is a core library, without Qt on its include path.
#include <QString>

int QtIncludeProbe() { return QString("x").size(); }

#include "charts/GradientTablesHook.h"

#include <utility>

namespace {
GradientTablesCompletion& InstalledGradientTablesCompletion() {
    static GradientTablesCompletion completion;
    return completion;
}
} // namespace

GradientTablesCompletion SetGradientTablesCompletion(GradientTablesCompletion completion) {
    return std::exchange(InstalledGradientTablesCompletion(), std::move(completion));
}

void CompleteGradientTablesForOverlay(ProjectDocument& doc) {
    if (const GradientTablesCompletion& completion = InstalledGradientTablesCompletion())
        completion(doc);
}

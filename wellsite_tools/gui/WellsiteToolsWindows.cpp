#include "wellsite_tools/gui/WellsiteToolsWindows.h"

#include "platform/ui/gui/RunModal.h"
#include "wellsite_tools/gui/CJarPlacement.h"

#include <memory>

void OnJarPlacement(const ProjectDocument& doc, QWidget* parent) {
    auto window = std::make_unique<CJarPlacement>(doc, parent);
    if (window->Analysed())
        RunModal(*window);
}

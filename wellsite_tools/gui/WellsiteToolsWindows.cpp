#include "wellsite_tools/gui/WellsiteToolsWindows.h"

#include "platform/ui/gui/RunModal.h"
#include "wellsite_tools/gui/CJarPlacement.h"
#include "wellsite_tools/gui/CPackerSetting.h"
#include "wellsite_tools/gui/CPassThroughDogleg.h"

#include <memory>

void OnJarPlacement(ProjectDocument& doc, QWidget* parent) {
    auto window = std::make_unique<CJarPlacement>(doc, parent);
    if (window->Analysed())
        RunModal(*window);
}

void OnPassThroughDogleg(ProjectDocument& doc, QWidget* parent) {
    CPassThroughDogleg window(doc, parent);
    RunModal(window);
}

void OnPackerSetting(ProjectDocument& doc, QWidget* parent) {
    CPackerSetting window(doc, parent);
    RunModal(window);
}

#pragma once
// Drives every modal window RunModal is given, for the life of the object;
// the interceptor before it comes back afterwards.

#include "platform/ui/gui/RunModal.h"

#include <utility>

class ScriptedModals {
public:
    explicit ScriptedModals(ModalInterceptor script) { m_previous = SetModalInterceptor(std::move(script)); }
    ~ScriptedModals() { SetModalInterceptor(std::move(m_previous)); }
    ScriptedModals(const ScriptedModals&) = delete;
    ScriptedModals& operator=(const ScriptedModals&) = delete;

private:
    ModalInterceptor m_previous;
};

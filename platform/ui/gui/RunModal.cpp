/*
 * Sends each dialog through one replaceable process-wide function, and falls back to Qt's own
 * event loop when none is installed.
 */
#include "platform/ui/gui/RunModal.h"

#include <QDialog>

namespace {
ModalInterceptor g_modalInterceptor;
}

int RunModal(QDialog& dialog) {
    if (g_modalInterceptor)
        return g_modalInterceptor(dialog);
    return dialog.exec();
}

ModalInterceptor SetModalInterceptor(ModalInterceptor interceptor) {
    ModalInterceptor previous = std::move(g_modalInterceptor);
    g_modalInterceptor = std::move(interceptor);
    return previous;
}

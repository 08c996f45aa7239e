#pragma once
// The one place every modal window of the program is run. Tests install an
// interceptor that drives the window (sets fields, presses OK) instead of
// entering a nested event loop.

#include <functional>

class QDialog;

// Shows `dialog` modally and returns its result (QDialog::Accepted / Rejected).
int RunModal(QDialog& dialog);

using ModalInterceptor = std::function<int(QDialog&)>;
// Installs an interceptor for RunModal; an empty function restores the normal
// behaviour. Returns the previous interceptor.
ModalInterceptor SetModalInterceptor(ModalInterceptor interceptor);

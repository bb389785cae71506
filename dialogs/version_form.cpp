#include "dialogs/version_form.h"

#include "toolkit/application.h"

VersionForm frmVersion;

void VersionForm::btnVersionOKbutton_Click() { toolkit::End(); }

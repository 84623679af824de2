#include "windows/portal/diagnostic_abort.h"

DiagnosticAbortPlan diagnosticAbortPlan()
{
    DiagnosticAbortPlan p;
    p.windowPosts = {{"FORM5", 360, true}, {"FORM52", 100, true}, {"FORM6", 470, true}, {"FORM7", 500, true},
                     {"FORM53", 105, true}};
    return p;
}

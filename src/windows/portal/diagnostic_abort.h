#pragma once
// What ABORT in the "Diagnostic Message" box does to the windows, in order:
// gDiagFailed set to 1; a refresh post (event 410, value -1) to each
// personnel window that is open and visible; the manager window (FORM4)
// closed; statusLog() set to the diagnostic's abort text; the main window's
// send lamp (FORM2 control 215) shown in kit colour 12; the status post to
// FORM2 control 270; gDiagFailed back to 0.
#include <string>
#include <vector>

struct DiagnosticPost {
    std::string form;
    int control = 0;
    bool onlyWhenOpenAndVisible = false;
};

struct DiagnosticAbortPlan {
    std::vector<DiagnosticPost> windowPosts; // FORM5 360, FORM52 100, FORM6 470, FORM7 500, FORM53 105
    std::string unloadForm = "FORM4";
    std::string lampForm = "FORM2";
    int lampControl = 215;
    int lampColour = 12;
    DiagnosticPost statusPost{"FORM2", 270, false};
};

DiagnosticAbortPlan diagnosticAbortPlan();

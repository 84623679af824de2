#pragma once
// What ABORT in the "Diagnostic Message" box does to the windows, in order:
// gDiagFailed set to 1; a close post (value -1) to the exit control of each
// personnel window that is open and visible (the pitching and batting
// overrides, the draft picks, the trade negotiator's Cancel, the contract
// signing window); the manager controls closed; statusLog() set to the
// diagnostic's abort text; the main window's send lamp shown in kit colour
// 12; the status post to the main window's status text; gDiagFailed back to 0.
#include <string>
#include <vector>

struct DiagnosticPost {
    std::string form;
    int control = 0;
    bool onlyWhenOpenAndVisible = false;
};

struct DiagnosticAbortPlan {
    std::vector<DiagnosticPost> windowPosts;
    std::string unloadForm;
    std::string lampForm;
    int lampControl = 0;
    int lampColour = 12;
    DiagnosticPost statusPost;
};

DiagnosticAbortPlan diagnosticAbortPlan();

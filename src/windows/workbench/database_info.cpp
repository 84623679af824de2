// The database information window FORM81: its text comes from the league
// server's language table each time the window opens, asked on a worker so
// that the window never waits on the server. A missing row or a server that
// cannot be reached leaves the box empty and notes it in the log; no box is
// shown.
#include <string>

#include "frame/auditlog.h"
#include "frame/language.h"
#include "kit/controls.h"
#include "kit/events.h"
#include "kit/fonts.h"
#include "kit/forms.h"
#include "kit/input.h"
#include "ui/serverreply.h"
#include "windows/workbench/database_info_controls.h"

namespace {

constexpr auto& W = kDatabaseInfo;
constexpr int kDatabaseInfoTextFont = 830, kDatabaseInfoExitFont = 831;

void databaseInfoDesign()
{
    kit::defineFont(kDatabaseInfoTextFont, "Segoe UI", 10, "L+V");
    kit::defineFont(kDatabaseInfoExitFont, "Segoe UI Semibold", 11, "M+V");
    W.setColors(DatabaseInfoControl::Form, 0, 40);
    W.create(DatabaseInfoControl::Text, kit::ControlKind::MultiLineText, "", 1, 0.75, 59, 21.25, 0, "MV");
    W.setFont(DatabaseInfoControl::Text, kDatabaseInfoTextFont);
    W.setColors(DatabaseInfoControl::Text, 31, 40);
    W.call(kit::setReadOnly, DatabaseInfoControl::Text, true);
    W.create(DatabaseInfoControl::Exit, kit::ControlKind::Button, "Exit", 23.5, 22.75, 14, 2.25);
    W.setFont(DatabaseInfoControl::Exit, kDatabaseInfoExitFont);
}

// The text as the server has it now.
void fetchText()
{
    askServer(W.name(), [] { return setLanguage("Form81", "Text1"); }, [](const std::string& text) {
        if (text.empty())
            auditNote("Database Information: the language table has no text for Form81/Text1.");
        W.setText(DatabaseInfoControl::Text, text);
    });
}

void databaseInfoEvents(int& cid, int& cmsg, int&, int&)
{
    switch (static_cast<DatabaseInfoControl>(cid)) {
    case DatabaseInfoControl::Form:
        if (cmsg == kit::EvShown) {
            kit::setFocus(W.name(), W.id(DatabaseInfoControl::Exit));
            fetchText();
        }
        return;
    case DatabaseInfoControl::Exit:
        if (cmsg == kit::EvClick)
            kit::formClose(W.name());
        return;
    case DatabaseInfoControl::Text: return;
    }
}

} // namespace

void FORM81_Display(const std::string& parent)
{
    kit::allowLoadingEvents(true);
    kit::formCreate(W.name(), "Database Information", 0, 0, 61, 26, "CMR", parent);
}

WindowRoute databaseInfoWindow() { return {W.name(), databaseInfoDesign, databaseInfoEvents, FORM81_Display}; }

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

namespace database_info_cpp {
namespace {

using C = DatabaseInfoControl;
constexpr auto& W = kDatabaseInfo;
constexpr int kTextFont = 830, kExitFont = 831;

void design()
{
    kit::defineFont(kTextFont, "Segoe UI", 10, "L+V");
    kit::defineFont(kExitFont, "Segoe UI Semibold", 11, "M+V");
    W.setColors(C::Form, 0, 40);
    W.create(C::Text, kit::ControlKind::MultiLineText, "", 1, 0.75, 59, 21.25, 0, "MV");
    W.setFont(C::Text, kTextFont);
    W.setColors(C::Text, 31, 40);
    W.call(kit::setReadOnly, C::Text, true);
    W.create(C::Exit, kit::ControlKind::Button, "Exit", 23.5, 22.75, 14, 2.25);
    W.setFont(C::Exit, kExitFont);
}

// The text as the server has it now.
void fetchText()
{
    askServer(W.name(), [] { return setLanguage("Form81", "Text1"); }, [](const std::string& text) {
        if (text.empty())
            auditNote("Database Information: the language table has no text for Form81/Text1.");
        W.setText(C::Text, text);
    });
}

void events(int& cid, int& cmsg, int&, int&)
{
    switch (static_cast<C>(cid)) {
    case C::Form:
        if (cmsg == kit::EvShown) {
            kit::setFocus(W.name(), W.id(C::Exit));
            fetchText();
        }
        return;
    case C::Exit:
        if (cmsg == kit::EvClick)
            kit::formClose(W.name());
        return;
    case C::Text: return;
    }
}

} // namespace
} // namespace database_info_cpp

void FORM81_Display(const std::string& parent)
{
    using namespace database_info_cpp;
    kit::allowLoadingEvents(true);
    kit::formCreate(W.name(), "Database Information", 0, 0, 61, 26, "CMR", parent);
}

WindowRoute databaseInfoWindow()
{
    using namespace database_info_cpp;
    return {W.name(), design, events, FORM81_Display};
}

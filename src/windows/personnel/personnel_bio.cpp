// The biography pane of the override windows FORM5 and FORM6.
#include "windows/personnel/personnel_bio.h"

#include <map>

#include "kit/controls.h"
#include "kit/msgbox.h"
#include "kit/richtext.h"
#include "platform/sqltext.h"
#include "platform/strings.h"
#include "server/biography.h"
#include "ui/places.h"
#include "ui/serverreply.h"

std::string biographyQuotes(const std::string& text) { return graveAccentsAsQuotes(text); }

std::string biographyShown(const std::string& stored) { return biographyQuotes(unescapeText(stored)); }

void showPlayerBiography(const std::string& form, int control, int playerNumber)
{
    // the latest ask of each pane: an answer for a player the owner has since
    // left is not shown over the one he chose
    static std::map<std::pair<std::string, int>, unsigned long> latest;
    const unsigned long ask = ++latest[{form, control}];
    kit::setText(form, control, "");
    askServer(form, [playerNumber] { return storedBiography(playerNumber); },
              [form, control, ask](const std::string& stored) {
                  if (latest[{form, control}] == ask)
                      kit::setText(form, control, biographyShown(stored));
              });
}

bool biographyLinkAllowed(const std::string& link)
{
    const std::string l = lowerAscii(link);
    std::string rest;
    if (l.rfind("http://", 0) == 0)
        rest = link.substr(7);
    else if (l.rfind("https://", 0) == 0)
        rest = link.substr(8);
    else
        return false;
    for (unsigned char c : link)
        if (c <= 32 || c == 127)
            return false;
    const size_t hostEnd = rest.find_first_of("/?#");
    return !rest.substr(0, hostEnd).empty();
}

bool openBiographyLink(const std::string& form, const std::string& link)
{
    if (!biographyLinkAllowed(link))
        return false;
    const std::string answer =
        kit::msgBox(form, "Open Link", "{?}Open this address in your browser?\r\n\r\n" + link, "Yes|No");
    return answer == "Yes" && openLink(link);
}

void biographyLinkEvent(const std::string& form, int value, int& cancel)
{
    if (value == kit::kRichTextLinkClick)
        openBiographyLink(form, kit::richTextLink());
    else
        cancel = 1;
}

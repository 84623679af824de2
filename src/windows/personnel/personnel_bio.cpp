// The biography pane of the override windows FORM5 and FORM6.
#include "windows/personnel/personnel_bio.h"

#include "kit/msgbox.h"
#include "kit/richtext.h"
#include "platform/sqltext.h"
#include "platform/strings.h"
#include "server/sqlstatements.h"
#include "ui/places.h"

std::string biographyQuotes(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '`') {
            out += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '`') {
            out += '"';
            ++i;
        } else {
            out += '\'';
        }
    }
    return out;
}

std::string playerBiography(int playerNumber)
{
    int status = 0;
    const std::string bio = MySQL_SelectValueByNumber("bio", "bios", "pid", playerNumber, status);
    if (status != 1)
        return "";
    return biographyQuotes(unescapeText(bio));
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

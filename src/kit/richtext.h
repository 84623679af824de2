#pragma once
// Rich-text panes (ControlKind::RichText): read-only formatted text. A text
// that starts with "<" is taken as the kit's markup (HTML); any other text is
// shown as it is, with web addresses made into links. A click on a link sends
// event 70 with value 1; while it is delivered, richTextLink() gives the link.
#include <string>

namespace kit {

inline constexpr int kRichTextLinkClick = 1;
std::string richTextLink();
// Opens an address or file in the system's browser or viewer; false when nothing could open it.
bool openExternal(const std::string& target);

} // namespace kit

#pragma once
// Where a label's text sits in its box. A label's text starts at its left
// edge, centred in its height, unless the window places it otherwise: at the
// top (the caption of a panel that the label also paints) or centred both
// ways (a title or a status line across a window).
#include <string>

namespace kit {

void labelTextAtTop(const std::string& form, int id);
void labelTextCentred(const std::string& form, int id);
// The label's text is drawn smaller, down to three fifths of its font, when
// it does not fit the label's width on one line (a long name in a label sized
// for most): again at each new text, font and size of the label.
void labelTextFitsItsWidth(const std::string& form, int id);

} // namespace kit

#pragma once
// The custom league request window FORM30A ("Custom League Request"): opened
// by the designer's build request once the request row is in, it reads the
// row back (by the id the insert gave, gCustomRequestId) on every tick of its
// timer and shows the builder's status and message; a completed request is
// handed to the designer, whose own poll installs the league.
#include <string>

void FORM30A_Display(const std::string& parent);

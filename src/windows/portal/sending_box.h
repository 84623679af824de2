#pragma once
// The sending box FORM1S: while the program's close waits for the owner's
// upload (launcher.h), it stands in front and says so. Once the wait has
// lasted one of the server link's time-outs it offers "Close anyway": the
// owner's files stay queued in the key store (only a file the server holds
// byte for byte leaves the queue) and are sent when the league is opened at
// the next start; the box says so. The close reads the owner's choice.
#include <string>

#include "windows/portal/sending_box_controls.h"

// The box's text once it offers the way out: this, the league's name and ".".
inline constexpr const char* kSendingBoxStalledText =
    "The league server has not answered yet. Close anyway closes HLX now: your changes stay saved on this "
    "computer and are sent the next time you start HLX and open ";
inline constexpr const char* kSendingBoxCloseCaption = "Close anyway";

// Opens the box (over the launcher when it is on the screen) with the
// launcher's sending text, without the button; the choice is cleared.
void sendingBoxOpen();
// The wait has lasted one of the link's time-outs: the text above, naming
// the league whose changes wait, and the button.
void sendingBoxOfferClose(const std::string& league);
// True once the owner has clicked "Close anyway" (since the box opened).
bool sendingBoxCloseChosen();
void sendingBoxClose();

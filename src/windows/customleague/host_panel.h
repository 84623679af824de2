#pragma once
// The simulation host control panel FORM40: a page of the dashboard's
// Universe pager. The owner of a custom league queues the next simulation
// event (a THROUGH day or playoff round and an RPL limit) for the league's
// simulation host, resets the league to opening day, terminates it, opens the
// designer and chooses whether finished results are fetched at once. The
// host's progress comes from the status check (server/customleague.h), run
// on every fourth tick of the panel's timer and after every request.
//
// Other windows reach it by posted events: control 0 (410) refreshes it.
#include <string>

// Adds the panel as the page of the parent's pager control.
void FORM40_Display(const std::string& parent, int pager);

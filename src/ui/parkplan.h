#pragma once
// The engineering plan of a park, drawn from its configuration record: the
// field seen from above on a blueprint ground, fitted to the surface with its
// proportions kept: the fence at the record's distances (each one written at
// its place, the five main ones only where the plan is too small for all
// eleven), the wall heights outside it, the foul lines, the diamond with its
// bases and the mound, the backstop behind home plate, and the park's name
// and season at the top.
#include "kit/draw.h"
#include "leaguedata/parkconfig.h"

void paintParkPlan(kit::Surface& s, int w, int h, const ParkConfigRecord& park, int font);

#pragma once
// Joins the post-processing of new results (server/postprocess.h) to the
// engines it calls: the calendar, news, award contenders and upcoming games
// of the statistics and rules engines and the printable report writers.
// Start-up calls it once (app/startup_links.h); tests that run the result
// road call it themselves.
void installResultRoadServices();

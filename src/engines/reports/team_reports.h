#pragma once
// The league reports of one period (0 previous season, 1 season, 2 playoffs)
// as the bytes of their printable report files (report_text.h): team
// batting, team pitching, team defense and the standings. Pure over the
// league given: the result road passes its staged copy, the windows gLeague.
//
// The team-statistics reports give one row a team in two blocks of columns,
// ranked on the text of their key column (batting average, highest first;
// earned run average, lowest first; defensive efficiency, highest first);
// teams with equal keys keep their team order. League totals are ratios of
// the sums over the teams, never averages of the teams' ratios. A team name
// is cut to its column (16 characters; 20 in the standings), so that the
// columns after it stay at their stops.
//
// The standings give one page a division (four, by team number), each in
// three blocks of records and splits with the division's totals; a page ends
// with a form feed.
#include <string>

#include "leaguedata/leaguearrays.h"

std::string teamBattingReport(const LeagueData& d, const std::string& league, const std::string& packetId,
                              int period);
std::string teamPitchingReport(const LeagueData& d, const std::string& league, const std::string& packetId,
                               int period);
std::string teamDefenseReport(const LeagueData& d, const std::string& league, const std::string& packetId,
                              int period);
std::string standingsReport(const LeagueData& d, const std::string& league, const std::string& packetId, int period);

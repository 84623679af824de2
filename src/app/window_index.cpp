#include "app/window_index.h"

std::vector<std::string> leagueWindowNames()
{
    std::vector<std::string> names;
    for (const WindowIndexRow& row : windowIndex())
        if (row.leagueData)
            names.push_back(row.form);
    return names;
}

std::vector<std::string> reopenedAfterImportNames()
{
    std::vector<std::string> names;
    for (const WindowIndexRow& row : windowIndex())
        if (row.leagueData && row.reopensAfterImport)
            names.push_back(row.form);
    return names;
}

const std::vector<WindowIndexRow>& windowIndex()
{
    static const std::vector<WindowIndexRow> rows = {
        {"FORM1", "windows/portal/launcher_window", "the launcher (Portal)"},
        {"FORM1S", "windows/portal/sending_box", "the sending box of the launcher's close"},
        {"FORM2", "windows/portal/main_window", "the main window of a league"},
        {"FORM10", "windows/replay/line_score_page", "the box score viewer's line score page"},
        {"FORM4", "windows/manager/manager_controls", "Manager Controls", true, true},
        {"FORM9", "windows/replay/box_score_viewer", "the box score viewer", true},
        {"FORM91", "windows/replay/replay_viewer", "the game replay viewer", true},
        {"FORM92", "windows/replay/scoreboard_tiles", "the scoreboard's tile page"},
        {"FORM93", "windows/replay/replay_archives", "the replay archives window", true},
        {"FORM94", "windows/replay/scoreboard_window", "the scoreboard", true},
        {"FORM11", "windows/portal/loading_popup", "the loading pop-up"},
        {"FORM12", "windows/portal/date_strip", "the dashboard's date page"},
        {"FORM13", "windows/community/league_installer", "the league installer"},
        {"FORM15", "windows/manager/lineup_visualizer", "the lineup visualizer", true, true},
        {"FORM16", "windows/portal/settings_window", "the settings window"},
        {"FORM17", "windows/portal/required_update", "the required-update window"},
        {"FORM18", "windows/printables/printable_reports", "Printable Reports", true, true},
        {"FORM19", "windows/community/chat_support", "Chat / Support"},
        {"FORM1M", "windows/community/private_message", "the private message"},
        {"FORM20", "windows/community/image_viewer", "the attachment viewer"},
        {"FORM21", "windows/community/team_customization", "Team Customization", true, true},
        {"FORM21A", "windows/community/logo_utility", "the logo utility"},
        {"FORM23", "windows/portal/dashboard", "the dashboard"},
        {"FORM24", "windows/community/uninstall_release", "Uninstall / Request Release"},
        {"FORM26", "windows/community/unlock_league", "Unlock Private League"},
        {"FORM27", "windows/reports/playoff_information", "Playoff Information", true, true},
        {"FORM28", "windows/community/results_archive", "Sim Results Archive", true, true},
        {"FORM30", "windows/customleague/league_designer", "Custom League Designer"},
        {"FORM3", "windows/reports/performance_graph", "Performance Graph", true, true},
        {"FORM30A", "windows/customleague/request_status", "Custom League Request"},
        {"FORM30B", "windows/customleague/slot_designer", "Custom Team Slot Designer"},
        {"FORM30C", "windows/customleague/challenge_info", "Challenge Mode"},
        {"FORM31", "windows/reports/statistical_reports", "Statistical Reports", true, true},
        {"FORM32", "windows/reports/team_reports_page", "the team reports page"},
        {"FORM33", "windows/reports/player_reports_page", "the individual player reports page"},
        {"FORM34", "windows/reports/leaders_page", "the leaders page"},
        {"FORM35", "windows/reports/pennant_race", "Pennant Race", true, true},
        {"FORM36", "windows/community/join_league", "Join a League"},
        {"FORM36A", "windows/community/join_status", "Status of Join League Request"},
        {"FORM37", "windows/community/franchise_profile", "the available franchise profile"},
        {"FORM39B", "windows/scouting/hitter_scouting", "Scouting Opposing Hitters", true},
        {"FORM39P", "windows/scouting/pitcher_scouting", "Scouting Opposing Pitcher", true},
        {"FORM38", "windows/reports/team_abbreviations", "Team Abbreviations", true, true},
        {"FORM40", "windows/customleague/host_panel", "the simulation host control panel (the dashboard's Universe page)"},
        {"FORM41", "windows/ballparks/ballpark_operations", "Ballpark Operations", true, true},
        {"FORM41A", "windows/ballparks/park_diagram", "the engineering diagram", true},
        {"FORM42", "windows/office/team_finances", "Team Finances", true, true},
        {"FORM43", "windows/office/values_table", "the values table", true, true},
        {"FORM44", "windows/office/net_worth", "the net worth projection", true, true},
        {"FORM45", "windows/office/loan_request", "Loan Request", true, true},
        {"FORM46", "windows/office/award_voting", "Award Voting", true, true},
        {"FORM47", "windows/office/definition_votes", "Vote to Change Definitions", true, true},
        {"FORM48", "windows/reports/season_records", "Single Season Simulation Records", true, true},
        {"FORM49", "windows/office/sim_alerts", "Sim Alerts", true, true},
        {"FORM5", "windows/personnel/pitching_overrides", "Pitching Roster Overrides", true},
        {"FORM50", "windows/personnel/shortterm_signing", "the short-term reserve signing window", true},
        {"FORM51", "windows/personnel/draft_contingency", "Apply Contingency", true},
        {"FORM52", "windows/personnel/draft_picks", "Draft Picks", true, true},
        {"FORM53", "windows/personnel/contract_signing", "Contract Signing Window", true},
        {"FORM54", "windows/personnel/draft_results", "the draft result viewer", true, true},
        {"FORM7", "windows/office/trade_negotiator", "Trade Negotiator", true},
        {"FORM8", "windows/workbench/player_workbench", "Player Workbench", true, true},
        {"FORM81", "windows/workbench/database_info", "Database Information", true, true},
        {"TRADEMSG", "windows/portal/trademsg", "the trade message pop-up"},
        {"FORM6", "windows/personnel/batting_overrides", "Batting Roster Overrides", true},
    };
    return rows;
}

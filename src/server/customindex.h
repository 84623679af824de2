#pragma once
// The custom index "Archive\custom_index.cus" of a league folder: one line
// that names every team of a custom league (and of any league imported by the
// registry administrator) in team order, so that the property key and the
// logo lookup find a team's name and league password without the server.
// Entries are joined by "|", the fields of an entry by ":": the team name
// (every "FR " taken out), the team number without blanks, the team's league
// password.
#include <filesystem>
#include <string>

// One entry: name ":" team ":" password.
std::string customIndexEntry(const std::string& teamName, int team, const std::string& password);

// Builds the line entry by entry, in team order.
class CustomIndexText {
public:
    void add(const std::string& teamName, int team, const std::string& password);
    // The entries joined by "|" (no "|" at the end).
    std::string text() const;
    bool empty() const { return text_.empty(); }

private:
    std::string text_;
};

// The index file of a league folder (native path; the folder itself is a
// program path text below the data folder, as gLeagueDir); a league folder
// that would lead outside the data folder raises run-time error 75.
std::filesystem::path customIndexPath(const std::string& dataFolder, const std::string& leagueDir);

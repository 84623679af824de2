#pragma once
// Stand-in windows that record what reaches them: a test opens the program's
// real windows beside bare forms named as the windows they stand for (the
// launcher, the main window, ...). Every event a stand-in receives is kept
// (its form name in capitals, control, event and value); every other form's
// design and events go to the routines the test names (the program's
// dispatch). One set of stand-ins at a time (GUI thread).
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "kit/events.h"

namespace hlxtest {

struct PostedEvent {
    std::string form;
    int control = 0, event = 0, value = 0;
    bool operator==(const PostedEvent&) const = default;
};

inline std::vector<PostedEvent>& postedEvents()
{
    static std::vector<PostedEvent> seen;
    return seen;
}

// A form's name as the record keeps it: in capitals.
inline std::string formKey(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The stand-ins' names, in capitals, and the routines of every other form.
struct StandIns {
    std::vector<std::string> forms;
    kit::DesignCallback design = nullptr;
    kit::EventsCallback events = nullptr;
};
inline StandIns& standIns()
{
    static StandIns s;
    return s;
}

inline bool isStandIn(const std::string& form)
{
    const std::vector<std::string>& s = standIns().forms;
    return std::find(s.begin(), s.end(), formKey(form)) != s.end();
}
inline void standInDesign(const std::string& form)
{
    if (!isStandIn(form) && standIns().design)
        standIns().design(form);
}
inline void standInEvents(std::string& form, int& cid, int& cmsg, int& cval, int& cancel)
{
    if (isStandIn(form)) {
        postedEvents().push_back({formKey(form), cid, cmsg, cval});
        return;
    }
    if (standIns().events)
        standIns().events(form, cid, cmsg, cval, cancel);
}

// The named forms become the stand-ins, every other form takes `design` and
// `events` (kit::setCallbacks({}) ends them); the record starts empty.
inline void recordStandIns(const std::vector<std::string>& forms, kit::DesignCallback design,
                           kit::EventsCallback events)
{
    standIns() = StandIns{{}, design, events};
    for (const std::string& f : forms)
        standIns().forms.push_back(formKey(f));
    postedEvents().clear();
    kit::setCallbacks({nullptr, standInDesign, standInEvents});
}

inline int postedCount(const PostedEvent& e)
{
    const std::vector<PostedEvent>& s = postedEvents();
    return static_cast<int>(std::count(s.begin(), s.end(), e));
}
inline bool wasPosted(const PostedEvent& e) { return postedCount(e) > 0; }

} // namespace hlxtest

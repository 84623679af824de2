#pragma once
// What the server threads reported during a test: a recording set of thread
// reports, installed for the life of the object, with scripted answers to the
// threads' questions.
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "server/threads.h"

namespace hlxtest {

struct ReportedPost {
    std::string form;
    int number;
    int value;
};

struct ReportedLamp {
    int foreground;
    int background;
};

class RecordedReports {
public:
    RecordedReports()
    {
        ServerThreadReports r;
        r.postEvent = [this](const std::string& form, int number, int value) {
            std::lock_guard<std::mutex> g(lock_);
            posts_.push_back({form, number, value});
        };
        r.setText = [this](const std::string& form, int control, const std::string& text) {
            std::lock_guard<std::mutex> g(lock_);
            texts_.push_back(form + "/" + std::to_string(control) + "=" + text);
        };
        r.setColors = [this](const std::string&, int, int fg, int bg) {
            std::lock_guard<std::mutex> g(lock_);
            lamps_.push_back({fg, bg});
        };
        r.show = [](const std::string&, int, bool) {};
        r.controlExists = [this](const std::string& form, int control) {
            std::lock_guard<std::mutex> g(lock_);
            return form == existingForm_ && control == existingControl_;
        };
        r.ask = [this](const std::string&, const std::string& title, const std::string& text, const std::string&) {
            std::lock_guard<std::mutex> g(lock_);
            questions_.push_back(title + ": " + text);
            if (answers_.empty())
                return std::string("(unscripted)");
            std::string a = answers_.front();
            answers_.pop_front();
            return a;
        };
        r.leagueSetting = [this](const std::string& key) {
            std::lock_guard<std::mutex> g(lock_);
            return key == "[AUTOOFFERS]" ? autoOffers_ : std::string();
        };
        setServerThreadReports(r);
    }
    ~RecordedReports() { useKitThreadReports(); }
    RecordedReports(const RecordedReports&) = delete;
    RecordedReports& operator=(const RecordedReports&) = delete;

    void answer(const std::string& caption)
    {
        std::lock_guard<std::mutex> g(lock_);
        answers_.push_back(caption);
    }
    void controlExists(const std::string& form, int control)
    {
        std::lock_guard<std::mutex> g(lock_);
        existingForm_ = form;
        existingControl_ = control;
    }
    void autoOffers(const std::string& value)
    {
        std::lock_guard<std::mutex> g(lock_);
        autoOffers_ = value;
    }
    std::vector<ReportedPost> posts()
    {
        std::lock_guard<std::mutex> g(lock_);
        return posts_;
    }
    std::vector<std::string> texts()
    {
        std::lock_guard<std::mutex> g(lock_);
        return texts_;
    }
    std::vector<ReportedLamp> lamps()
    {
        std::lock_guard<std::mutex> g(lock_);
        return lamps_;
    }
    std::vector<std::string> questions()
    {
        std::lock_guard<std::mutex> g(lock_);
        return questions_;
    }

private:
    std::mutex lock_; // guards everything below
    std::vector<ReportedPost> posts_;
    std::vector<std::string> texts_;
    std::vector<ReportedLamp> lamps_;
    std::vector<std::string> questions_;
    std::deque<std::string> answers_;
    std::string existingForm_;
    int existingControl_ = 0;
    std::string autoOffers_;
};

} // namespace hlxtest

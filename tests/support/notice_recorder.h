#pragma once
// A recording notice sink: installed for the life of the object, it keeps
// every notice and question the server layer raised (from any thread),
// answers the questions from a script, and runs the calls meant for the GUI
// thread there (a worker's call waits until the GUI thread pumps the kit).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "kit/threads.h"
#include "server/notices.h"

namespace hlxtest {

class NoticeRecorder {
public:
    NoticeRecorder()
    {
        NoticeSink s;
        s.notify = [this](const Notice& n) {
            std::function<void(const Notice&)> extra;
            {
                std::lock_guard<std::mutex> g(lock_);
                notices_.push_back(n);
                extra = onNotice_;
            }
            if (extra)
                extra(n);
        };
        s.ask = [this](const Question& q) {
            std::lock_guard<std::mutex> g(lock_);
            questions_.push_back(q);
            if (answers_.empty())
                return std::string("(unscripted)");
            std::string a = answers_.front();
            answers_.pop_front();
            return a;
        };
        s.onGuiThread = [this](const std::function<void()>& call) {
            auto run = [this, &call] {
                {
                    std::lock_guard<std::mutex> g(lock_);
                    guiCalls_.push_back(kit::onGuiThread());
                }
                call();
            };
            if (kit::onGuiThread()) {
                run();
                return;
            }
            std::mutex m;
            std::condition_variable cv;
            bool done = false;
            kit::runOnGui([&] {
                run();
                std::lock_guard<std::mutex> g(m);
                done = true;
                cv.notify_one();
            });
            std::unique_lock<std::mutex> g(m);
            cv.wait(g, [&] { return done; });
        };
        setNoticeSink(s);
    }
    ~NoticeRecorder() { useDefaultNoticeSink(); }
    NoticeRecorder(const NoticeRecorder&) = delete;
    NoticeRecorder& operator=(const NoticeRecorder&) = delete;

    // The next question's answer (a caption).
    void answer(const std::string& caption)
    {
        std::lock_guard<std::mutex> g(lock_);
        answers_.push_back(caption);
    }
    // Called after each notice is recorded, on the raising thread.
    void onNotice(std::function<void(const Notice&)> f)
    {
        std::lock_guard<std::mutex> g(lock_);
        onNotice_ = std::move(f);
    }
    std::vector<Notice> notices()
    {
        std::lock_guard<std::mutex> g(lock_);
        return notices_;
    }
    std::vector<Notice> of(NoticeKind kind)
    {
        std::vector<Notice> out;
        for (const Notice& n : notices())
            if (n.kind == kind)
                out.push_back(n);
        return out;
    }
    std::vector<NoticeKind> kinds()
    {
        std::vector<NoticeKind> out;
        for (const Notice& n : notices())
            out.push_back(n.kind);
        return out;
    }
    bool saw(NoticeKind kind) { return !of(kind).empty(); }
    std::optional<Notice> last(NoticeKind kind)
    {
        auto v = of(kind);
        if (v.empty())
            return std::nullopt;
        return v.back();
    }
    // The values of every notice of the kind, in order.
    std::vector<int> values(NoticeKind kind)
    {
        std::vector<int> out;
        for (const Notice& n : of(kind))
            out.push_back(n.value);
        return out;
    }
    std::vector<Question> questions()
    {
        std::lock_guard<std::mutex> g(lock_);
        return questions_;
    }
    // For each call meant for the GUI thread: whether it ran there.
    std::vector<bool> guiCalls()
    {
        std::lock_guard<std::mutex> g(lock_);
        return guiCalls_;
    }

private:
    std::mutex lock_; // guards everything below
    std::vector<Notice> notices_;
    std::vector<Question> questions_;
    std::deque<std::string> answers_;
    std::vector<bool> guiCalls_;
    std::function<void(const Notice&)> onNotice_;
};

} // namespace hlxtest

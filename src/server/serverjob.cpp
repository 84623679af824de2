#include "server/serverjob.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace {

struct Job {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);
};

// The workers, finished or not; joined when they are found finished and at
// the end of the process at the latest.
struct Jobs {
    std::mutex lock;
    std::list<Job> list;
    std::atomic<int> running{0};
    ~Jobs() { joinAll(); }

    void reapEnded()
    {
        std::list<Job> done;
        {
            std::lock_guard<std::mutex> g(lock);
            for (auto it = list.begin(); it != list.end();) {
                if (it->ended->load()) {
                    auto next = std::next(it);
                    done.splice(done.end(), list, it);
                    it = next;
                } else {
                    ++it;
                }
            }
        }
        for (Job& j : done)
            j.thread.join();
    }

    void joinAll()
    {
        std::list<Job> all;
        {
            std::lock_guard<std::mutex> g(lock);
            all.swap(list);
        }
        for (Job& j : all)
            if (j.thread.joinable())
                j.thread.join();
    }
};

Jobs& jobs()
{
    static Jobs j;
    return j;
}

} // namespace

void startServerJob(std::function<void()> work)
{
    Jobs& j = jobs();
    j.reapEnded();
    Job job;
    std::shared_ptr<std::atomic<bool>> ended = job.ended;
    j.running.fetch_add(1);
    job.thread = std::thread([work = std::move(work), ended, &j] {
        work();
        j.running.fetch_sub(1);
        ended->store(true);
    });
    std::lock_guard<std::mutex> g(j.lock);
    j.list.push_back(std::move(job));
}

int serverJobsRunning() { return jobs().running.load(); }

void joinServerJobs() { jobs().joinAll(); }

#pragma once
// Inside the kit: the lists of a dialog's scripted mode, kept under its
// file's lock: the answers a test queued, first in first out, and what each
// scripted dialog was asked, for the test to take.
#include <deque>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

namespace kit::detail {

// Queues one answer.
template <class Answer>
void queueScripted(std::mutex& lock, std::deque<Answer>& answers, std::type_identity_t<Answer> answer)
{
    std::lock_guard guard(lock);
    answers.push_back(std::move(answer));
}

// The next queued answer, or `none` when none is queued. The caller holds the lock.
template <class Answer>
Answer nextScripted(std::deque<Answer>& answers, std::type_identity_t<Answer> none)
{
    if (answers.empty())
        return none;
    Answer a = std::move(answers.front());
    answers.pop_front();
    return a;
}

// What was recorded, leaving the record empty.
template <class Record>
std::vector<Record> takeRecorded(std::mutex& lock, std::vector<Record>& record)
{
    std::lock_guard guard(lock);
    std::vector<Record> out;
    out.swap(record);
    return out;
}

} // namespace kit::detail

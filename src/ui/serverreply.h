#pragma once
// How a window asks the league server without waiting for it: the question
// runs as a server job on a worker (server/serverjob.h), its answer is posted
// to the GUI thread and handed to the window there, where alone program state
// is written. The window shows a waiting state meanwhile ("Getting data from
// server ...") and fills in when the answer comes.
//
//     askServer(kJoinLeague.name(),
//               [league] { return joinFetchFranchises(league); },         // worker: statements only
//               [](const FranchiseList& list) { /* GUI thread: fill the list */ });
//
// `work` gets nothing of the GUI thread but what it captured by value (a
// snapshot); `take` runs only while the window `form` still exists (an empty
// name: always).
#include <string>
#include <type_traits>
#include <utility>

#include "kit/forms.h"
#include "kit/threads.h"
#include "server/serverjob.h"

template <class Work, class Take>
void askServer(std::string form, Work work, Take take)
{
    using Answer = std::decay_t<std::invoke_result_t<Work&>>;
    kit::answerAwaited();
    startServerJob([form = std::move(form), work = std::move(work), take = std::move(take)]() mutable {
        Answer answer = work();
        kit::runOnGui([form, take = std::move(take), answer = std::move(answer)]() mutable {
            if (form.empty() || kit::formExists(form))
                take(answer);
            kit::answerArrived();
        });
    });
}

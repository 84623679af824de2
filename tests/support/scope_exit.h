#pragma once
// Runs a step when the scope ends, however it ends: a test that holds a
// worker (a stand-in scan, a held sender) lets it go here, so that a failed
// ASSERT returns from the test without leaving the worker waiting for a
// release that never comes (and the suite waiting for the worker).
#include <utility>

namespace hlxtest {

template <class Step>
class AtScopeEnd {
public:
    explicit AtScopeEnd(Step step) : step_(std::move(step)) {}
    ~AtScopeEnd() { step_(); }
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;

private:
    Step step_;
};

} // namespace hlxtest

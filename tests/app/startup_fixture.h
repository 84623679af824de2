#pragma once
// The program environment of tests/support/programenv.h for the start-up
// sequence: the steps of the other layers start out empty (each test joins
// the ones it needs) and come back afterwards.
#include "app/startup.h"
#include "support/programenv.h"

namespace hlxtest {

class StartupEnv : public ProgramEnv {
public:
    StartupEnv() : savedLinks_(gStartupLinks) { gStartupLinks = StartupLinks{}; }
    ~StartupEnv() { gStartupLinks = savedLinks_; }

private:
    StartupLinks savedLinks_;
};

} // namespace hlxtest

#pragma once
// The join windows (the join window, the unlock window, the franchise
// profile) offscreen on the kit's callbacks over the SQL layer started anew
// for each test; a suite sets its own state around these steps.
#include <gtest/gtest.h>

#include "app/registry_join.h"
#include "app/window_dispatch.h"
#include "kit/events.h"
#include "kit/testdriver.h"
#include "platform/sqlkit.h"
#include "platform/sqlpool.h"

namespace hlxtest {

class JoinWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerJoinWindows();
        kit::setCallbacks({nullptr, EZ_DesignWindow, EZ_Events});
        SQL_Init(20, 3);
        SQL_ErrorClearAll();
    }
    // The windows closed, the callbacks and the SQL layer gone.
    void TearDown() override
    {
        kit::test::closeAllForms();
        kit::setCallbacks({});
        dbPoolClose();
        SQL_ErrorClearAll();
        SQL_Shutdown();
    }
};

} // namespace hlxtest

#pragma once

#include "platform/foundation/Run.h"

namespace testing_support {

// A live run of its own for a test that builds platform objects without launching the guide:
// a fresh clock, log, bundle and defaults, and nothing echoed on standard error.
class TestRun {
public:
    TestRun() { run_.log().setEcho(false); }
    platform::Run& operator*() { return run_; }
    platform::Run* operator->() { return &run_; }

private:
    platform::Run run_{"guide_tests"};
};

}  // namespace testing_support

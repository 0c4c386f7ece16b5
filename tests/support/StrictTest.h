#pragma once

#include <gmock/gmock.h>

namespace support {

/// A test that is its own driver. It fails on any logged error that it has not taken.
template <class SomeDriver>
class StrictTest : public ::testing::Test, public SomeDriver {
protected:
    void TearDown() override {
        this->kill();
        EXPECT_THAT(this->host.log.errors(), ::testing::IsEmpty());
    }
};

}  // namespace support

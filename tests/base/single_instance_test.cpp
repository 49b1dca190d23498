#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "base/single_instance.h"

namespace skarveld {
namespace {

// A name no other test run holds.
std::string fresh_name(const char* what)
{
    return std::string("Local\\skarveld-test-") + what + "-" + std::to_string(std::random_device{}());
}

TEST(SingleInstance, SecondHolderIsRefusedUntilTheFirstLetsGo)
{
    const std::string name = fresh_name("pair");
    auto first = std::make_unique<SingleInstance>(name);
    EXPECT_FALSE(first->already_running());
    {
        const SingleInstance second(name);
        EXPECT_TRUE(second.already_running());
    }
    // The refused second must not have taken the guard from the first.
    EXPECT_TRUE(SingleInstance(name).already_running());
    first.reset();
    EXPECT_FALSE(SingleInstance(name).already_running());
}

TEST(SingleInstance, DifferentNamesDoNotMeet)
{
    const SingleInstance a(fresh_name("a"));
    const SingleInstance b(fresh_name("b"));
    EXPECT_FALSE(a.already_running());
    EXPECT_FALSE(b.already_running());
}

}  // namespace
}  // namespace skarveld

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "base/instance_request.h"

namespace skarveld {
namespace {

// A name of this run alone, so parallel runs never meet.
std::string test_name(const char* what)
{
    return std::string("Local\\skarveld-test-") + what + "-" +
           std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
}

TEST(InstanceRequest, ReachesTheListenerOnceAndNobodyWithoutOne)
{
    const std::string name = test_name("request");
    EXPECT_FALSE(send_request(name)) << "no program listens yet";
    RequestListener listener(name);
    ASSERT_TRUE(listener.listening());
    EXPECT_FALSE(listener.wait(Millis(0))) << "nothing asked yet";

    ASSERT_TRUE(send_request(name));
    // Two sends before a wait leave one pending request, which the first wait uses up.
    ASSERT_TRUE(send_request(name));
    EXPECT_TRUE(listener.wait(Millis(5000))) << "the request came";
    EXPECT_FALSE(listener.wait(Millis(0))) << "requests that came together count as one";

    ASSERT_TRUE(send_request(name));
    EXPECT_TRUE(listener.wait(Millis(5000))) << "a later request comes again";
}

// Whoever made the name first could ask at will: a second listener refuses
// it, says why, and the first goes on hearing the requests.
TEST(InstanceRequest, ANameMadeBeforeIsRefused)
{
    const std::string name = test_name("taken");
    RequestListener first(name);
    ASSERT_TRUE(first.listening());
    EXPECT_TRUE(first.refusal().empty());

    RequestListener second(name);
    EXPECT_FALSE(second.listening());
    EXPECT_FALSE(second.refusal().empty());
    EXPECT_FALSE(second.wait(Millis(0)));

    ASSERT_TRUE(send_request(name));
    EXPECT_TRUE(first.wait(Millis(5000))) << "the refusal left the first listener's name alone";
}

}  // namespace
}  // namespace skarveld

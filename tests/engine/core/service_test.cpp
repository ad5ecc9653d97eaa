/*
 * Installs a service under its interface and looks it up by that interface and by its concrete
 * type. The counting implementation tells instances apart: a fresh one answers 1 again.
 */
#include "engine/core/service.h"

#include <memory>
#include <stdexcept>

#include <gmock/gmock.h>

#include "engine/core/core_fixture.h"

namespace core_test {
namespace {

struct Greeter {
    virtual ~Greeter() = default;
    virtual int Greet() = 0;
};

struct CountingGreeter final : Greeter {
    int Greet() override { return ++greetings; }
    int greetings = 0;
};

using Services = CoreTest;

TEST_F(Services, AMissingOneThrowsNamingItAndAnInstalledOneAnswersAsBothTypes) {
    EXPECT_THAT([] { engine::Service<Greeter>(); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("no Greeter is installed")));

    CountingGreeter& installed = engine::Install<Greeter>(std::make_shared<CountingGreeter>());
    EXPECT_EQ(engine::Service<Greeter>().Greet(), 1);
    EXPECT_EQ(&engine::Service<CountingGreeter>(), &installed);

    // A later one replaces it for both.
    engine::Install<Greeter>(std::make_shared<CountingGreeter>());
    EXPECT_EQ(engine::Service<Greeter>().Greet(), 1);
    // The count was raised through the interface, so seeing 1 here means that both types lead to
    // the same new object.
    EXPECT_EQ(engine::Service<CountingGreeter>().greetings, 1);
}

}  // namespace
}  // namespace core_test

#include "tamsel/di/service_provider.h"

#include "support/engine/stage_fixture.h"

namespace Velkor::Tamsel::DI {
namespace {

struct Wallet : Object {};

struct Shop : Object {
    using Dependencies = Inject<Wallet>;
    explicit Shop(Ref<Wallet> wallet) : Funds(std::move(wallet)) {}

    Ref<Wallet> Funds;
};

class PriceTag : public Component, public AutoInitialized<Shop> {
public:
    Ref<Shop> Source;

private:
    void AutoInit(Ref<Shop> shop) override { Source = std::move(shop); }
};

using ServiceProviderTest = StageFixture;

TEST_F(ServiceProviderTest, HonoursLifetimesAndInjectsIntoComponents) {
    ServiceCollection services(GameObject::Create("Templates"));
    services.AddFactory<Wallet>(ServiceLifetime::Singleton, [] { return New<Wallet>(); });
    services.Add<Shop>(ServiceLifetime::Scoped);
    services.Add<PriceTag>(ServiceLifetime::Transient);
    EXPECT_THROW(services.Add<Wallet>(ServiceLifetime::Transient), InvalidOperationError);

    ServiceProvider provider(services);
    const Ref<Shop> otherShop = provider.CreateScope()->GetService<Shop>();
    EXPECT_NE(provider.GetService<Shop>(), otherShop);
    EXPECT_EQ(provider.GetService<Shop>()->Funds, otherShop->Funds);
    EXPECT_NE(provider.GetService<PriceTag>(), provider.GetService<PriceTag>());
    EXPECT_EQ(provider.GetService<PriceTag>()->Source, provider.GetService<Shop>());
}

TEST_F(ServiceProviderTest, RefusesASingletonThatNeedsAScopedService) {
    ServiceCollection services(nullptr);
    services.Add<Wallet>(ServiceLifetime::Scoped);
    services.Add<Shop>(ServiceLifetime::Singleton);
    EXPECT_THROW(ServiceProvider{services}, InvalidOperationError);
}

}  // namespace
}  // namespace Velkor::Tamsel::DI

/*
 * Starts the load of the countries and hands out the list that the last successful load left.
 */
#pragma once

#include "quillo/service/game_service.h"
#include "quillo/service/language/i_country_service.h"

namespace Velkor::Quillo::Service {

/// Keeps the server's countries.
class CountryService : public GameService, public virtual ICountryService {
public:
    using GameService::GameService;

    // The task is dropped, so a caller cannot tell from here when the load ends.
    void UpdateCountries() override { Load(); }
    const std::vector<Ref<Tamsel::Pellum::ICountry>>& GetCountries() const override { return Countries_; }

private:
    Task<> Load();

    std::vector<Ref<Tamsel::Pellum::ICountry>> Countries_;
};

}  // namespace Velkor::Quillo::Service

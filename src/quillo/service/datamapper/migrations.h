#pragma once

#include "tamsel/data_mapper/database.h"

namespace Velkor::Quillo::Service {

/// Drops the analytics events that an older build left waiting to be sent.
class Migration02 : public Tamsel::DataMapper::IDatabaseMigration {
public:
    int Version() const override { return 2; }
    void Migrate(Tamsel::DataMapper::Database& database) override;
};

/// Drops the notification builders that an older build stored.
class Migration03 : public Tamsel::DataMapper::IDatabaseMigration {
public:
    int Version() const override { return 3; }
    void Migrate(Tamsel::DataMapper::Database& database) override;
};

}  // namespace Velkor::Quillo::Service

/*
 * Checks that migrations 02 and 03 empty the collections of analytics events and notification
 * builders. A database opened without migrations plants the documents, and a second one opened on
 * the same folder removes them.
 */
#include "quillo/service/datamapper/migrations.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/reflection.h"
#include "tamsel/analytics/analytics_event.h"
#include "tamsel/plugins/notification/notification_element.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Tamsel::DataMapper;
using Migrations = std::vector<Ref<IDatabaseMigration>>;

TEST(MigrationsTest, DropTheEventsAndBuildersOfTheFirstVersion) {
    const TemporaryFolder folder;
    const Connection connection{folder.Path()};
    const auto old = New<Database>(connection, Migrations(), true);
    const std::vector collections{old->GetCollection(ClassOf<Tamsel::Analytics::AnalyticsEvent>()),
                                  old->GetCollection(ClassOf<Tamsel::Plugins::NotificationBuilder>())};
    for (const Collection& collection : collections) {
        // One document goes into each collection, so the zero counted later cannot come from a
        // collection that was empty all along.
        collection.UpdateInsertAndRemoveDocuments({Tamsel::Jalvo::Json::Object({{"Id", Guid::NewGuid().ToString()}})},
                                                  {});
    }

    // Constructing the database is enough to run the migrations, so the object is not kept. The
    // collections of the first database must then see the change in the shared folder.
    New<Database>(connection, Migrations{New<Migration02>(), New<Migration03>()}, true);
    for (const Collection& collection : collections) EXPECT_EQ(collection.Count(), 0);
}

}  // namespace
}  // namespace Velkor::Quillo::Service

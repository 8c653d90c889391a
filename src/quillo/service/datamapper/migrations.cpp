#include "quillo/service/datamapper/migrations.h"

namespace Velkor::Quillo::Service {
namespace {

using namespace Tamsel::DataMapper;

void RemoveAll(const Collection& collection) {
    collection.UpdateInsertAndRemoveDocuments({}, collection.ToList());
}

}  // namespace

void Migration02::Migrate(Database& database) {
    RemoveAll(database.GetCollection("Velkor.Tamsel.Analytics.Domain.AnalyticsEvent"));
}

void Migration03::Migrate(Database& database) {
    RemoveAll(database.GetCollection("Velkor.Tamsel.Plugins.Notification.Domain.NotificationBuilder"));
}

}  // namespace Velkor::Quillo::Service

/*
 * Gives services short ways to store or remove one document, each in a session of its own, and to
 * reach the provider and the plug-in managers. The lookups throw rather than return null.
 */
#include "tamsel/service/base_service.h"

namespace Velkor::Tamsel::Service {

void BaseService::SaveDocument(const Ref<DataMapper::IRoot>& document, DataMapper::Durability durability) const {
    const auto session = DatabaseManager->CreateSession();
    session->Save(document);
    session->Complete(durability);
}

void BaseService::RemoveDocument(const Ref<DataMapper::IRoot>& document) const {
    const auto session = DatabaseManager->CreateSession();
    session->Remove(document);
    session->Complete();
}

// The service holds its provider weakly, and the reference returned does not keep it alive: ask
// again after a wait instead of storing it.
const Core::IServiceProvider& BaseService::Provider() const {
    // Work that outlives its application has nothing left to do, and ends quietly.
    if (!ServiceProvider.Lock()) throw CancelledError();
    return *ServiceProvider;
}

Ref<Core::IPluginManager> BaseService::FindPluginManager(const std::type_info& type) const {
    const auto found = PluginManagers.find(type);
    if (found == PluginManagers.end())
        throw KeyNotFoundError("No plug-in manager is registered as " + FullNameOf(type));
    return found->second;
}

}  // namespace Velkor::Tamsel::Service

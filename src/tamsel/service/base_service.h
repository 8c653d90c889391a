#pragma once

#include <typeinfo>
#include <utility>

#include "tamsel/data_mapper/repository.h"
#include "tamsel/service/service_utils.h"

namespace Velkor::Tamsel::Service {

/// The base of every service. The members of ServiceUtils are its own: `ApiCaller->Call(...)`.
class BaseService : public virtual Core::IService, protected ServiceUtils {
public:
    explicit BaseService(const ServiceUtils& serviceUtils) : ServiceUtils(serviceUtils) {}

protected:
    /// Another service; not to be asked for in a constructor. Services refer to each other in circles, so look one up
    /// when it is needed or keep it in a Weak.
    template <class T>
    Ref<T> GetService() const {
        return Provider().GetService<T>();
    }

    template <class T>
    Ref<T> GetPluginManager() const {
        return FindPluginManager(typeid(T)).template Cast<T>();
    }

    // Each of these is one whole session of the store.

    /// The stored document of a class that has only one, or null.
    template <class T>
    Ref<T> LoadDocument() const {
        return DataMapper::SingleDocumentRepository<T>(DatabaseManager->CreateSession()).Get();
    }

    /// The same; when none is stored, one is made from the arguments and saved.
    template <class T, class... Args>
    Ref<T> LoadOrCreateDocument(Args&&... args) const {
        if (Ref<T> stored = LoadDocument<T>()) return stored;
        const Ref<T> created = New<T>(std::forward<Args>(args)...);
        SaveDocument(created);
        return created;
    }

    void SaveDocument(const Ref<DataMapper::IRoot>& document,
                      DataMapper::Durability durability = DataMapper::Durability::Soon) const;
    void RemoveDocument(const Ref<DataMapper::IRoot>& document) const;

private:
    const Core::IServiceProvider& Provider() const;
    Ref<Core::IPluginManager> FindPluginManager(const std::type_info& type) const;
};

}  // namespace Velkor::Tamsel::Service

#pragma once

#include <map>
#include <typeindex>

#include "base/ref.h"
#include "tamsel/core/i_service.h"
#include "tamsel/core/tamsel_settings.h"

namespace Velkor::Tamsel::DataMapper {
class DatabaseManager;
}

namespace Velkor::Tamsel::Pellum {
class DeviceInfo;
class FileCache;
class IEmailSender;
class IImageFetcher;
class IShareNative;
class ISpriteMaker;
class PersistentDataIO;
class StreamingAssetsReader;
}  // namespace Velkor::Tamsel::Pellum

namespace Velkor::Tamsel::Service {

class ApiCaller;
class IHttpCaller;

/// The plug-in managers, each under the `typeid` of its interface.
using PluginManagerMap = std::map<std::type_index, Ref<Core::IPluginManager>>;

/// The infrastructure that all services share for the whole run.
struct ServiceUtils {
    Ref<Core::ITamselSettings> TamselSettings;
    Ref<Service::ApiCaller> ApiCaller;
    Ref<Pellum::DeviceInfo> DeviceInfo;
    Ref<Pellum::FileCache> FileCache;
    Ref<IHttpCaller> HttpCaller;
    Ref<Pellum::IImageFetcher> ImageFetcher;
    Ref<Pellum::ISpriteMaker> SpriteMaker;
    Ref<Pellum::StreamingAssetsReader> StreamingAssetsReader;
    Ref<DataMapper::DatabaseManager> DatabaseManager;
    Ref<Pellum::IEmailSender> EmailSender;
    /// The application, which owns the services.
    Weak<Core::IServiceProvider> ServiceProvider;
    Ref<Pellum::PersistentDataIO> PersistentDataIO;
    PluginManagerMap PluginManagers;
    Ref<Pellum::IShareNative> ShareNative;
};

}  // namespace Velkor::Tamsel::Service

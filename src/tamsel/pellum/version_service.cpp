/*
 * Holds the version record in memory: SetCurrentSessionVersion loads or creates it and must run
 * before UpdateLastBootedVersion, which changes and saves it.
 */
#include "tamsel/pellum/version_service.h"

namespace Velkor::Tamsel::Pellum {

void VersionService::UpdateLastBootedVersion() {
    version_->UpdateLastBootedVersion();
    SaveDocument(version_);
}

void VersionService::SetCurrentSessionVersion() {
    version_ = LoadDocument<Pellum::Version>();
    if (!version_) version_ = New<Pellum::Version>();
    // Changed in memory only; nothing is saved here.
    version_->SetCurrentApplicationVersion(TamselSettings->Version);
}

}  // namespace Velkor::Tamsel::Pellum

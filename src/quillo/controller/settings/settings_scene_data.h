#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/callback.h"
#include "base/errors.h"
#include "quillo/domain/social/social_login.h"
#include "quillo/engine/quillo_scene_data.h"
#include "quillo/service/text/text_key.h"

namespace Velkor::Quillo::Domain {
class PlayerSocialConnect;
}

namespace Velkor::Quillo::Controller {

/// The settings screen.
class SettingsSceneData : public NotifiedSceneDataOf<"Settings", SceneId::Settings> {};

/// A web page under a title.
class WebViewSceneData : public SceneDataOf<"WebView", SceneId::WebView> {
public:
    WebViewSceneData(std::string webViewUrl, std::string webViewTittle)
        : WebViewUrl(std::move(webViewUrl)), WebViewTittle(std::move(webViewTittle)) {}

    const std::string WebViewUrl;
    const std::string WebViewTittle;
};

/// One row of a selector list.
class SelectorOption {
public:
    SelectorOption(std::string itemName, bool currentlySelected)
        : ItemName(std::move(itemName)), CurrentlySelected(currentlySelected) {
        if (ItemName.empty()) ThrowArgumentNull("itemName");
    }

    /// Also the key by which the opener finds the chosen entry.
    std::string ItemName;
    bool CurrentlySelected;
};

/// A list from which to choose a language or a country.
class SelectorListModalSceneData : public NotifiedSceneDataOf<"SelectorListModal", SceneId::SelectorListModal> {
public:
    SelectorListModalSceneData(Service::TextKey title, std::vector<SelectorOption> options,
                               Callback<bool(const SelectorOption&)> hasSelectorChanged, std::string current,
                               Action<> analyticsAction, Action<const SelectorOption&> localeAction)
        : Title(title),
          Options(std::move(options)),
          HasSelectorChanged(std::move(hasSelectorChanged)),
          Current(std::move(current)),
          AnalyticsAction(std::move(analyticsAction)),
          LocaleAction(std::move(localeAction)) {}

    const Service::TextKey Title;
    const std::vector<SelectorOption> Options;
    /// True when choosing the row would change something.
    const Callback<bool(const SelectorOption&)> HasSelectorChanged;
    const std::string Current;
    /// Runs first when the player confirms.
    const Action<> AnalyticsAction;
    const Action<const SelectorOption&> LocaleAction;
};

/// Confirms a change that restarts the game.
class ResetAppModalSceneData : public NotifiedSceneDataOf<"ResetAppModal", SceneId::ResetAppModal> {
public:
    ResetAppModalSceneData(std::string tittle, std::string current, std::string next, Action<> onConfirmAction)
        : Tittle(std::move(tittle)),
          Current(std::move(current)),
          Next(std::move(next)),
          OnConfirmAction(std::move(onConfirmAction)) {}

    /// The name of what changes.
    const std::string Tittle;
    const std::string Current;
    const std::string Next;
    const Action<> OnConfirmAction;
};

/// What the player can do about their data.
class DataManagementSceneData : public NotifiedSceneDataOf<"DataManagement", SceneId::DataManagement> {};

/// Confirms the erasure of the account.
class EraseDataConfirmationSceneData
    : public NotifiedSceneDataOf<"EraseDataConfirmation", SceneId::EraseDataConfirmation> {};

/// The choice between this account and the one that a social login already has.
class ConflictSceneData : public SceneDataOf<"Conflict", SceneId::Conflict> {
public:
    ConflictSceneData(Ref<Domain::PlayerSocialConnect> socialConnectConflict, Domain::LoginType loginType)
        : SocialConnectConflict(std::move(socialConnectConflict)), LoginType(loginType) {}

    const Ref<Domain::PlayerSocialConnect> SocialConnectConflict;
    const Domain::LoginType LoginType;
};

}  // namespace Velkor::Quillo::Controller

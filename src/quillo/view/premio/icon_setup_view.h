#pragma once

#include <string>
#include <vector>

#include "base/scope_guard.h"
#include "quillo/view/widgets/view_types.h"
#include "tamsel/corvex/bag.h"

namespace Velkor::Quillo::View {

using Tamsel::Corvex::BagItem;

/// The active fly-to target with the key's id, on the screen that was opened last. Null without a key or such a target.
Handle<BagItem> FindActiveBagItem(const Handle<BagItem>& key);

/// Tells a source to hide its icon, which it shows again when the guard is released.
ScopeGuard BorrowIcon(const Handle<BagItem>& source);

/// An icon from which its prize flies to the prize overlay, and to which it returns.
class IconSetupView : public Component {
    REFLECTED(IconSetupView);

public:
    /// `onOnfocused` runs when the icon is back.
    void Setup(Action<> onOnfocused = nullptr);
    /// Makes this the icon from which the next prize of its kind flies.
    void SetBagItemActive();

protected:
    virtual void OnFocus() {}
    virtual void OnUnfocus() {}
    void OnCreate() override;

private:
    void Leave();
    void Return();

    Handle<BagItem> IconBagItem_;
    Handle<KinematorBase> IconKinem_;

    Action<> OnOnfocused_;
};

/// A chest as such an icon. It comes back open.
class ChestIconSetupView : public IconSetupView {
    REFLECTED(ChestIconSetupView);

public:
    void SetChestType(bool isGolden) { LayoutPrefix_ = isGolden ? "Golden" : "Normal"; }
    void UpdateChestStatus(bool isOpen);

    void OnValidate(std::vector<std::string>& problems) override;

private:
    void OnUnfocus() override { UpdateChestStatus(true); }

    Handle<DsLayoutChanger> DsLayoutChanger_;

    std::string LayoutPrefix_ = "Normal";
};

/// The icon of a feature that can be unlocked.
class FeatureTypeIconView : public Component {
    REFLECTED(FeatureTypeIconView);

public:
    NESTED_ENUM(FeatureType, Unknown = 0, Arcade, Classic, PalavraSecreta, Marathon, Consensus, Zen, Missoes,
                AbaEventos, AbaRanking);

    void Setup(FeatureType featureType);

    void OnValidate(std::vector<std::string>& problems) override;

private:
    Handle<DsLayoutChanger> LayoutChanger_;
};

}  // namespace Velkor::Quillo::View

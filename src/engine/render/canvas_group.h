#pragma once

#include "engine/scene/component.h"

namespace Velkor {

/// A component that hears when a group on or above its object may have switched its controls on or off.
class ICanvasGroupListener : public virtual Object {
public:
    virtual void OnCanvasGroupChanged() = 0;
};

/// Fades its object and everything under it, and decides whether they take input.
class CanvasGroup : public Component {
    REFLECTED(CanvasGroup);

public:
    /// False when a group on or above the object has switched its controls off.
    static bool AllowsInteraction(const AnyObject& object);

    float Alpha() const { return Alpha_; }
    void SetAlpha(float alpha);
    /// Controls that are not interactable still stop the pointer.
    bool Interactable() const { return Interactable_; }
    void SetInteractable(bool interactable);
    /// When false, the pointer passes through.
    bool BlocksRaycasts() const { return BlocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks);
    bool IgnoreParentGroups() const { return IgnoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore);

    void OnFieldsChanged() override;
    Concealment Conceals() const override;

protected:
    void OnEnable() override { OnFieldsChanged(); }
    void OnDisable() override;

private:
    float Alpha_ = 1;
    bool Interactable_ = true;
    bool BlocksRaycasts_ = true;
    bool IgnoreParentGroups_ = false;
};

}  // namespace Velkor

#pragma once

#include "engine/render/image.h"
#include "engine/scene/component.h"
#include "tamsel/corvex/design_system/ds_components.h"

namespace Velkor::Tamsel::Corvex {

/// What every element of the design system is, on top of its base in the engine.
class DsElement {
public:
    /// Applies the element's presets again, as is due after changing a reference.
    void UpdateDesign() { CheckAndUpdate(); }
    virtual void CheckAndUpdate() {}
    /// Called by a named layout that has set the element's fields.
    virtual void UpdateDesignFromDsLayoutChanger() { CheckAndUpdate(); }

    /// Starts as the default manager.
    Ref<Corvex::DesignSystemManager> DesignSystemManager;

protected:
    DsElement();
    ~DsElement();

    void UpdateOnCreate();

    /// Binds the reference to this element's manager, and gives a detached copy of it.
    template <class Reference>
    Reference BoundCopy(Reference& reference) const {
        reference.Setup(DesignSystemManager);
        return reference.Instance();
    }
};

/// An element that is no image.
class DsBase : public Component, public DsElement {
    REFLECTED(DsBase);

public:
    void OnFieldsChanged() override { CheckAndUpdate(); }

protected:
    void OnCreate() override { UpdateOnCreate(); }
};

/// An element that is an image with a mesh of its own.
class DsImageBase : public Image, public DsElement {
    REFLECTED(DsImageBase);

public:
    void OnFieldsChanged() override;

protected:
    void OnCreate() override;
};

/// A colour reference read at its corners, to be blended over a rectangle.
struct CornerColors {
    explicit CornerColors(Color color) : BottomLeft(color), TopLeft(color), TopRight(color), BottomRight(color) {}
    explicit CornerColors(const DsColorComponent& reference);

    /// The bilinear blend at a point, which is first held inside the area.
    Color At(Vector2 point, const Rect& area) const;

    Color BottomLeft;
    Color TopLeft;
    Color TopRight;
    Color BottomRight;
};

}  // namespace Velkor::Tamsel::Corvex

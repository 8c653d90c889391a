#pragma once

#include <vector>

#include "tamsel/corvex/kinem/kinemation_converter.h"

// What each kind of step does. A Setup adds the step to the converter's open sequence, and a SetInitialState writes its
// starting values at once. A step that lacks its asset, object or component does nothing.

namespace Velkor::Tamsel::Corvex::Kinem {

/// A step with what its animator knows.
struct StepContext {
    const KinemationSetup& Setup;
    const ObjectCache& Cache;
    /// May be null.
    const Ref<AnimationExtraAttr>& Extra;
    bool UseFirstChildAsMain = false;

    // These give null for an object that is missing or destroyed.
    Ref<ObjInfoAndComponents> FindEntry(const ObjectAnimationData& data) const;
    /// A step that names its target has that for its main object and its first child.
    Ref<ObjInfoAndComponents> FindEntry(ObjectType type) const;
};

/// What each kind of step does, each in a namespace of its own.
namespace PlayerConverters {

namespace PlayerConverterAnimationDataList {
using DataList = std::vector<ObjectAnimationData>;
void SetupAnimationByAnimationDataList(KinemationConverter& converter, const DataList& list, const StepContext& step,
                                       int loops);
void SetInitialState(const DataList& list, const StepContext& step, bool resetTransformOnInit);
}  // namespace PlayerConverterAnimationDataList

namespace PlayerConverterKinemator {
void SetupKinemation(KinemationConverter& converter, const StepContext& step);
void SetInitialState(const StepContext& step, bool resetTransformOnInit);
}  // namespace PlayerConverterKinemator

namespace PlayerConverterMoveFromBorder {
void SetupMoveFromBorder(KinemationConverter& converter, const StepContext& step);
void SetInitialState(const StepContext& step);
}  // namespace PlayerConverterMoveFromBorder

namespace PlayerConverterDynamicKinem {
void SetupDynamicPosition(KinemationConverter& converter, const StepContext& step);
void SetInitialState(const StepContext& step, bool resetTransformOnInit);
void SetupDynamicValue(KinemationConverter& converter, const StepContext& step);
}  // namespace PlayerConverterDynamicKinem

namespace PlayerConverterDsLayoutChanger {
/// Makes the target the changer's current layout at once. Throws InvalidOperationError when the present layout is
/// missing or lists fewer objects.
void SetupDsLayoutChanger(KinemationConverter& converter, const StepContext& step);
}  // namespace PlayerConverterDsLayoutChanger

namespace PlayerConverterCallback {
void SetupAnimator(KinemationConverter& converter, const KinemationSetup& setup);
void SetupParticle(KinemationConverter& converter, const KinemationSetup& setup);
void SetupCanvasOrder(KinemationConverter& converter, const KinemationSetup& setup);
void SetupEngineEvent(KinemationConverter& converter, const KinemationSetup& setup);
void SetupSound(KinemationConverter& converter, const KinemationSetup& setup);
}  // namespace PlayerConverterCallback

}  // namespace PlayerConverters

}  // namespace Velkor::Tamsel::Corvex::Kinem

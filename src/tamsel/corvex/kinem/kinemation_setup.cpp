#include "tamsel/corvex/kinem/kinemation_setup.h"

#include "base/field_table.h"
#include "base/lists.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/canvas.h"
#include "engine/render/particle_system.h"
#include "tamsel/corvex/design_system/ds_layout_changer.h"
#include "tamsel/corvex/kinem/kinemation.h"
#include "tamsel/corvex/kinem/trigger_animator.h"

namespace Velkor::Tamsel::Corvex::Kinem {

FIELD_TABLE(KinemationAttrs, (), TimeScale, TransformScale, IgnorePosition, IgnoreRotation, IgnoreScale,
            ShowTransformScale);
FIELD_TABLE(KinemationSetup, (), AnimationSetupType, KinemationAttrs, TargetName, StartAt, StartsWithPrevious,
            StartDelay, Sound, UseSpDuration, SpDuration, Kinemation, Loops, SelectedKinemationIndex,
            SelectedKinemationId, MoveFromBorderDirections, BorderAnimOffset, BorderAnimDuration, (Animator, Optional),
            Trigger, (ParticleSystem, Optional), Play, (Canvas, Optional), SortingOrder, OverrideSorting, EngineEvent,
            (DsLayoutChanger, Optional), LayoutIndex, LayoutName, ForceSetInitialState, AppliesWholeLayout, EaseType,
            Delay, ImageChangeType);

Handle<GameObject> KinemationSetup::FindTarget(const SceneObject& animator) const {
    return TargetName.empty() || TargetName == Self ? animator.GetObject() : animator.FindChild(TargetName);
}

Handle<Corvex::DsLayoutChanger> KinemationSetup::FindLayoutChanger(const SceneObject& animator) const {
    if (DsLayoutChanger) return DsLayoutChanger;
    const Handle<GameObject> target = FindTarget(animator);
    return target ? target->GetComponent<Corvex::DsLayoutChanger>() : nullptr;
}

std::optional<std::string> KinemationSetup::FindLayout(const Corvex::DsLayoutChanger& changer) const {
    const std::vector<std::string> names = changer.GetLayoutNameList();
    const int index = LayoutName.empty() ? LayoutIndex : Lists::IndexOf(names, LayoutName);
    if (index < 0 || index >= Lists::Count(names)) return std::nullopt;
    return Lists::At(names, index);
}

}  // namespace Velkor::Tamsel::Corvex::Kinem

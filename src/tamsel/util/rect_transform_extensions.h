#pragma once

#include "engine/scene/rect_transform.h"

namespace Velkor::Tamsel::Util::RectTransformExtensions {

/// Covers the parent, grown by the margins.
void ScaleToFitParent(RectTransform& rect, float marginWidth, float marginHeight);

/// From the bottom-left to the top-right world corner.
Rect WorldRect(const RectTransform& rect);
/// At the rectangle's own depth.
Vector3 WorldCenter(const RectTransform& rect);

// These move the rectangle's centre there, and keep its depth.
void CenterTo(RectTransform& rect, float x, float y);
void CenterTo(RectTransform& rect, const RectTransform& target);

}  // namespace Velkor::Tamsel::Util::RectTransformExtensions

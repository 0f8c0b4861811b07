/*
 * Builds up the engine's set of content types by handing one registry to a long run of free
 * functions, one per type. Nothing is returned or kept here; whatever is recorded goes into the
 * caller's registry, which must outlive the call. The list is kept twice, as a block of
 * declarations and as a block of calls grouped by source folder, and the two must be changed
 * together.
 */
#include "engine/EngineTypes.h"

#include "engine/object/ComponentRegistry.h"

// The engine's content types. Each is described by the MF_REGISTER (or MF_REGISTER_ENUM)
// beside its class; a type missing from this list is unknown to content files, and the
// registration test names it.
namespace engine {

// Declared by hand so that this file needs no class header and a change to a class does not
// rebuild it. The compiler can't check these lines against the definitions: a misspelt name or a
// different parameter type shows up as an undefined symbol at link time. The definitions must have
// external linkage and sit in namespace engine, like these.
void RegisterButtonType(ComponentRegistry& registry);
void RegisterCanvasRenderModeType(ComponentRegistry& registry);
void RegisterCanvasType(ComponentRegistry& registry);
void RegisterCanvasGroupType(ComponentRegistry& registry);
void RegisterDropdownType(ComponentRegistry& registry);
void RegisterGraphicType(ComponentRegistry& registry);
void RegisterGridLayoutType(ComponentRegistry& registry);
void RegisterImageType(ComponentRegistry& registry);
void RegisterRectTransformType(ComponentRegistry& registry);
void RegisterScrollRectType(ComponentRegistry& registry);
void RegisterSelectableType(ComponentRegistry& registry);
void RegisterSliderType(ComponentRegistry& registry);
void RegisterTextAnchorType(ComponentRegistry& registry);
void RegisterTextType(ComponentRegistry& registry);
void RegisterAudioSourceType(ComponentRegistry& registry);
void RegisterCollider2DType(ComponentRegistry& registry);
void RegisterBoxCollider2DType(ComponentRegistry& registry);
void RegisterCircleCollider2DType(ComponentRegistry& registry);
void RegisterPolygonCollider2DType(ComponentRegistry& registry);
void RegisterRigidbodyType2DType(ComponentRegistry& registry);
void RegisterRigidbody2DType(ComponentRegistry& registry);
void RegisterCameraType(ComponentRegistry& registry);
void RegisterImageRendererType(ComponentRegistry& registry);
void RegisterRenderer2DType(ComponentRegistry& registry);
void RegisterShapeKindType(ComponentRegistry& registry);
void RegisterShapeRendererType(ComponentRegistry& registry);
void RegisterSpriteRendererType(ComponentRegistry& registry);
void RegisterHAlignType(ComponentRegistry& registry);
void RegisterVAlignType(ComponentRegistry& registry);
void RegisterTextRendererType(ComponentRegistry& registry);
void RegisterDraggableType(ComponentRegistry& registry);
void RegisterPinchScaleType(ComponentRegistry& registry);
void RegisterPointerEventsType(ComponentRegistry& registry);
void RegisterAnimatorTriggerType(ComponentRegistry& registry);
void RegisterAnimatorType(ComponentRegistry& registry);
void RegisterEaseType(ComponentRegistry& registry);
void RegisterTransitionAnimationType(ComponentRegistry& registry);
void RegisterTransitionActionType(ComponentRegistry& registry);
void RegisterTransitionStepType(ComponentRegistry& registry);
void RegisterLocalizedTextType(ComponentRegistry& registry);

// Calls the functions one after another in the order written. A new type needs its declaration
// above and a call here: a call without a declaration does not compile, while a declaration
// without a call compiles and leaves the type unregistered. Naming each function here also makes
// the linker keep its object file when the engine is linked as a static library.
void RegisterEngineTypes(ComponentRegistry& registry) {
  // engine/ui/
  RegisterButtonType(registry);
  RegisterCanvasRenderModeType(registry);
  RegisterCanvasType(registry);
  RegisterCanvasGroupType(registry);
  RegisterDropdownType(registry);
  RegisterGraphicType(registry);
  RegisterGridLayoutType(registry);
  RegisterImageType(registry);
  RegisterRectTransformType(registry);
  RegisterScrollRectType(registry);
  RegisterSelectableType(registry);
  RegisterSliderType(registry);
  RegisterTextAnchorType(registry);
  RegisterTextType(registry);

  // engine/audio/
  RegisterAudioSourceType(registry);

  // engine/physics/
  RegisterCollider2DType(registry);
  RegisterBoxCollider2DType(registry);
  RegisterCircleCollider2DType(registry);
  RegisterPolygonCollider2DType(registry);
  RegisterRigidbodyType2DType(registry);
  RegisterRigidbody2DType(registry);

  // engine/render/
  RegisterCameraType(registry);
  RegisterImageRendererType(registry);
  RegisterRenderer2DType(registry);
  RegisterShapeKindType(registry);
  RegisterShapeRendererType(registry);
  RegisterSpriteRendererType(registry);
  RegisterHAlignType(registry);
  RegisterVAlignType(registry);
  RegisterTextRendererType(registry);

  // engine/gesture/
  RegisterDraggableType(registry);
  RegisterPinchScaleType(registry);
  RegisterPointerEventsType(registry);

  // engine/anim/
  RegisterAnimatorTriggerType(registry);
  // Enums and structs take the same kind of call as components, so a type used only as a field of
  // another still needs its own line.
  RegisterAnimatorType(registry);
  RegisterEaseType(registry);
  RegisterTransitionAnimationType(registry);
  RegisterTransitionActionType(registry);
  RegisterTransitionStepType(registry);

  // engine/loc/
  RegisterLocalizedTextType(registry);
}

}  // namespace engine

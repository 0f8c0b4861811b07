#include "core/Question.h"

#include "engine/base/Log.h"
#include "engine/content/Registry.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {

MF_REGISTER(Question) {}

void Question::Awake() {
  canvas = gameObject()->GetComponentInChildren<engine::Canvas>();
  uiCamera = engine::GameObject::Find("UICamera");
  engine::GameObject* cam = uiCamera.get();
  if (!canvas || !cam || !cam->GetComponent<engine::Camera>()) {
    engine::log::Error("Error to render canvas");
    return;
  }
  // A canvas in camera mode is drawn by the camera on "UICamera".
  canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
}

}  // namespace game

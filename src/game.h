#pragma once

// What every game file starts from: the engine's vocabulary, without its prefix. Precompiled.
// The engine's services (physics, drawing, widgets, sound, input) are included where they are used.

#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"

#include <map>

// So that game headers can hold references to these without including them.
namespace engine {

class Animator;
class AudioClip;
class AudioSource;
class BoxCollider;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class CapsuleCollider;
class CharacterController;
class Graphic;
class Image;
class Light;
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class NavAgent;
class ParticleSystem;
class Renderer;
class RigidBody;
class SphereCollider;
class SpriteRenderer;
class Text;
class TextMesh;
class Texture;
class Widget;

} // namespace engine

using namespace engine;

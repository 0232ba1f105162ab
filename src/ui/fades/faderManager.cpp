/*
 * Keeps an opacity in alpha and, while a fade flag is set, moves it at fadeSpeed in each update
 * and writes it to the object's image. doFadeIn and doFadeOut choose only the direction, so a fade
 * can be turned round midway and goes on from the opacity it had. setup() takes alpha from the
 * image, on enable and again on start.
 */
#include "ui/fades/faderManager.h"

#include "engine/widgets/Graphic.h"

namespace {

const Registered<faderManager> registered;

// Seconds of darkness between the end of the fade and the load.
constexpr float darkPause = 0.25f;

} // namespace

void faderManager::describe(Type<faderManager>& type)
{
    type.field("fadeInAutomatically", &faderManager::fadeInAutomatically)
        .field("fadeSpeed", &faderManager::fadeSpeed)
        .field("startFaded", &faderManager::startFaded)
        .field("makeStatic", &faderManager::makeStatic)
        .state("alpha", &faderManager::alpha)
        .message("doFadeIn", &faderManager::doFadeIn)
        .message("doFadeOut", &faderManager::doFadeOut)
        .message("fadeToScene", &faderManager::fadeToScene);
}

void faderManager::onCreate()
{
    img = get<Image>();
}

void faderManager::onEnable()
{
    setup();
}

void faderManager::onStart()
{
    if (makeStatic && !fader)
        fader = this;
    // Comes before setup(), which reads the image's alpha back; the other way round, a fade-in
    // would begin from the authored opacity.
    if (startFaded)
        img->setAlpha(1);
    setup();
}

void faderManager::setup()
{
    alpha = img->color.a;
    if (fadeInAutomatically)
        doFadeIn();
}

void faderManager::update()
{
    if (!IsDoingFade())
        return;
    alpha += (fadingIn ? -fadeSpeed : fadeSpeed) * Time::delta();
    if (fadingIn && alpha <= 0) {
        fadingIn = false;
        img->blocksPointer = false;
    } else if (fadingOut && alpha >= 1) {
        fadingOut = false;
    }
    img->setAlpha(alpha);
}

void faderManager::doFadeIn()
{
    fadingIn = true;
    fadingOut = false;
}

void faderManager::doFadeOut()
{
    fadingIn = false;
    fadingOut = true;
    img->blocksPointer = true;
}

void faderManager::alphaOneFadeIn()
{
    alpha = 1;
    doFadeIn();
}

void faderManager::setToFaded()
{
    alpha = 1;
    img->setAlpha(alpha);
}

void faderManager::fadeToScene(const std::string& scene)
{
    start(doFadeScene(scene));
}

Routine faderManager::doFadeScene(std::string scene)
{
    doFadeOut();
    // A full fade takes 1 / fadeSpeed seconds: at speed 2 that is 0.5, so with the pause the load
    // comes after 0.75.
    co_await seconds(1 / fadeSpeed + darkPause);
    Scenes::load(scene);
}

/*
 * Compares the player's distance and the visibility of the renderers found at the start, and
 * toggles the scripts and animators only when the result differs from `active`. While a renderer
 * is visible, distance alone decides. Once unseen for more than 3 counted seconds they are
 * switched off, and being seen within range switches them on again.
 */
#include "world/behaviours/clipActivate.h"

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "player/controls/playerControls.h"
#include "ui/options/optionsManager.h"

namespace {

const Registered<clipActivate> registered;

// The range at the default view distance.
constexpr float origActivate = 100;
constexpr float m_suspendTime = 3;
constexpr float m_suspendRange = 0;

} // namespace

void clipActivate::describe(Type<clipActivate>& type)
{
    type.field("scripts", &clipActivate::scripts).field("activateRange", &clipActivate::activateRange);
}

void clipActivate::onStart()
{
    activateRange = origActivate;
    rend = object().getAllBelow<Renderer>();
}

void clipActivate::update()
{
    if (!playerControls::player)
        return;
    const float away = distance(object().position(), playerControls::player->position());
    if (!rend.empty() && rend.front() && AnyBitVisible()) {
        m_inVisibleTime = 0;
        // The range grows with the view setting: a `viewValue` of 0 gives 50 units, 0.5 gives 100
        // and 1 gives 150.
        const bool near = away < origActivate * (0.5f + optionsManager::viewValue);
        if (near != active)
            toggleComponents(near);
        return;
    }
    // Counted in frames, not in time.
    m_inVisibleTime += Time::physicsStep;
    if (active && away > m_suspendRange && m_inVisibleTime > m_suspendTime)
        toggleComponents(false);
}

bool clipActivate::AnyBitVisible() const
{
    return std::ranges::any_of(rend, [](const Ref<Renderer>& part) { return part && part->isVisible(); });
}

void clipActivate::toggleComponents(bool state)
{
    active = state;
    for (const Ref<Component>& script : scripts)
        if (script)
            script->setEnabled(state);
    // Animators are looked up at each toggle, so ones added after the start are included, unlike
    // the renderers.
    for (const Ref<Animator>& animator : object().getAllBelow<Animator>())
        animator->setEnabled(state);
}

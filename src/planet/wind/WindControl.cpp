/*
 * Eases the size of gusts towards random targets and hands the wind settings to the shaders as
 * global material values. WindControl owns the three numbers, and a windSlider writes one of them
 * through its wind reference while dragged, then draws its bar and knob from that same number. The
 * panel is laid out and tinted once, at the start.
 */
#include "planet/wind/WindControl.h"

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Widget.h"

namespace {

const Registered<WindControl, windSlider> registered;

// One step of a critically damped spring.
float smoothDamp(float current, float target, float& velocity, float smoothTime)
{
    // The floor keeps a smoothTime of 0 from dividing by zero.
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * Time::delta());
    // Uses the velocity from before this step, so it has to come ahead of the next line; the
    // returned position needs it too.
    const float pull = (velocity + omega * (current - target)) * Time::delta();
    velocity = (velocity - omega * pull) * decay;
    return target + (current - target + pull) * decay;
}

} // namespace

void WindControl::describe(Type<WindControl>& type)
{
    type.field("Dist", &WindControl::Dist)
        .field("Scale", &WindControl::Scale)
        .field("Speed", &WindControl::Speed)
        .field("minscale", &WindControl::minscale)
        .field("maxscale", &WindControl::maxscale)
        .field("changetime", &WindControl::changetime)
        .field("pos", &WindControl::pos)
        .field("guisize", &WindControl::guisize)
        .field("col", &WindControl::col);
}

void WindControl::onStart()
{
    const Ref<SceneObject> area = object().find("panel/area");
    if (!area)
        return;
    Widget& rect = Widget::of(*area);
    rect.setAnchors({1, 0}, {1, 0});
    rect.setPivot({0, 1});
    rect.setAnchoredPosition({-pos.x, pos.y});
    rect.setSize({guisize.x, guisize.y});
    rect.clips = true;
    // The panel is usually switched off.
    for (const Ref<Graphic>& look : area->getAllBelow<Graphic>(Search::all))
        if (look->object().getAbove<windSlider>())
            look->tint = col;
}

void WindControl::update()
{
    t += Time::delta();
    if (t > changetime) {
        t = 0;
        targetscale = lerp(minscale, maxscale, Random::value());
    }
    // The spring's time is also the interval between targets, so a gust that starts from rest
    // covers about 59% of the way (1 - 3/e²) before the next target is drawn. spd must persist
    // between frames, or each step would start from rest.
    Scale = smoothDamp(Scale, targetscale, spd, changetime);
    Material::setGlobal("_speedadj", Speed);
    Material::setGlobal("_distadj", Dist);
    Material::setGlobal("_scaleadj", Scale);
}

void windSlider::describe(Type<windSlider>& type)
{
    type.field("wind", &windSlider::wind)
        .field("value", &windSlider::value)
        .field("max", &windSlider::max)
        .field("fill", &windSlider::fill)
        .field("knob", &windSlider::knob);
}

void windSlider::update()
{
    // A reference, so that a drag writes straight into WindControl. A dragged Scale does not stay
    // put: WindControl's update goes on easing it towards targetscale.
    float& tuned = value == Value::Dist ? wind->Dist : value == Value::Scale ? wind->Scale : wind->Speed;
    if (dragging) {
        const Rect track = get<Widget>()->screenRect();
        // On a track from x = 100 to 300 with a max of 2, a pointer at 250 is 0.75 of the way
        // along and sets 1.5.
        tuned = max * inverseLerp(track.min.x, track.max.x, Input::pointer().x);
    }
    fill->fillAmount = tuned / max;
    const Vec2 anchor{tuned / max, 0.5f};
    knob->setAnchors(anchor, anchor);
}

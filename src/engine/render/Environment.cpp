/*
 * Keeps one global Lighting, which an Environment overwrites with its own values when it is
 * enabled.
 */
#include "engine/render/Environment.h"

namespace engine {
namespace {

const Registered<Environment> registered;

// Serves both types, since pointers to members of Lighting also fit the derived Environment.
template <class T>
void describeLighting(Type<T>& type)
{
    type.field("ambientMode", &Lighting::ambientMode)
        .field("ambientIntensity", &Lighting::ambientIntensity)
        .field("ambient", &Lighting::ambient)
        .field("ambientSky", &Lighting::ambientSky)
        .field("ambientEquator", &Lighting::ambientEquator)
        .field("ambientGround", &Lighting::ambientGround)
        .field("fog", &Lighting::fog)
        .field("fogColor", &Lighting::fogColor)
        .field("fogTint", &Lighting::fogTint)
        .field("fogStart", &Lighting::fogStart)
        .field("fogEnd", &Lighting::fogEnd)
        .field("stars", &Lighting::stars);
}

} // namespace

Lighting& Lighting::current()
{
    static Lighting lighting;
    return lighting;
}

void Lighting::describe(Type<Lighting>& type)
{
    describeLighting(type);
}

void Environment::describe(Type<Environment>& type)
{
    describeLighting(type);
}

void Environment::onEnable()
{
    // Copies only the Lighting part. Later edits to the component do not reach the current
    // lighting until it is enabled again, and disabling it restores nothing.
    current() = *this;
}

} // namespace engine

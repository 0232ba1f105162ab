// Colours every mesh; surface.vert explains the switches and the inputs. The result is premultiplied.
#ifdef DEPTH
void main() {}
#else

in vec4 color;
in vec3 sunshine;
in vec3 shadowPoint;
in vec2 air;
in vec3 place;
in vec3 facing;
in vec3 albedo;
in vec2 mapPoint;
in vec3 grain;
out vec4 result;

// Solid: x is the least alpha, which is 1 where alpha means coverage and not glow.
// See-through: y is whether it covers what lies behind, z how much of its brightness blooms.
uniform vec4 blending;
// The inner colour and the rim. The second is also what the ground's pattern multiplies by.
uniform vec4 firstColor;
uniform vec4 secondColor;
// x: rim power or pattern threshold, y: how ragged the pattern is.
uniform vec4 shape;
// rgb: the colour of the edge, a: how much is left, 0..1.
uniform vec4 dissolve;
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;

float sunReach()
{
#ifdef SHADOWED
    vec2 offset = shadowPoint.xy - shadowFocus;
    return clamp(dot(offset, offset) * shadowFadeScale - 2.0, texture(shadowMap, shadowPoint), 1.0);
#else
    return 1.0;
#endif
}

#if LAMPS > 0
// Three for each: position and 1 / range squared; light and cone offset; cone axis. Without SPOTS every lamp is a
// point, whose cone is whole: its axis is nought and its offset 1.
uniform vec4 lamps[LAMPS * 3];

vec3 lampLight()
{
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LAMPS * 3; i += 3) {
        vec3 toLamp = lamps[i].xyz - place;
        float squared = dot(toLamp, toLamp) + 0.001;
        toLamp *= inversesqrt(squared);
        float near = max(1.0 - squared * lamps[i].w, 0.0);
        float reach = near * near * near;
#ifdef SPOTS
        reach *= clamp(dot(toLamp, lamps[i + 2].xyz) + lamps[i + 1].w, 0.0, 1.0);
#endif
        sum += lamps[i + 1].rgb * (reach * max(dot(toLamp, facing) * 0.85 + 0.15, 0.0));
    }
    return sum;
}
#endif

vec3 lit(float sun)
{
    vec3 shown = color.rgb;
#ifdef SHADOWED
    shown += sunshine * sun;
#endif
#if LAMPS > 0
    shown = sqrt(shown * shown + albedo * albedo * lampLight());
#endif
    return shown;
}

// Angular patches, each with a half-tone border.
vec3 groundPattern()
{
    vec2 at = mapPoint + zigzag(mapPoint.yx * vec2(3.3, 2.7) + mapPoint) * shape.y;
    vec2 stripes = zigzag(at + at.yx * vec2(0.27, -0.43));
    float field = stripes.x + stripes.y + zigzag(vec2(at.x * 0.43 - at.y * 0.61)).x - shape.x;
    return mix(vec3(1.0), secondColor.rgb, clamp(floor(field * 4.0) * 0.5, 0.0, 1.0));
}

// Drifting ripples that mirror the sky and catch the sun. Alpha is how much of the surface is mirror.
vec4 reflection(float sun)
{
    float away = length(place) + 1e-6;
    vec2 at = place.xz + eye.xz;
    at += wave(at.yx * vec2(0.083, 0.061) + time * vec2(0.05, -0.04)) * 2.3;
    vec2 large = zigzag(time * vec2(0.07, -0.09) + at.x * vec2(0.11, 0.05) + at.y * vec2(-0.07, 0.17));
    vec2 small = zigzag(time * vec2(0.13, 0.11) + at.x * vec2(-0.23, 0.31) + at.y * vec2(0.37, 0.29));
    float calm = 30.0 / (away + 30.0);
    // An orthographic view sees every point along its forward, so from straight above it sees the sky overhead.
    vec3 sight = mix(place / away, forward, orthographic);
    vec3 mirrored = vec3(sight.x, abs(sight.y), sight.z);
    mirrored.xy += (floor(large + small) + 0.5) * vec2(0.04, 0.035) * calm;

    float grazing = 1.0 - clamp(mirrored.y, 0.0, 1.0);
    grazing *= grazing;
    float glint = clamp(dot(normalize(mirrored), toSun) * 150.0 - 149.0, 0.0, 1.0) * sun;
    float height = large.x + large.y + 0.45 * (small.x + small.y);
    // Three tones, from the troughs to the crests.
    float crest = (step(-0.5, height) * 0.25 + step(0.45, height) * 0.3 + step(1.35, height) * 0.45) * calm;
    vec3 sky = skyGrade(mirrored);
    float mirror = 0.07 + 0.55 * grazing * grazing + 0.17 * crest + 0.5 * glint;
    return vec4(sky + brightest(sky) * crest + sunLight * glint, min(mirror, 1.0));
}

float rimShare()
{
    vec3 sight = mix(normalize(place), forward, orthographic);
    return min(1.5 * pow(max(1.0 - abs(dot(normalize(facing), sight)), 1e-4), shape.x), 1.0);
}

void main()
{
#ifdef SEE_THROUGH
    float opacity = color.a;
    float glow = 0.0;
#else
    float opacity = 1.0;
    float glow = color.a;
#endif

    float sun = sunReach();
    vec3 shown = lit(sun);
#ifdef GROUND
    shown *= groundPattern();
#endif
#ifdef WATER
    vec4 mirror = reflection(sun);
    shown = mix(shown, mirror.rgb, mirror.a);
    opacity = mix(opacity, 1.0, mirror.a);
#endif
#ifdef RIM
    // A hint of sunlight keeps the facets readable.
    float rim = rimShare();
    vec4 tone = mix(vec4(firstColor.rgb * (0.85 + 0.35 * dot(facing, toSun)), firstColor.a), secondColor, rim);
    shown *= tone.rgb;
    opacity *= clamp(tone.a, 0.0, 1.0);
    glow += rim * 0.4;
#endif
#ifndef SEE_THROUGH
    opacity = 1.0;
#endif
    shown *= opacity;

#ifdef TEXTURED
    // Textures are premultiplied too. The bias keeps text and icons crisp.
    vec4 texel = texture(picture, mapPoint, -0.4);
    shown *= texel.rgb;
#ifdef SEE_THROUGH
    opacity *= texel.a;
#endif
#endif

#ifdef DISSOLVE
    float left = dissolve.a * 1.15 - 0.55 * hash(floor(grain * 9.0 + 0.37)) - 0.45 * hash(floor(grain * 2.3 + 0.37));
    if (left <= 0.0)
        discard;
    float edge = step(left, 0.1);
    shown = mix(shown, dissolve.rgb * opacity, edge);
    glow += edge;
#endif

#ifdef SEE_THROUGH
    opacity *= blending.y;
#endif
#ifdef FOGGED
    float fog = clamp(air.x, 0.0, fogMost);
    shown = mix(shown, haze(air.y) * opacity, fog);
    glow -= glow * fog;
#endif

#ifdef SEE_THROUGH
    result = vec4(shown, opacity + brightest(shown) * blending.z);
#else
    result = vec4(shown, max(glow, blending.x));
#endif
}
#endif

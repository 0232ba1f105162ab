// Colours every mesh; surface.vert explains the switches and the inputs.
#ifdef DEPTH
void main() {}
#else

in vec4 color;
in vec4 place;
out vec4 result;

// What the result's alpha is made of. x: a constant, y: opacity, z: glow, w: brightness.
uniform vec4 alphaMix;
// x: whether opacity counts, y: whether fog has a colour.
uniform vec4 finish;
// Emission, or the inner colour of a rim.
uniform vec4 firstColor;
// The colour of a rim or of the ground's pattern.
uniform vec4 secondColor;
// x: rim power or pattern threshold, y: pattern shape.
uniform vec4 shape;

#if defined(RIM) || LAMPS > 0
in vec3 facing;
#endif

#ifdef TEXTURED
in vec2 texturePoint;
uniform sampler2D picture;
#endif

#ifdef SHADOWED
in vec3 shadowPoint;
uniform highp sampler2DShadow shadowMap;

float sunReach()
{
    vec2 offset = shadowPoint.xy - shadowFocus;
    float faded = clamp(dot(offset, offset) * shadowFadeScale * 3.0 - 2.0, 0.0, 1.0);
    return max(texture(shadowMap, shadowPoint), faded);
}
#else
float sunReach()
{
    return 1.0;
}
#endif

#if LAMPS > 0
// Three for each: position and 1 / range squared; light and cone offset; cone axis.
uniform vec4 lamps[LAMPS * 3];

vec3 lampLight()
{
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LAMPS * 3; i += 3) {
        vec3 toLamp = lamps[i].xyz - place.xyz;
        float squared = dot(toLamp, toLamp) + 0.001;
        toLamp *= inversesqrt(squared);
        float near = max(1.0 - squared * lamps[i].w, 0.0);
        float cone = clamp(dot(toLamp, lamps[i + 2].xyz) + lamps[i + 1].w, 0.0, 1.0);
        sum += lamps[i + 1].rgb * (near * near * near * cone * max(dot(toLamp, facing) * 0.85 + 0.15, 0.0));
    }
    return sum;
}
#else
vec3 lampLight()
{
    return vec3(0.0);
}
#endif

#if defined(LIT) || defined(WATER)
in vec4 light;

vec3 illumination(float sun)
{
    return sqrt(light.rgb + sunLight * (light.a * sun) + lampLight());
}
#endif

#ifdef GROUND
uniform vec4 groundColor;

// Angular patches, each with a half-tone border. 0..1.
float groundPattern(vec2 at, float away)
{
    at *= 0.012 + 0.014 * shape.y;
    vec4 bend = zigzag(at.x * vec4(1.9, -1.1, 5.3, 3.1) + at.y * vec4(0.8, 2.3, -2.9, 6.1));
    at += bend.xy * (0.06 + 0.12 * shape.y) + bend.zw * 0.025;
    float field = dot(zigzag(at.x * vec4(1.0, -0.43, 0.71, 0.19) + at.y * vec4(0.27, 0.93, -1.13, 0.37)), vec4(0.25));
    float edge = (field - shape.x) * 900.0 / (away + 3.0);
    return 0.5 * (clamp(edge, 0.0, 1.0) + clamp(edge - 70.0 / (away + 3.0), 0.0, 1.0));
}
#endif

#ifdef WATER
// Drifting facets that mirror the sky and catch the sun.
vec4 water(vec3 sight, float away, inout float glow)
{
    vec2 at = place.xz + eye.xz;
    vec4 ripple = zigzag(time * vec4(0.11, -0.13, 0.19, 0.07) + at.x * vec4(0.13, 0.05, -0.29, 0.37) + at.y * vec4(0.06, 0.19, 0.23, 0.31));
    ripple = clamp(ripple * 3.0, -1.0, 1.0);
    vec2 slope = (ripple.xy + ripple.zw * 0.6) * (1.6 / (away + 40.0));
    vec3 mirrored = reflect(sight, normalize(vec3(slope.x, 1.0, slope.y)));
    float grazing = 1.0 - abs(mirrored.y);
    grazing *= grazing;
    grazing = 0.08 + 0.6 * grazing * grazing;

    float sun = sunReach();
    float glint = clamp(dot(mirrored, toSun) * 90.0 - 89.0, 0.0, 1.0) * sun;
    glow += glint * 0.4;
    vec3 body = color.rgb * illumination(sun) * (1.0 + 1.5 * slope.x);
    return vec4(mix(body, skyGrade(mirrored), grazing) + sunLight * (glint * 0.6), mix(color.a, 1.0, grazing));
}
#endif

#ifdef DISSOLVE
in vec3 grain;
// rgb: the colour of the edge, a: how much is left, 0..1.
uniform vec4 dissolve;
#endif

void main()
{
    float away = length(place.xyz) + 1e-6;
    vec3 sight = place.xyz / away;
    float glow = place.w;
    vec4 surface = color;

#ifdef GROUND
    surface.rgb *= mix(groundColor.rgb, secondColor.rgb, groundPattern(place.xz + eye.xz, away));
#endif
#ifdef LIT
    surface.rgb = surface.rgb * mix(illumination(sunReach()), vec3(1.1), min(glow, 1.0)) + firstColor.rgb;
    glow += firstColor.a;
#endif
#ifdef WATER
    surface = water(sight, away, glow);
#endif
#ifdef RIM
    float rim = pow(max(1.0 - abs(dot(normalize(facing), mix(sight, forward, orthographic))), 1e-4), shape.x);
    // A hint of sunlight keeps the facets readable.
    vec4 inner = vec4(firstColor.rgb * (0.85 + 0.35 * dot(facing, toSun)), firstColor.a);
    surface *= mix(inner, secondColor, min(rim * 1.5, 1.0));
    glow += rim * 0.6;
#endif

    surface.a = clamp(surface.a, 0.0, 1.0);
    float opacity = mix(1.0, surface.a, finish.x);
    surface.rgb *= opacity;
#ifdef TEXTURED
    // Textures hold premultiplied alpha. The bias keeps text and icons crisp.
    vec4 texel = texture(picture, texturePoint, -0.4);
    surface.rgb *= texel.rgb;
    opacity *= mix(1.0, texel.a, finish.x);
#endif

#ifdef DISSOLVE
    float left = dissolve.a * 1.15 - 0.7 * hash(floor(grain * 5.0 + 0.37)) - 0.3 * hash(floor(grain * 1.3 + 0.37));
    if (left <= 0.0)
        discard;
    float edge = step(left, 0.12);
    surface.rgb = mix(surface.rgb, dissolve.rgb * opacity, edge);
    glow += edge;
#endif

#ifdef FOGGED
    float fog = clamp(away * fogScale + fogOffset, 0.0, 1.0);
    // Lights carry further through the haze than surfaces do.
    fog *= mix(1.0, fog, min(glow, 1.0));
    surface.rgb = mix(surface.rgb, haze(sight) * (opacity * finish.y), fog);
    glow *= 1.0 - fog;
#endif
    result = vec4(surface.rgb, dot(alphaMix, vec4(1.0, opacity, glow, brightest(surface.rgb))));
}
#endif

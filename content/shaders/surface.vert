// Places and lights every mesh. Exactly one of LIT, UNLIT, RIM, WATER and DEPTH is defined; GROUND comes with LIT.
// As much as possible happens here: each value handed on, and each step taken with it, is paid for in every pixel.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 uv;
// Per instance: the rows of its pose, and its colour.
layout(location = 4) in vec4 poseX;
layout(location = 5) in vec4 poseY;
layout(location = 6) in vec4 poseZ;
layout(location = 7) in vec4 tint;

// x: the least sway of any vertex, y: sway factor, z: wave height, w: glow.
uniform vec4 motion;
// a: how much it blooms.
uniform vec4 emission;
// xy: tiling, zw: offset.
uniform vec4 placement;
// x: the ground pattern's scale.
uniform vec4 pattern;

// The shaders' compiler drops whatever the fragment shader does not read.
#ifndef DEPTH
// Out of the sun. Alpha is the opacity of a see-through surface, and otherwise its glow.
out vec4 color;
// What the sun adds where no shadow falls.
out vec3 sunshine;
out vec3 shadowPoint;
// x: fog, not yet clamped. y: how near the sun it lies.
out vec2 air;
out vec3 place;
out vec3 facing;
out vec3 albedo;
// On the texture, or on the ground's pattern.
out vec2 mapPoint;
out vec3 grain;
#endif

vec3 worldNormal()
{
    // The cofactors keep normals upright under uneven scale; the determinant turns them back in a mirror.
    vec3 x = cross(poseY.xyz, poseZ.xyz);
    vec3 n = vec3(dot(x, normal), dot(cross(poseZ.xyz, poseX.xyz), normal), dot(cross(poseX.xyz, poseY.xyz), normal));
    return n * (inversesqrt(dot(n, n) + 1e-30) * (dot(x, poseX.xyz) < 0.0 ? -1.0 : 1.0));
}

vec3 displacement(vec3 world)
{
#if defined(LIT) && !defined(GROUND)
    vec2 gust = wave(windPhase * vec2(1.0, 1.7) - world.x * vec2(0.031, 0.11) - world.z * vec2(0.023, -0.09));
    return vec3(gust.x + 0.3 * gust.y, 0.0, 0.5 * gust.y) * (max(uv.y, motion.x) * motion.y * windReach);
#elif defined(WATER)
    vec2 swell = wave(time * vec2(0.17, 0.23) + world.x * vec2(0.07, -0.03) + world.z * vec2(0.02, 0.09));
    return vec3(0.0, (swell.x + swell.y) * 0.5 * motion.z, 0.0);
#else
    return vec3(0.0);
#endif
}

#ifndef DEPTH
void light(float glow)
{
    float sunward = dot(facing, toSun);
    vec3 ambient = mix(ambientAround, facing.y > 0.0 ? ambientAbove : ambientBelow, abs(facing.y));
    // Sides differ a little even in the shade, so that facets never melt together.
    ambient *= 1.12 + 0.12 * sunward + 0.24 * (facing.x * toSun.z - facing.z * toSun.x);
    vec3 shaded = sqrt(ambient);
    vec3 sunny = sqrt(ambient + sunLight * max(sunward, 0.0));

    albedo = color.rgb * (1.0 - glow);
    // Sunlight eases off towards white, so that snow keeps its facets.
    const float knee = 0.85;
    const float headroom = 0.32;
    float excess = max(brightest(albedo * sunny) - knee, 0.0);
    sunny = max(sunny * (knee + headroom * excess / (excess + headroom)) / (knee + excess), shaded);
    color.rgb = color.rgb * (glow * 1.1) + emission.rgb;
    // Some of the ambient light comes back in its own hue, or blue shade on orange sand would turn to mud.
    color.rgb += (dot(albedo, vec3(0.36)) - albedo) * shaded * 0.16;
#ifdef SHADOWED
    color.rgb += albedo * shaded;
    sunshine = albedo * (sunny - shaded);
#else
    color.rgb += albedo * sunny;
#endif
}

void shade(vec3 p, vec3 atRest)
{
    color = vertexColor * tint;
    place = p;
    facing = worldNormal();
    // Shadows are cast at rest, so they are also taken at rest.
    shadowPoint = (toShadow * vec4(atRest + facing * shadowLift, 1.0)).xyz;
    grain = position * length(vec3(poseX.x, poseY.x, poseZ.x));
    float glow = motion.w;
#ifdef LIT
    glow = min(glow + uv.x, 1.0);
#endif
#if defined(LIT) || defined(WATER)
    light(glow);
    glow += emission.a;
#endif
#ifdef SEE_THROUGH
    color.a = clamp(color.a, 0.0, 1.0);
#else
    color.a = glow;
#endif

#ifdef GROUND
    mapPoint = (p.xz + eye.xz) * pattern.x;
#else
    mapPoint = uv * placement.xy + placement.zw;
#endif
    // By depth, which unlike distance is right all across a large triangle. Lights carry further through it.
    air.x = dot(p, forward) * (1.0 - 0.3 * min(glow, 1.0)) * fogScale + fogOffset;
    air.y = sunNearness(p * inversesqrt(dot(p, p) + 1e-6));
}
#endif

void main()
{
    vec4 local = vec4(position, 1.0);
    vec3 atRest = vec3(dot(poseX, local), dot(poseY, local), dot(poseZ, local));
    vec3 p = atRest + displacement(atRest + eye);
    gl_Position = toClip * vec4(p, 1.0);
#ifndef DEPTH
    shade(p, atRest);
#endif
}
